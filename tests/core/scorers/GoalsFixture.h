// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A season for goal entry: squads with players of one name, two teams of one
// name, and played pairings.
//   teams  1 "Nord", 2 "Süd", 3 "Nord"
//   squads 1: Abel(1) Berg(2) Berg(3) Cramer(4) Dietz(5)
//          2: Abel(1) Dorn(2) Eck(3)
//          3: Abel(1) Berg(2)
//   day 1  [0] Nord(1) - Süd(2) 3:1, [1] Nord(3) - Nord(1) 2:0, [2] Süd(2) - Nord(3) no result

#include <string>
#include <utility>
#include <vector>

#include "core/data/Document.h"
#include "core/scorers/GoalScorer.h"
#include "core/season/OpsFixture.h"

namespace rzk::test {

inline void PutSquad(Document& doc, int team, const std::vector<std::string>& names) {
    SquadList& squad = doc.season->squad(team);
    for (const std::string& name : names) {
        PlayerEntry player;
        player.teamId = static_cast<std::int16_t>(team);
        player.playerId = static_cast<std::int16_t>(squad.size() + 1);
        player.name = name;
        squad.push_back(player);
    }
}

inline Document GoalsSeason() {
    Document doc = SeasonWith({"Nord", "Süd", "Nord"});
    PutSquad(doc, 1, {"Abel", "Berg", "Berg", "Cramer", "Dietz"});
    PutSquad(doc, 2, {"Abel", "Dorn", "Eck"});
    PutSquad(doc, 3, {"Abel", "Berg"});
    PutPairings(doc, 1, {{1, 2}, {3, 1}, {2, 3}});
    MatchDayList& day = doc.season->day(1);
    day[0].homeGoals = 3;
    day[0].guestGoals = 1;
    day[1].homeGoals = 2;
    day[1].guestGoals = 0;
    return doc;
}

// A goal row as typed: running scores, scorer ids of the home and guest column, minute.
inline GoalRow Goal(std::string home, std::string guest, std::int16_t homeScorer = 0,
                    std::int16_t guestScorer = 0, std::string minute = "") {
    return GoalRow{std::move(home), std::move(guest), homeScorer, guestScorer, std::move(minute)};
}

inline EnterGoalsInput Goals(PairingRef ref, std::vector<GoalRow> rows,
                             ScorerSource source = ScorerSource::Squad) {
    EnterGoalsInput input;
    input.pairing = ref;
    input.source = source;
    for (std::size_t i = 0; i < rows.size() && i < input.rows.size(); ++i) input.rows[i] = rows[i];
    return input;
}

inline std::int16_t SeasonGoals(const Document& doc, int team, int player) {
    return doc.season->squad(team).at(static_cast<std::size_t>(player - 1)).seasonGoals;
}

}  // namespace rzk::test
