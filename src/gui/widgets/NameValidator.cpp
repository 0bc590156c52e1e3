#include "gui/widgets/NameValidator.h"

#include <QLineEdit>

#include "core/data/Cp1252.h"

namespace rzk {

NameValidator::NameValidator(int maxChars, QObject* parent)
    : QValidator(parent), maxChars_(maxChars) {}

QValidator::State NameValidator::validate(QString& input, int&) const {
    return isStorable(input, maxChars_) ? Acceptable : Invalid;
}

bool NameValidator::isStorable(const QString& text, int maxChars) {
    int count = 0;
    for (char32_t ch : text.toUcs4()) {
        if (!Cp1252Storable(ch) || ++count > maxChars) return false;
    }
    return true;
}

void applyNameRules(QLineEdit* edit, int maxChars) {
    // Every storable character is a single UTF-16 unit, so maxLength counts characters.
    edit->setMaxLength(maxChars);
    edit->setValidator(new NameValidator(maxChars, edit));
}

}  // namespace rzk
