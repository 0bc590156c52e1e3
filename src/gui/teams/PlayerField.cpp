// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/teams/PlayerField.h"

#include <QRegularExpression>

namespace rzk {

// A line edit that turns typed shirt numbers or partial names into one of the players in choices_.
// chosen_ holds the player the text stands for; typing drops it, and resolve() finds it again, at
// the latest when the field loses focus. The signal used is textEdited, which setText does not
// emit, so text set by the program leaves chosen_ alone.
PlayerField::PlayerField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] { chosen_.reset(); });
}

void PlayerField::showPlayer(const QString& name) {
    setText(name);
    chosen_.reset();
    if (name.isEmpty()) return;
    // Searched from the end, so of two players with equal names the later one is taken. A name not
    // in the list stays visible without a chosen player.
    for (auto it = choices_.rbegin(); it != choices_.rend(); ++it)
        if (it->name == name) {
            chosen_ = *it;
            return;
        }
}

// "h7" or "H 7" finds home shirt 7, while "7" alone takes the first match from either team. Input
// that reads as a number is never tried as a name.
std::optional<PlayerChoice> PlayerField::find(const QString& typed) const {
    static const QRegularExpression number(QStringLiteral("^([hHgG]?)\\s*(\\d{1,3})$"));
    const QRegularExpressionMatch m = number.match(typed);
    if (m.hasMatch()) {
        const QString team = m.captured(1).toLower();
        const int shirt = m.captured(2).toInt();
        for (const PlayerChoice& c : choices_) {
            if (team == QLatin1String("h") && c.team != 0) continue;
            if (team == QLatin1String("g") && c.team != 1) continue;
            if (c.shirt == shirt) return c;
        }
        return std::nullopt;
    }
    // The exact name first (the later of two equal ones, as stored), then
    // the first name that begins with what was typed.
    for (auto it = choices_.rbegin(); it != choices_.rend(); ++it)
        if (it->name == typed) return *it;
    for (const PlayerChoice& c : choices_)
        if (c.name.startsWith(typed, Qt::CaseInsensitive)) return c;
    return std::nullopt;
}

// Empty input counts as resolved, with no player. If nothing matches, the text stays as typed and
// false is returned.
bool PlayerField::resolve() {
    const QString typed = text().trimmed();
    if (typed.isEmpty()) {
        chosen_.reset();
        return true;
    }
    // Keeps a choice that still fits the text; a new search could land on a namesake and would
    // emit playerChosen again.
    if (chosen_ && chosen_->name == text()) return true;
    const auto found = find(typed);
    if (!found) return false;
    chosen_ = found;
    setText(found->name);
    emit playerChosen();
    return true;
}

QString PlayerField::playerName() const {
    if (chosen_) return chosen_->name;
    return text().trimmed();
}

void PlayerField::focusOutEvent(QFocusEvent* event) {
    // The result is ignored, so unknown text does not hold the focus in the field.
    resolve();
    QLineEdit::focusOutEvent(event);
}

}  // namespace rzk
