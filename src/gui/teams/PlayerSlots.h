// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player entries of the line-up and substitutes dialogs: per slot a
// drop-down list of the team's squad, sorted by name, and a number field.

#include <QMetaObject>
#include <QString>
#include <functional>
#include <vector>

#include "core/teams/LineUp.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace rzk {

class PlayerSlots {
public:
    // The slot's stored shirt number, read when a player is picked: only a
    // slot never stored with a number takes the squad's number.
    using StoredShirt = std::function<int(int slot)>;

    // `count` entries in grid column `column` (player) and `column + 1`
    // (number), from grid row `firstRow`; list i has number firstListId + i,
    // its field firstEditId + i (i = 0..count-1).
    PlayerSlots(QWidget* dialog, QGridLayout* grid, int column, int firstRow, int count, int firstListId,
                int firstEditId, const SquadList& squad);
    ~PlayerSlots();
    PlayerSlots(const PlayerSlots&) = delete;
    PlayerSlots& operator=(const PlayerSlots&) = delete;

    // Shows stored entries (no selection for a player not in the squad), then
    // starts following picks.
    void show(const std::vector<PlayerSlot>& entries, StoredShirt storedShirt);
    std::vector<PlayerSlot> read() const;

    QComboBox* list(int slot) const { return lists_[static_cast<std::size_t>(slot)]; }
    QLineEdit* edit(int slot) const { return edits_[static_cast<std::size_t>(slot)]; }
    int count() const { return static_cast<int>(lists_.size()); }

private:
    void picked(int slot);

    const SquadList& squad_;
    std::vector<QComboBox*> lists_;
    std::vector<QLineEdit*> edits_;
    StoredShirt storedShirt_;
    std::vector<QMetaObject::Connection> picks_;
};

// Puts the focus on the field a refusal points at (player list or number).
void FocusField(const PlayerSlots& home, const PlayerSlots& guest, const FieldAt& at);

// The stored entries of one team of a pairing: line-up or bench.
template <std::size_t N>
std::vector<PlayerSlot> StoredSlots(const SquadList& squad, const std::array<std::int16_t, N>& ids,
                                    const std::array<std::int16_t, N>& shirts) {
    std::vector<PlayerSlot> entries;
    for (std::size_t i = 0; i < N; ++i) entries.push_back(ShownSlot(squad, ids[i], shirts[i]));
    return entries;
}

template <std::size_t N>
std::array<PlayerSlot, N> AsArray(const std::vector<PlayerSlot>& entries) {
    std::array<PlayerSlot, N> out;
    for (std::size_t i = 0; i < N && i < entries.size(); ++i) out[i] = entries[i];
    return out;
}

}  // namespace rzk
