// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/MatchReport.h"

#include <vector>

#include "core/data/Cp1252.h"
#include "core/data/Lookups.h"
#include "core/data/MenuState.h"
#include "core/data/Texts.h"
#include "core/data/NumberText.h"
#include "core/season/KickoffTimes.h"
#include "core/stats/EnterAttendance.h"
#include "core/teams/Squad.h"

namespace rzk {

namespace {

// -1 is the stored mark for "not entered" and becomes an empty field, while a real 0 is shown as
// "0".
std::string SpectatorText(std::int32_t spectators) {
    return spectators == -1 ? std::string() : std::to_string(spectators);
}

std::string GoalsText(std::int16_t goals) { return goals == -1 ? std::string() : std::to_string(goals); }

template <std::size_t N>
std::array<PlayerSlot, N> Slots(const SquadList& squad, const std::array<std::int16_t, N>& ids,
                                const std::array<std::int16_t, N>& shirts) {
    std::array<PlayerSlot, N> slots;
    for (std::size_t i = 0; i < N; ++i) slots[i] = ShownSlot(squad, ids[i], shirts[i]);
    return slots;
}

// A worn shirt goes before a slot number: if the player in the third slot wears 7, the number 7
// gives index 2, not 6. Of two equal shirts the first slot wins. Only a number nobody wears is
// taken as a slot, counted from 1, while the returned index counts from 0.
int SlotOfNumber(int number, const SlotShirts& shirts, int slots) {
    for (std::size_t i = 0; i < shirts.size(); ++i)
        if (shirts[i] != -1 && shirts[i] == number) return static_cast<int>(i);
    if (number >= 1 && number <= slots) return number - 1;
    return -1;
}

// The card slots of the season: the line-up's and one per substitution.
int SeasonSlots(const LeagueTable& table) { return kLineupSlots + table.extension.substitutions; }

}  // namespace

SlotShirts CardSlotShirts(const MatchSide& side) {
    SlotShirts shirts{};
    for (std::size_t i = 0; i < kLineupSlots; ++i) shirts[i] = side.shirts[i];
    // The player's id links a substitution to the bench place whose shirt he wears. Without the
    // test for 0, an unused substitution would match a bench place with id 0 and take over its
    // number.
    for (std::size_t s = 0; s < kSubstitutions; ++s) {
        int shirt = -1;
        for (std::size_t b = 0; b < kBenchSlots; ++b)
            if (side.playersOn[s] != 0 && side.bench[b] == side.playersOn[s]) shirt = side.benchShirts[b];
        shirts[kLineupSlots + s] = shirt;
    }
    return shirts;
}

// Empty text, or nothing but blanks and commas, is valid and gives a side without cards. A single
// unreadable entry refuses the whole text.
std::optional<SideCautions> ReadCards(const std::string& text, const SlotShirts& shirts, int slots) {
    SideCautions marks{};
    std::size_t i = 0;
    const auto blank = [&text](std::size_t k) { return text[k] == ' ' || text[k] == ',' || text[k] == '\t'; };
    while (i < text.size()) {
        if (blank(i)) {
            ++i;
            continue;
        }
        int number = 0;
        // At most three digits belong to the number. A fourth falls among the letters, so "1234g"
        // is split into 123 and "4g" and refused.
        std::size_t digits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 3; ++i, ++digits)
            number = number * 10 + (text[i] - '0');
        std::string letters;
        for (; i < text.size() && !blank(i); ++i)
            letters += static_cast<char>(text[i] >= 'A' && text[i] <= 'Z' ? text[i] - 'A' + 'a' : text[i]);
        const int slot = digits == 0 ? -1 : SlotOfNumber(number, shirts, slots);
        if (slot < 0) return std::nullopt;
        // A "g" or "r" sets its own mark and leaves the other alone, so "5g 5r" ends with the same
        // marks as "5gr".
        CautionMarks& mark = marks[static_cast<std::size_t>(slot)];
        if (letters == "g")
            mark.yellow = true;
        else if (letters == "r")
            mark.red = true;
        else if (letters == "gr")
            mark = {true, true};
        else
            return std::nullopt;
    }
    return marks;
}

std::string CardsText(const SideCautions& marks, const SlotShirts& shirts, int slots) {
    std::string text;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (!marks[i].yellow && !marks[i].red) continue;
        const int slot = static_cast<int>(i);
        // The shirt is used only if reading it back leads to this very slot. When two players wear
        // 9, the second one fails this test and is named by his slot number if that is free.
        const bool byShirt = shirts[i] != -1 && SlotOfNumber(shirts[i], shirts, slots) == slot;
        // A slot whose number another player wears cannot be named by it.
        if (!byShirt && SlotOfNumber(slot + 1, shirts, slots) != slot) continue;
        if (!text.empty()) text += ' ';
        // A player in the fourth slot who wears 14 is written as 14; without a shirt number he is
        // written as 4.
        text += std::to_string(byShirt ? shirts[i] : slot + 1);
        text += marks[i].yellow && marks[i].red ? "gr" : marks[i].yellow ? "g" : "r";
    }
    return text;
}

