// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checking a season against itself: match events store players by squad row,
// so a player removed from a squad, a bench stored again or cards left on
// empty slots leave records that point at nobody or at the wrong player.
// Each finding names where it is and what to do about it, in German.

#include <string>
#include <vector>

#include "core/data/Records.h"

namespace rzk {

inline constexpr const char* kCheckCleanText = "Keine Unstimmigkeiten gefunden.";

// What a finding is about; also which dialog mends it.
enum class FindingKind {
    LineUpPlayerGone,       // a line-up slot holds a row no longer in the squad
    BenchPlayerGone,        // the same for a bench slot
    BenchPlayerInLineUp,    // a bench player also stands in the line-up
    OffNotInLineUp,         // a substitution takes off a player not in the line-up
    OnNotOnBench,           // a substitution brings on a player not on the bench
    HalfSubstitution,       // a substitution with only one of its two players
    CardWithoutPlayer,      // a card on a slot nobody stands in
    ScorerGone,             // a goal credited to a row no longer in the squad
    SeasonGoalsDiffer,      // a player's season goals differ from his goals in the matches
    LineUpPlayerTwice,      // one player in two line-up slots
    SubstitutedTwice,       // one player taken off, or brought on, twice
    NegativeShirt,          // a shirt number below 0 (-1 is none)
    GoalBeyondResult,       // goals recorded beyond the result's goals
    SpectatorsOutOfRange,   // spectators outside -1 (none) .. 999999
    BlockDamaged,           // the file's extension block could not be loaded
    CountersDiffer,         // a team's counters contradict the results
    TeamTwiceOnDay,         // a team in two pairings of one day
    PairingTooOften,        // a home/guest pairing planned more often than the rounds allow
    ResultAfterWithdrawal,  // a result of a withdrawn team from its withdrawal on
};

// None: no dialog mends it.
enum class MendDialog { Squad, LineUp, Substitutes, Substitutions, Cautions, Goals, MatchReport, None };

struct Finding {
    FindingKind kind = FindingKind::LineUpPlayerGone;
    int day = 0;       // 1..78; 0 when no pairing mends it
    int pairing = 0;   // 1-based place in the day's list; 0 = none
    std::string home;  // the pairing's team names
    std::string guest;
    int teamId = 0;
    std::string team;
    std::string slot;    // "Aufstellung 4", "Bank 2", "Auswechslung 1", "Karte 12", "Tor 3"; "" = none
    int playerId = 0;    // squad row; 0 = none
    std::string player;  // his name, "" when the row is empty now
    std::string problem;
    std::string hint;  // what to do about it
    MendDialog mend = MendDialog::LineUp;

    friend bool operator==(const Finding&, const Finding&) = default;
};

// Every finding: a damaged extension block first, then by day, pairing, home
// before guest, slot order; then the season goals of every squad by team id
// and row; then the team counters in list order.
std::vector<Finding> CheckSeason(const LeagueTable& table);

// The finding as one line of text: where, who, what, and what to do.
std::string FindingText(const Finding& finding);

// Whether anything of the season refers to row `playerId` of the team's
// squad: line-up, bench, substitutions, goals, or season goals of the player
// standing in that row.
bool PlayerHasEvents(const LeagueTable& table, int teamId, int playerId);

}  // namespace rzk
