// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One state of the open season for the undo history: every record and the
// menu. Days and squads equal to those of the state taken before share their
// storage with it, so a hundred steps of the largest season hold little more
// than the season once.

#include <array>
#include <cstddef>
#include <memory>

#include "core/data/Document.h"

namespace rzk {

class SeasonSnapshot {
public:
    // The document's season (which must be open) and menu; parts equal to
    // those of `previous` are shared with it.
    static SeasonSnapshot Take(const Document& doc, const SeasonSnapshot* previous = nullptr);

    // Puts season and menu back exactly as taken; path, title and modified
    // flag stay the document's.
    void restoreInto(Document& doc) const;

    bool sameAs(const SeasonSnapshot& other) const;
    // Equal in every record; the last-change date may differ, as a
    // confirmation that changed nothing still sets it. The menu is not compared.
    bool sameRecordsAs(const SeasonSnapshot& other) const;
    const std::string& changedStamp() const { return header_->changed; }
    const MenuState& menu() const { return *menu_; }

    // Bytes held by parts not shared with `previous` (nullptr: all of them).
    std::size_t ownBytes(const SeasonSnapshot* previous) const;

private:
    std::shared_ptr<const TableHeader> header_;
    std::shared_ptr<const TeamList> teams_;
    std::array<std::shared_ptr<const MatchDayList>, kMaxDays> days_;
    std::array<std::shared_ptr<const SquadList>, kMaxTeams> squads_;
    std::shared_ptr<const Extension> extension_;
    std::shared_ptr<const MenuState> menu_;
    std::shared_ptr<const Competition> competition_;
};

}  // namespace rzk
