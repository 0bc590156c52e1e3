// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Alt letter of a menu entry's, button's or label's text: the character
// after a single '&' ("&&" is a plain ampersand), lower case; null without one.
#include <QAbstractButton>
#include <QChar>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <map>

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

// The texts of a window's buttons and labels that share an Alt letter with
// an earlier one ("&Ok / &Ort"); empty when every letter is its own.
inline QStringList AltLetterClashes(const QWidget* window) {
    std::map<QChar, QString> taken;
    QStringList clashes;
    QStringList texts;
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) texts << b->text();
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy()) texts << l->text();
    for (const QString& text : texts) {
        const QChar letter = AltLetterOf(text);
        if (letter.isNull()) continue;
        const auto [it, fresh] = taken.emplace(letter, text);
        if (!fresh) clashes << it->second + QStringLiteral(" / ") + text;
    }
    return clashes;
}

}  // namespace rzk::test
