// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tie-break order as a list of criteria applied in turn to teams still
// level, the names of its criteria in the season JSON and in German, and the
// three named orders as such lists.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Records.h"

namespace rzk {

struct TieBreakOrder {
    friend bool operator==(const TieBreakOrder&, const TieBreakOrder&) = default;
    std::vector<Criterion> criteria;
    // A group that a head-to-head criterion split off starts the head-to-head
    // criteria again, with a table of its own games only.
    bool reapplyHeadToHead = false;
};

inline constexpr int kCriteria = 11;

// Criteria that look at the games of the level teams among themselves.
bool IsHeadToHead(Criterion criterion);

// "points", "goal_difference", ... as the season JSON writes them.
const char* CriterionKey(Criterion criterion);
std::optional<Criterion> CriterionOfKey(std::string_view key);
// "Punkte", "Tordifferenz", ... as the dialogs show them.
const char* CriterionName(Criterion criterion);

// The three orders of the header byte as lists; they rank exactly as before.
const TieBreakOrder& NamedOrder(TieBreak order);

// The order the season is ranked by: its own list, else its named order.
TieBreakOrder SeasonOrder(const LeagueTable& table);

// The order in German words for a line under the standings, e.g.
// "Tordifferenz, Tore, direkter Vergleich". The leading points are left out
// as every table ranks by them first; points per game are named.
std::string OrderDescription(const TieBreakOrder& order);

// Why a list cannot be a tie-break order (empty, a criterion twice), or nothing.
std::optional<std::string> OrderFault(const std::vector<Criterion>& criteria);

}  // namespace rzk
