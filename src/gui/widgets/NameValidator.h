#pragma once
// Name fields take only what the table file can store: characters that
// Windows-1252 holds, and at most a given number of them.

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
void applyNameRules(QLineEdit* edit, int maxChars = kNameChars);

}  // namespace rzk
