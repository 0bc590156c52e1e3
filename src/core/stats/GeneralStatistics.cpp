// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/GeneralStatistics.h"

#include <algorithm>

#include "core/data/CountedResult.h"
#include "core/data/Lookups.h"
#include "core/data/SeasonLength.h"

namespace rzk {

namespace {

// Computes the figures of one season and turns them into the texts of a dialog. ForEachPairing is
// the common walk over the counted pairings; ComputeSeasonFigures gathers totals and record games
// from it in a single pass, and ResultsOutstanding uses it to look for missing results.
// ShowGeneralStatistics then formats each figure under its control number, through RoundedRatio
// where it is a quotient, and puts a run of dashes where there is nothing to show. Nothing is
// cached between calls except the fixed label table.
const std::string kShortDashes(11, '-');
const std::string kNameDashes(19, '-');
const std::string kGoalDashes(7, '-');
const std::string kSpectatorDashes(20, '-');

RecordGame Game(const LeagueTable& table, const MatchEntry& entry) {
    return {TeamNameById(table.teams, entry.homeTeam), TeamNameById(table.teams, entry.guestTeam),
            entry.homeGoals, entry.guestGoals, entry.spectators};
}

// Only a game whose two teams are known is shown.
bool Shown(const std::optional<RecordGame>& game) {
    return game && !game->home.empty() && !game->guest.empty();
}

// Every pairing with the result the league counts for it; none that a
// withdrawal takes out of the season.
template <class F>
void ForEachPairing(const LeagueTable& table, F f) {
    MatchDayList scratch;
    for (int d = 1; d <= kMaxDays; ++d) {
        // The counted list is read for the result and the stored day for the withdrawal check,
        // both with index j, so the two lists must keep the same order and length.
        const MatchDayList& counted = CountedDay(table, d, scratch);
        for (std::size_t j = 0; j < counted.size(); ++j)
            if (!OutOfSeason(table.competition, d, table.day(d)[j])) f(counted[j]);
    }
}

}  // namespace

std::string RoundedRatio(std::int64_t num, std::int64_t den, int width) {
    // Nearest number of hundredths, a half going away from zero; the sign is
    // put in front, as integer division of a negative value truncates.
    const bool negative = (num < 0) != (den < 0) && num != 0;
    const std::int64_t n = num < 0 ? -num : num;
    const std::int64_t d = den < 0 ? -den : den;
    // Adding half the divisor before dividing rounds to nearest: n/d in hundredths plus one half,
    // with everything doubled to stay in integers. For 1/8 this is (200 + 8) / 16 = 13, read as
    // 0.13; for 1/3 it is 203 / 6 = 33. The product 200 * n must fit in 64 bits.
    const std::int64_t hundredths = (200 * n + d) / (2 * d);
    const std::int64_t cents = hundredths % 100;
    // Appended piece by piece: GCC 12 at -O3 warns falsely on "-" + string.
    std::string text;
    // A negative value that rounds to zero loses its sign: -1/1000 gives 0.00, not -0.00.
    if (negative && hundredths != 0) text += '-';
    text += std::to_string(hundredths / 100);
    text += cents < 10 ? ".0" : ".";
    text += std::to_string(cents);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

bool ResultsOutstanding(const LeagueTable& table) {
    bool outstanding = false;
    // The walk cannot stop early, so the answer is accumulated over all pairings. A pairing with
    // just one of its goal counts at -1 does not count as outstanding.
    ForEachPairing(table, [&](const MatchEntry& e) {
        outstanding = outstanding || (e.homeGoals == -1 && e.guestGoals == -1);
    });
    return outstanding;
}

bool DaysUnplanned(const LeagueTable& table) {
    const int days = SeasonDays(table);
    for (int d = 1; d <= days; ++d)
        if (table.day(d).empty()) return true;
    return false;
}

// One pass fills every counter, so the figures belong to the same set of pairings. Goals, the top
// scoring game and tips depend on a result; spectators and cards are counted with or without one.
SeasonFigures ComputeSeasonFigures(const LeagueTable& table) {
    SeasonFigures f;
    f.seasonGames = SeasonGames(table);
    ForEachPairing(table, [&](const MatchEntry& e) {
        ++f.planned;
        if (e.hasResult()) {
            ++f.played;
            const int sum = e.homeGoals + e.guestGoals;
            f.goals += sum;
            // Strictly larger: on equal sums the earlier game stays.
            if (!f.topScoring || sum > f.topScoring->homeGoals + f.topScoring->guestGoals)
                f.topScoring = Game(table, e);
            // A tip on a game not played yet is neither hit nor miss.
            if (e.homeTip != -1 && e.guestTip != -1) {
                ++f.tippedPlayed;
                if (e.homeGoals == e.homeTip && e.guestGoals == e.guestTip) ++f.hits;
            }
        }
        // -1 means not entered and must stay out of the sum, while an entered 0 counts as a game
        // and lowers the average.
        if (e.spectators != -1) {
            ++f.spectatorGames;
            f.spectators += e.spectators;
            if (!f.bestAttended || e.spectators > f.bestAttended->spectators) f.bestAttended = Game(table, e);
        }
        for (const MatchSide* side : {&e.homeSide, &e.guestSide})
            for (std::uint8_t card : side->cautions) {
                // Each comparison adds 0 or 1, so a slot raises at most one counter: code 3 counts
                // as yellow-red and not also as yellow and red. Codes above 3 count nowhere.
                f.yellow += card == 1;
                f.red += card == 2;
                f.yellowRed += card == 3;
            }
    });
    return f;
}

const std::string& GeneralStatisticsShown::text(int control) const {
    // Static, so that the returned reference stays valid after the call when no field matches.
    static const std::string none;
    for (const Field& field : fields)
        if (field.control == control) return field.text;
    return none;
}

GeneralStatisticsShown ShowGeneralStatistics(const LeagueTable& table) {
    const SeasonFigures f = ComputeSeasonFigures(table);
    GeneralStatisticsShown shown;
    auto add = [&](int control, std::string text) { shown.fields.push_back({control, std::move(text)}); };
    const bool played = f.played > 0;

    add(11, played ? std::to_string(f.goals) : kShortDashes);
    // The share is of the whole season, not of the games planned so far: 153 of 306 games give
    // 50.00. The middle test keeps a zero divisor away from RoundedRatio.
    add(12, !played             ? kShortDashes
            : f.seasonGames > 0 ? RoundedRatio(100 * f.played, f.seasonGames, 5)
                                : RoundedRatio(0, 1, 5));
    add(13, played ? RoundedRatio(f.goals, f.played, 5) : kShortDashes);
    // Hits are measured against played games that had a tip, so untipped games do not lower the
    // percentage.
    add(14, f.tippedPlayed > 0 ? RoundedRatio(100 * f.hits, f.tippedPlayed, 5) : kShortDashes);

    // One flag governs all four fields, so a record game with an unknown team shows dashes for its
    // goals as well as its names.
    const bool top = Shown(f.topScoring);
    add(15, top ? f.topScoring->home : kNameDashes);
    add(16, top ? f.topScoring->guest : kNameDashes);
    add(17, top ? std::to_string(f.topScoring->homeGoals) : kGoalDashes);
    add(18, top ? std::to_string(f.topScoring->guestGoals) : kGoalDashes);

    const bool watched = f.spectatorGames > 0;
    add(19, watched ? std::to_string(f.spectators) : kSpectatorDashes);
    add(20, watched ? RoundedRatio(f.spectators, f.spectatorGames, 10) : kSpectatorDashes);
    const bool best = Shown(f.bestAttended);
    add(21, best ? std::to_string(f.bestAttended->spectators) : kSpectatorDashes);
    add(22, best ? f.bestAttended->home : kSpectatorDashes);
    add(23, best ? f.bestAttended->guest : kSpectatorDashes);

    shown.resultsOutstanding = ResultsOutstanding(table);
    shown.resultsComplete = !shown.resultsOutstanding;
    // Finished needs every match day planned and no result missing. daysOutstanding is its plain
    // negation, so it is also set when all days are planned and only results are missing.
    shown.seasonFinished = !DaysUnplanned(table) && !shown.resultsOutstanding;
    shown.daysOutstanding = !shown.seasonFinished;

    const bool cards = f.planned > 0 && played;
    add(39, cards ? std::to_string(f.yellow) : kShortDashes);
    add(40, cards ? std::to_string(f.red) : kShortDashes);
    add(41, cards ? std::to_string(f.yellowRed) : kShortDashes);
    // Only code 1 cards are divided here; yellow-red ones have their own field and are left out of
    // this average.
    add(42, cards ? RoundedRatio(f.yellow, f.played, 7) : kShortDashes);

    const bool teams = !table.teams.empty();
    // These fields depend on teams, not on played games, so before the first result they show 0
    // and the full number of games instead of dashes.
    add(43, teams ? std::to_string(f.played) : kShortDashes);
    add(44, teams ? std::to_string(f.seasonGames - f.played) : kShortDashes);
    // One team plays no game at all: 0.00 rather than 0 / 0.
    add(45, !teams              ? kShortDashes
            : f.seasonGames > 0 ? RoundedRatio(100 * f.played, f.seasonGames, 5)
                                : RoundedRatio(0, 1, 5));
    return shown;
}

const std::vector<GeneralLabel>& GeneralLabels() {
    // Built once and kept for the life of the program, which is what lets GeneralLabelOf hand out
    // pointers into it.
    static const std::vector<GeneralLabel> labels{
        {31, "Tabellenstatus", "Ergebniseintragungen stehen noch aus"},
        {32, "Tabellenstatus", "Ergebnisse bisher vollständig eingetragen"},
        {33, "Tabellenstatus", "Noch ausstehende Spieltage in der Saison"},
        {34, "Tabellenstatus", "Saison abgeschlossen"},
        {11, "Tore", "Tore insgesamt"},
        {12, "Tore", "% absolvierter Spiele"},
        {13, "Tore", "Tore pro Spiel"},
        {14, "Tore", "% richtig getippter Spiele", "Richtig getippte Spiele (%)"},
        {15, "Tore", "Meiste Tore in einem Spiel", "Torreichstes Spiel"},
        {39, "Verwarnungen", "Gelbe Karten insgesamt"},
        {40, "Verwarnungen", "Rote Karten insgesamt"},
        {41, "Verwarnungen", "Gelb-Rote Karten insgesamt"},
        {42, "Verwarnungen", "Gelbe Karten pro Spiel"},
        {19, "Zuschauer", "Zuschauer insgesamt"},
        {20, "Zuschauer", "Zuschauer pro Spiel"},
        {21, "Zuschauer", "Max. Zuschauerzahl pro Spiel", "Höchste Zuschauerzahl"},
        {43, "Spiele", "Absolvierte Spiele"},
        {44, "Spiele", "Verbleibende Spiele"},
        {45, "Spiele", "% absolvierter Spiele", "Absolvierte Spiele (%)"},
    };
    return labels;
}

const GeneralLabel* GeneralLabelOf(int control) {
    for (const GeneralLabel& label : GeneralLabels())
        if (label.control == control) return &label;
    return nullptr;
}

}  // namespace rzk
