// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/RzkDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "core/data/Texts.h"

namespace rzk {

// Gives dialogs their shared frame: a modal window with a help shortcut, numbered controls, a
// standard button row and message boxes. Controls are found again through the object name set from
// their number. Messages and help go through the services, which are held by reference and so must
// outlive the dialog.
RzkDialog::RzkDialog(Services& services, const QString& caption, int helpTopic, QWidget* parent)
    : QDialog(parent), services_(services), helpTopic_(helpTopic) {
    setWindowTitle(caption);
    setModal(true);
    // F1 (the desktop's help key) opens this dialog's topic, as "&Hilfe" does.
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    // A platform may have no key bound to HelpContents; the shortcut would then never fire.
    if (help->key().isEmpty()) help->setKey(QKeySequence(Qt::Key_F1));
    connect(help, &QShortcut::activated, this, [this] { services_.help.showTopic(helpTopic_); });
}

// control() searches by this name, so a number should occur once per dialog.
void RzkDialog::setControlId(QWidget* widget, int id) { widget->setObjectName(ControlName(id)); }

// The row comes back without a parent layout; the caller has to add it to one.
QBoxLayout* RzkDialog::makeButtonRow(std::initializer_list<int> ids) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (int id : ids) {
        QString text;
        switch (id) {
        case kOkButton: text = QStringLiteral("&Ok"); break;
        case kCancelButton: text = QStringLiteral("&Abbruch"); break;
        case kHelpButton: text = QStringLiteral("&Hilfe"); break;
        // Skips the rest of the loop, so an unknown number leaves no button.
        default: continue;
        }
        auto* b = new QPushButton(text, this);
        setControlId(b, id);
        // Buttons in a dialog are auto-default otherwise, and a focused one would take Return from
        // Ok.
        b->setAutoDefault(false);
        if (id == kOkButton) {
            b->setDefault(true);
            // confirm() is virtual, so a derived dialog can check its input before it accepts.
            connect(b, &QPushButton::clicked, this, [this] { confirm(); });
        } else if (id == kCancelButton) {
            connect(b, &QPushButton::clicked, this, &QDialog::reject);
        } else {
            connect(b, &QPushButton::clicked, this, [this] { services_.help.showTopic(helpTopic_); });
        }
        row->addWidget(b);
    }
    row->addStretch(1);
    return row;
}

QComboBox* RzkDialog::addComboRow(QBoxLayout* into, const QString& label, int id) {
    auto* row = new QHBoxLayout;
    auto* text = new QLabel(label, this);
    auto* combo = new QComboBox(this);
    setControlId(combo, id);
    // A mnemonic in the label moves the focus to the list.
    text->setBuddy(combo);
    row->addWidget(text);
    row->addWidget(combo);
    row->addStretch(1);
    into->addLayout(row);
    return combo;
}

void RzkDialog::showNotice(const Notice& notice) { services_.messages.inform(this, notice); }

void RzkDialog::showNotes(const Outcome& outcome) {
    if (outcome.notes.empty()) return;
    std::string text;
    // The line break goes between notes only: "a" and "b" become "a", break, "b".
    for (const std::string& note : outcome.notes) text += (text.empty() ? "" : "\n") + note;
    showNotice(Notice{kHintCaption, text, Icon::Information});
}

bool RzkDialog::askYesNo(const Notice& notice, bool defaultNo) {
    return services_.messages.askYesNo(this, notice, defaultNo);
}

}  // namespace rzk
