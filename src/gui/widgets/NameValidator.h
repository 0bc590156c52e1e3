// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Name fields take only what the table file can store and a line can show:
// printable characters that Windows-1252 holds (no line feed, tab or other
// control character), at most a given number of them. Blanks alone are
// cleared, so such a name counts as empty.

#include <QValidator>

#include "core/data/Records.h"

class QLineEdit;

namespace rzk {

class NameValidator : public QValidator {
    Q_OBJECT
public:
    NameValidator(int maxChars, QObject* parent);

    State validate(QString& input, int& pos) const override;
    static bool isStorable(const QString& text, int maxChars);

private:
    int maxChars_;
};

// Limits the edit to maxChars characters and installs a NameValidator.
void ApplyNameRules(QLineEdit* edit, int maxChars = kNameChars);

}  // namespace rzk
