// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/EnterResults.h"

#include <optional>

#include "core/data/ChangeName.h"
#include "core/data/CountedResult.h"
#include "core/data/MenuState.h"
#include "core/data/Ranking.h"
#include "core/data/Standings.h"
#include "core/data/GoalSlots.h"
#include "core/data/Lookups.h"
#include "core/data/Texts.h"
#include "core/data/NumberText.h"

namespace rzk {

namespace {

constexpr long kLargestGoals = 99;  // the result fields hold two digits

Outcome Refuse(const char* text) { return Outcome::Refused(kHintCaption, text); }

// -1 for an empty field, the goals for 0..99, nullopt for anything else. A
// negative count other than -1 would corrupt the counters when applied.
std::optional<int> ReadGoals(const std::string& text) {
    if (text.empty()) return -1;
    auto value = ReadInteger(text);
    if (!value || *value < -1 || *value > kLargestGoals) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

Outcome EnterResults(Document& doc, const EnterResultsInput& input, const Date& today, const Ask& ask) {
    if (!doc.isOpen()) return Refuse(kNoSeasonText);
    LeagueTable& table = *doc.season;
    if (input.day < 1 || input.day > kMaxDays || table.day(input.day).empty())
        return Refuse(kDayNotPlannedText);
    MatchDayList& day = table.day(input.day);
    if (input.results.size() != day.size()) return Refuse(kCheckResultsText);

    // Checked as values, so " -1" is as empty as "-1" and never half a result.
    std::vector<std::pair<int, int>> goals;
    for (const ResultTexts& texts : input.results) {
        auto home = ReadGoals(texts.home);
        auto guest = ReadGoals(texts.guest);
        if (!home || !guest || ((*home == -1) != (*guest == -1))) return Refuse(kCheckResultsText);
        goals.emplace_back(*home, *guest);
    }

    const PointRule rule = table.header.pointRule;
    // A manipulated table may sit at the edge of what its counters hold.
    // The standings count what the league counts: an awarded or annulled
    // pairing keeps its counted result whatever is entered.
    MatchDayList scratch;
    TeamList retracted = table.teams;
    RetractResults(retracted, CountedDay(table, input.day, scratch), rule);
    MatchDayList entered = day;
    for (std::size_t k = 0; k < day.size(); ++k) {
        entered[k].homeGoals = static_cast<std::int16_t>(goals[k].first);
        entered[k].guestGoals = static_cast<std::int16_t>(goals[k].second);
        const Score counted = CountedScore(table.competition, input.day, entered[k]);
        entered[k].homeGoals = static_cast<std::int16_t>(counted.home);
        entered[k].guestGoals = static_cast<std::int16_t>(counted.guest);
    }
    if (!CountersHold(retracted, entered, rule)) return Outcome::Refused(kErrorCaption, kResultsOverflowText);

    // Goals recorded beyond a lowered result would no longer add up to it.
    std::vector<std::size_t> beyond;
    for (std::size_t k = 0; k < day.size(); ++k)
        if (goals[k].first != -1 && RecordedGoals(day[k]) > goals[k].first + goals[k].second)
            beyond.push_back(k);
    const bool clear =
        !beyond.empty() && (!ask || ask(Notice{kWarningCaption, kGoalsBeyondResultQuestion, Icon::Question}));

    // The old results leave before any goal changes.
    RetractResults(table.teams, CountedDay(table, input.day, scratch), rule);
    bool anyResult = false;
    for (std::size_t k = 0; k < day.size(); ++k) {
        day[k].homeGoals = static_cast<std::int16_t>(goals[k].first);
        day[k].guestGoals = static_cast<std::int16_t>(goals[k].second);
        anyResult = anyResult || day[k].homeGoals != -1 ||
                    CountedScore(table.competition, input.day, day[k]).counts();
    }
    table.header.resultsFlag[static_cast<std::size_t>(input.day - 1)] = anyResult ? 1 : 0;

    Outcome done;
    if (clear)
        for (std::size_t k : beyond) {
            ClearGoals(table, day[k]);
            done.notes.push_back(std::to_string(input.day) + ". Spieltag, " + std::to_string(k + 1) +
                                 ". Paarung (" + TeamNameById(table.teams, day[k].homeTeam) + " - " +
                                 TeamNameById(table.teams, day[k].guestTeam) +
                                 "): Die erfassten Tore passten nicht mehr zum Ergebnis; die Torfolge wurde "
                                 "gelöscht.");
        }

    // The current day first: it decides which point corrections the standings count.
    if (input.day >= table.header.currentDay) table.header.currentDay = static_cast<std::uint8_t>(input.day);
    const PlaceMemo before = NotePlaces(table.teams);
    ApplyResults(table.teams, CountedDay(table, input.day, scratch), rule);
    RankSeason(table);
    SetTrends(table.teams, before);

    doc.confirmChange(today, followup::ResultsEntered, DayChangeName(kResultsChange, input.day));
    return done;
}

}  // namespace rzk
