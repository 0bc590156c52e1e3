// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Alt letter of a menu entry's, button's or label's text: the character
// after a single '&' ("&&" is a plain ampersand), lower case; null without one.
#include <QChar>
#include <QString>

namespace rzk::test {

inline QChar AltLetterOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

}  // namespace rzk::test