// EnterMatchReport also uses this as its yardstick: it compares the entered fields with these to
// find the parts that changed, so an altered text format here would make untouched parts look
// edited. For an unknown pairing only the pairing and the scorer source are filled in.
MatchReportInput StoredMatchReport(const LeagueTable& table, const PairingRef& pairing) {
    MatchReportInput input;
    input.pairing = pairing;
    input.scorerSource = StoredScorerSource(table.header);
    const MatchEntry* match = PairingOf(table, pairing);
    if (!match) return input;
    const SquadList& home = PairingSquad(table, *match, true);
    const SquadList& guest = PairingSquad(table, *match, false);
    input.homeLineUp = Slots(home, match->homeSide.lineup, match->homeSide.shirts);
    input.guestLineUp = Slots(guest, match->guestSide.lineup, match->guestSide.shirts);
    input.homeBench = Slots(home, match->homeSide.bench, match->homeSide.benchShirts);
    input.guestBench = Slots(guest, match->guestSide.bench, match->guestSide.benchShirts);
    input.homeSubstitutions = ShownSubstitutions(table, *match, true).chosen;
    input.guestSubstitutions = ShownSubstitutions(table, *match, false).chosen;
    input.homeCards = CardsText(ShownCautions(table, *match, true).marks, CardSlotShirts(match->homeSide),
                                SeasonSlots(table));
    input.guestCards = CardsText(ShownCautions(table, *match, false).marks, CardSlotShirts(match->guestSide),
                                 SeasonSlots(table));
    input.goals = GoalRowsOf(table, *match);
    input.spectators = SpectatorText(match->spectators);
    input.result = {GoalsText(match->homeGoals), GoalsText(match->guestGoals)};
    input.kickoff = KickoffInput(match->kickoff);
    return input;
}

ResultTexts ReportResult(const MatchReportInput& input) {
    if (!IsBlankText(input.result.home) || !IsBlankText(input.result.guest)) return input.result;
    // Searched from the back, so empty rows at the end are passed over: with 1:0, 1:1, 2:1 and
    // blank rows after them the result is 2:1. A row with just one score is skipped as well.
    for (auto row = input.goals.rbegin(); row != input.goals.rend(); ++row)
        if (!IsBlankText(row->homeScore) && !IsBlankText(row->guestScore))
            return {row->homeScore, row->guestScore};
    return {};
}

