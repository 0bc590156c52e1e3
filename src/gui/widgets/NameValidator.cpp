// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/NameValidator.h"

#include <QLineEdit>

#include "core/data/Cp1252.h"

namespace rzk {

NameValidator::NameValidator(int maxChars, QObject* parent) : QValidator(parent), maxChars_(maxChars) {}

QValidator::State NameValidator::validate(QString& input, int& pos) const {
    if (!isStorable(input, maxChars_)) return Invalid;
    // Blanks alone are no name: the field stays empty, so the empty-name check applies.
    if (!input.isEmpty() && input.trimmed().isEmpty()) {
        input.clear();
        pos = 0;
    }
    return Acceptable;
}

bool NameValidator::isStorable(const QString& text, int maxChars) {
    int count = 0;
    for (char32_t ch : text.toUcs4()) {
        if (!Cp1252Printable(ch) || ++count > maxChars) return false;
    }
    return true;
}

void ApplyNameRules(QLineEdit* edit, int maxChars) {
    // Every storable character is a single UTF-16 unit, so maxLength counts characters.
    edit->setMaxLength(maxChars);
    edit->setValidator(new NameValidator(maxChars, edit));
}

}  // namespace rzk
