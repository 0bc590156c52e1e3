// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/EntryField.h"

#include <algorithm>

#include "gui/widgets/QtText.h"
#include "gui/widgets/RzkDialog.h"

namespace rzk {

// Makes labels that carry a control id, limits what can be typed into line edits, and converts
// between stored text and what a field shows. ShowLimited() raises a field's maximum length to fit
// a longer stored text, and the handler set up by LimitTyping() lowers it again as the user
// shortens that text.
QLabel* MakeStaticText(QWidget* parent, int id, Qt::Alignment align) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignVCenter);
    RzkDialog::setControlId(label, id);
    return label;
}

QLabel* MakeStaticText(QWidget* parent, int id, const QString& text, Qt::Alignment align) {
    QLabel* label = MakeStaticText(parent, id, align);
    label->setText(text);
    return label;
}

void LimitTyping(QLineEdit* edit, int typedChars) {
    edit->setMaxLength(typedChars);
    // textEdited is sent for the user's edits but not for setText(). With a limit of 2 and five
    // characters shown, deleting one lowers the maximum to 4, so the text can shrink but not grow
    // back.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, typedChars] {
        edit->setMaxLength(std::max(typedChars, static_cast<int>(edit->text().size())));
    });
}

void ShowLimited(QLineEdit* edit, const QString& text, int typedChars) {
    // Comes before setText(), which would otherwise cut the text to the old maximum.
    edit->setMaxLength(std::max(typedChars, static_cast<int>(text.size())));
    edit->setText(text);
}

// The stored marker kNotEnteredText shows as an empty field, and StoredEntry() turns an empty
// field back into it.
QString ShownEntry(const std::string& text) { return text == kNotEnteredText ? QString() : qs(text); }

std::string StoredEntry(const QString& text) {
    return text.isEmpty() ? std::string(kNotEnteredText) : ss(text);
}

}  // namespace rzk
