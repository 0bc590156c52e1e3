// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole match of one pairing in one confirmation: line-ups, bench,
// substitutions, cards, goals and spectators. Each part is checked and
// written by its own operation, in the order they build on each other, on a
// copy of the season; only when every part passes does the copy replace the
// season, with one date stamp and one modified flag.

#include <array>
#include <optional>
#include <string>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"
#include "core/scorers/GoalScorer.h"
#include "core/season/EnterResults.h"
#include "core/teams/Cautions.h"
#include "core/teams/LineUp.h"
#include "core/data/PairingRef.h"
#include "core/teams/Substitutions.h"

namespace rzk {

inline constexpr const char* kCheckCardsText = "Bitte überprüfen Sie die Karten!";

// The shirt numbers worn in a team's 13 card slots: the line-up's, then the
// bench numbers of the players brought on (-1 = none).
using SlotShirts = std::array<int, kCautionSlots>;
SlotShirts CardSlotShirts(const MatchSide& side);

// Cards as typed: entries apart by blanks or commas, each a number and a
// letter, g (gelb), r (rot) or gr (gelb-rot), as "5g 14gr". The number is
// the shirt a player of the team wears in the match; a number nobody wears
// is the slot (1..`slots`: 11 and one per substitution of the season).
// nullopt for anything else.
std::optional<SideCautions> ReadCards(const std::string& text, const SlotShirts& shirts,
                                      int slots = kRecordCautionSlots);
// The marks as such a text, by shirt where the slot's number is its own.
std::string CardsText(const SideCautions& marks, const SlotShirts& shirts, int slots = kRecordCautionSlots);

// The pages of the report, in the order their parts are checked.
enum class ReportPage { LineUp, Bench, Substitutions, Cards, Goals, Spectators };

struct MatchReportInput {
    PairingRef pairing;
    ResultTexts result;  // both "" = taken from the goals' last running score
    std::array<PlayerSlot, kLineupSlots> homeLineUp;
    std::array<PlayerSlot, kLineupSlots> guestLineUp;
    std::array<PlayerSlot, kBenchSlots> homeBench;  // fewer than five allowed
    std::array<PlayerSlot, kBenchSlots> guestBench;
    SideSubstitutions homeSubstitutions;
    SideSubstitutions guestSubstitutions;
    std::string homeCards;  // as ReadCards takes them, read against the stored line-up and substitutions
    std::string guestCards;
    ScorerSource scorerSource = ScorerSource::Squad;
    GoalRows goals;
    std::string spectators;                   // "" = not entered
    std::optional<std::string> kickoff = {};  // as typed, "22.8.2026 15:30", "" = none; not given = kept

    friend bool operator==(const MatchReportInput&, const MatchReportInput&) = default;
};

struct MatchReportOutcome {
    Outcome outcome;
    ReportPage page = ReportPage::LineUp;  // where a refusal belongs
    bool atResult = false;                 // the refusal is the result's, on the first page
};

// The result the report stores: the typed one, or with both fields empty the
// running score of the last goal that has one. Empty when there is none: the
// stored result then stays (removing one is the results entry's work).
ResultTexts ReportResult(const MatchReportInput& input);

// The stored report of a pairing, as the dialog starts it. The scorer source
// is the season's.
MatchReportInput StoredMatchReport(const LeagueTable& table, const PairingRef& pairing);

// Checks the parts with the messages of their own operations, in page order,
// the result first (cards that cannot be read: "Bitte überprüfen Sie die
// Karten!", caption "Hinweis"); the first refusal is returned with its page
// and field and nothing is written. A part runs only when it differs from the
// stored one or an earlier part it builds on ran, so storing only spectators,
// cards or goals never asks for complete line-ups, and a report that leaves
// the goals alone does not mark the scorers as entered. The result goes in
// before the goals, which are checked against it. On success the follow-ups
// of every part that ran are enabled, all as one change.
MatchReportOutcome EnterMatchReport(Document& doc, const MatchReportInput& input, const Date& today);

}  // namespace rzk
