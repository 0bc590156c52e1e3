// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbered text controls that dialogs fill from the season: read-only
// static texts, and edit fields whose empty text stands for "not entered".

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <string>

namespace rzk {

// What the season keeps for an edit field left empty.
inline constexpr const char* kNotEnteredText = "-1";

// A plain static text with control number `id`.
QLabel* MakeStaticText(QWidget* parent, int id, Qt::Alignment align = Qt::AlignLeft);
// The same, showing `text`.
QLabel* MakeStaticText(QWidget* parent, int id, const QString& text, Qt::Alignment align = Qt::AlignLeft);

// Typing stops at `typedChars`; once the user edits a field that showed a
// longer stored value, it is back to that limit.
void LimitTyping(QLineEdit* edit, int typedChars);

// Typing stops at `typedChars`; a longer stored value that is only shown stays whole.
void ShowLimited(QLineEdit* edit, const QString& text, int typedChars);

// An entry's text as the field shows it ("" for not entered), and back.
QString ShownEntry(const std::string& text);
std::string StoredEntry(const QString& text);

}  // namespace rzk