MatchReportOutcome EnterMatchReport(Document& doc, const MatchReportInput& input, const Date& today) {
    if (!doc.isOpen()) return {Outcome::Refused(kErrorCaption, kNoSeasonText), ReportPage::LineUp};
    if (!PairingOf(*doc.season, input.pairing))
        return {Outcome::Refused(kErrorCaption, kNoSuchPairingText), ReportPage::LineUp};
    // Taken before any part runs, so the comparisons below are with the season as it was, not as
    // an earlier part has left it.
    const MatchReportInput stored = StoredMatchReport(*doc.season, input.pairing);
    std::optional<Kickoff> kickoff;
    // Read before the parts run, so a bad kick-off is refused first, but written only after all of
    // them have passed. Without a value here the stored kick-off is not touched.
    if (input.kickoff) {
        kickoff = ReadKickoff(*input.kickoff);
        if (!kickoff) return {Outcome::Refused(kHintCaption, kCheckKickoffText), ReportPage::LineUp};
    }

    // The parts work on a copy; the real season sees only the finished match.
    Document scratch;
    scratch.season = *doc.season;
    // The parts confirm their changes on `scratch`, of which only the season is kept. Their
    // follow-ups are therefore gathered here and enabled on the real document at the end.
    std::vector<int> followUps;
    const auto ran = [&followUps](std::span<const int> more) {
        followUps.insert(followUps.end(), more.begin(), more.end());
    };

    const ResultTexts result = ReportResult(input);
    // A result equal to the stored one is not entered again, so a report that changes only the
    // spectators does not enable the follow-ups of a results entry.
    if (!result.home.empty() && result != stored.result) {
        // EnterResults takes a whole match day. The other pairings are handed back with the goals
        // they have, -1 as empty text, and only the place of this pairing gets the new result.
        EnterResultsInput results{input.pairing.day, {}};
        const MatchDayList& day = scratch.season->day(input.pairing.day);
        for (std::size_t k = 0; k < day.size(); ++k)
            results.results.push_back(
                static_cast<int>(k) == input.pairing.index
                    ? result
                    : ResultTexts{GoalsText(day[k].homeGoals), GoalsText(day[k].guestGoals)});
        Outcome outcome = EnterResults(scratch, results, today);
        if (!outcome.ok()) return {outcome, ReportPage::LineUp, true};
        ran(followup::ResultsEntered);
    }

    // A part builds on the ones before it: once one of them ran, the later
    // ones run too, to be checked against what it stored.
    bool earlier = input.homeLineUp != stored.homeLineUp || input.guestLineUp != stored.guestLineUp;
    if (earlier) {
        Outcome outcome = StoreLineUp(scratch, {input.pairing, input.homeLineUp, input.guestLineUp}, today);
        if (!outcome.ok()) return {outcome, ReportPage::LineUp};
        ran(followup::LineupConfirmed);
    }

    // `earlier` can only turn from false to true: a changed line-up makes the bench and the
    // substitutions run even with their fields as stored, while a changed bench does not run the
    // line-up again.
    earlier = earlier || input.homeBench != stored.homeBench || input.guestBench != stored.guestBench;
    if (earlier) {
        SubstitutesInput bench{input.pairing, input.homeBench, input.guestBench};
        bench.emptySlotsAllowed = true;
        Outcome outcome = StoreSubstitutes(scratch, bench, today);
        if (!outcome.ok()) return {outcome, ReportPage::Bench};
        ran(followup::SubstitutesConfirmed);
    }

    earlier = earlier || input.homeSubstitutions != stored.homeSubstitutions ||
              input.guestSubstitutions != stored.guestSubstitutions;
    if (earlier) {
        Outcome outcome = EnterSubstitutions(
            scratch, {input.pairing, input.homeSubstitutions, input.guestSubstitutions}, today);
        if (!outcome.ok()) return {outcome, ReportPage::Substitutions};
    }

    // A card belongs to a player: the line-up and substitutions above carried
    // the stored cards along with their players. Only cards typed anew are
    // read, against the numbers of this report; an untouched side keeps them.
    const MatchEntry& fielded = *PairingOf(*scratch.season, input.pairing);
    // Compared as text, so "5G" in place of "5g" already counts as typed anew and is read again.
    const bool homeTyped = input.homeCards != stored.homeCards;
    const bool guestTyped = input.guestCards != stored.guestCards;
    if (homeTyped || guestTyped) {
        const int slots = SeasonSlots(*scratch.season);
        // EnterCautions takes both sides at once, so an untouched side supplies its present marks
        // from `scratch`. That branch always holds a value, and the refusals below can only come
        // from typed text. The shirts are those after the steps above, so a player brought on in
        // this same report can be named by his bench number.
        const auto homeCards = homeTyped ? ReadCards(input.homeCards, CardSlotShirts(fielded.homeSide), slots)
                                         : ShownCautions(*scratch.season, fielded, true).marks;
        if (!homeCards)
            return {Outcome::Refused(kHintCaption, kCheckCardsText).pointAt({0, 0, 0}), ReportPage::Cards};
        const auto guestCards = guestTyped
                                    ? ReadCards(input.guestCards, CardSlotShirts(fielded.guestSide), slots)
                                    : ShownCautions(*scratch.season, fielded, false).marks;
        if (!guestCards)
            return {Outcome::Refused(kHintCaption, kCheckCardsText).pointAt({1, 0, 0}), ReportPage::Cards};
        Outcome outcome = EnterCautions(scratch, {input.pairing, *homeCards, *guestCards}, today);
        if (!outcome.ok()) return {outcome, ReportPage::Cards};
    }

    // Goals need the earlier steps in `scratch`: with no result there, EnterGoals counts the match
    // as 0:0 and would refuse a first row of 1:0. With the line-up as source it also looks for
    // scorers among the players fielded there. A changed scorer source alone does not run this
    // part.
    if (input.goals != stored.goals) {
        Outcome outcome = EnterGoals(scratch, {input.pairing, input.scorerSource, input.goals}, today);
        if (!outcome.ok()) return {outcome, ReportPage::Goals};
        ran(followup::ScorersConfirmed);
    }

    if (input.spectators != stored.spectators) {
        // Attendance is entered by the day as well, so the other pairings pass their stored
        // figures through unchanged.
        EnterAttendanceInput attendance{input.pairing.day, {}};
        const MatchDayList& day = scratch.season->day(input.pairing.day);
        for (std::size_t k = 0; k < day.size(); ++k)
            attendance.spectators.push_back(static_cast<int>(k) == input.pairing.index
                                                ? input.spectators
                                                : SpectatorText(day[k].spectators));
        Outcome outcome = EnterAttendance(scratch, attendance, today);
        if (!outcome.ok()) return {outcome, ReportPage::Spectators};
        ran(followup::SpectatorsConfirmed);
    }

    // Nothing after this point can refuse the report, so the kick-off read at the start is written
    // straight into the copy.
    if (kickoff) PairingOf(*scratch.season, input.pairing)->kickoff = *kickoff;

    // Assigned in place, so references into the season stay valid.
    *doc.season = *scratch.season;
    // The one confirmation the real document sees, made once the finished season is in place. Each
    // return before the assignment above leaves `doc` as it was.
    doc.confirmChange(today, followUps);
    return {Outcome::Done(), ReportPage::LineUp};
}

}  // namespace rzk
