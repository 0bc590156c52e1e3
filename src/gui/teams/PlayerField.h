// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player typed rather than picked from a list: the shirt number or the
// start of the name, both in the same field ("7", "Mül"); "h7" or "g7" take
// the home or the guest team's number 7 where both teams are offered. The
// field resolves what was typed to a player when the user leaves it or
// presses Return, and then shows his name.

#include <QLineEdit>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace rzk {

struct PlayerChoice {
    int team = 0;  // 0 home, 1 guest
    std::int16_t id = 0;
    QString name;
    int shirt = -1;  // the number that finds him; -1 = none
};

class PlayerField : public QLineEdit {
    Q_OBJECT
public:
    explicit PlayerField(QWidget* parent = nullptr);

    void setChoices(std::vector<PlayerChoice> choices) { choices_ = std::move(choices); }
    const std::vector<PlayerChoice>& choices() const { return choices_; }

    // Shows a stored player ("" = none).
    void showPlayer(const QString& name);
    // Resolves the typed text now; true when it names a player or is empty.
    bool resolve();
    // The resolved player, none for an empty field or text that names nobody.
    std::optional<PlayerChoice> chosen() const { return chosen_; }
    // What the field names for the season operations: the player's name, or
    // the text as typed when it names nobody (the operation then refuses it).
    QString playerName() const;

signals:
    void playerChosen();  // a new player was resolved

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<PlayerChoice> find(const QString& typed) const;

    std::vector<PlayerChoice> choices_;
    std::optional<PlayerChoice> chosen_;
};

}  // namespace rzk
