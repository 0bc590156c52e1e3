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

    // Bytes held by parts not shared with `previous` (nullptr: all of them).
    std::size_t ownBytes(const SeasonSnapshot* previous) const;

private:
    std::shared_ptr<const TableHeader> header_;
    std::shared_ptr<const TeamList> teams_;
    std::array<std::shared_ptr<const MatchDayList>, kMaxDays> days_;
    std::array<std::shared_ptr<const SquadList>, kMaxTeams> squads_;
    std::shared_ptr<const MenuState> menu_;
    std::shared_ptr<const Competition> competition_;
};

}  // namespace rzk
