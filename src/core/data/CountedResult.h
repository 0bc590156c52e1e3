// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result the league counts for a pairing, which is not always the one
// played: a result awarded by the league replaces it, a withdrawn team's
// results are annulled or its remaining games given to the opponents. The
// standings, the head-to-head comparison and every statistic of results
// count this one; the played result and the match's events stay recorded.

#include "core/data/Records.h"

namespace rzk {

// What an award may hold: two-digit goals and a short reason.
inline constexpr int kMaxAwardGoals = 99;
inline constexpr int kAwardReasonChars = 60;

struct Score {
    friend bool operator==(const Score&, const Score&) = default;
    int home = -1;
    int guest = -1;
    bool counts() const { return home != -1 && guest != -1; }
};

// Whether any result of the season may differ from the one played.
inline bool AdjustsResults(const Competition& c) { return !c.awarded.empty() || !c.withdrawals.empty(); }

// The league's award for the pairing of `day` between its two teams, or none.
const AwardedResult* AwardOf(const Competition& c, int day, const MatchEntry& m);

// What a pairing counts as: for no one (both -1) when a withdrawal annuls
// it; then the league's award; then a withdrawn team's game from its day on,
// won by the opponent with the season's award goals; else the played result.
Score CountedScore(const Competition& c, int day, const MatchEntry& m);

// Whether a withdrawal takes the pairing out of the season: it counts for no one.
bool OutOfSeason(const Competition& c, int day, const MatchEntry& m);

// Why a counted result differs from the played one, for the match views.
enum class Counting { Played, Awarded, Annulled };
Counting CountingOf(const Competition& c, int day, const MatchEntry& m);

// The pairings of `day` with their counted results in the goal fields: the
// stored list itself when every one counts as played, else `scratch`.
const MatchDayList& CountedDay(const LeagueTable& table, int day, MatchDayList& scratch);

// After the season's competition changed from `before`: every pairing whose
// counted result changed leaves the standings as it counted and enters as it
// counts now, then the standings are ranked (trends stay). Counters set by
// hand stay as they are for every other pairing. False, and nothing changed,
// when a counter would leave its field.
bool Recount(LeagueTable& table, const Competition& before);

}  // namespace rzk
