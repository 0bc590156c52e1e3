// SPDX-License-Identifier: GPL-3.0-or-later
// Every read-only view computed on the largest possible season (40 teams, 78
// days of 20 pairings with all 20 goal slots filled, 40 squads of 30 players)
// beside loading that season from its file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/views/ViewRegistry.h"
#include "core/data/Lookups.h"
#include "core/data/SeasonFixtures.h"
#include "core/data/TableFile.h"

namespace {

namespace fs = std::filesystem;

// All twenty goals of every pairing, alternating home and guest, each with a
// scorer (every fifth an own goal) and a minute.
rzk::LeagueTable LargestSeason() {
    // The arguments are teams, days, pairings per day and squad size.
    rzk::LeagueTable season = rzk::test::MakeSeason(40, 78, 20, 30, true);
    for (rzk::MatchDayList& day : season.days)
        for (rzk::MatchEntry& m : day) {
            // The score after each goal: k = 0 gives 1:0, k = 1 gives 1:1, and with twenty goals k
            // = 19 ends at 10:10.
            int h = 0;
            int g = 0;
            for (int k = 0; k < rzk::kMaxGoals; ++k) {
                (k % 2 == 0 ? h : g) += 1;
                const auto i = static_cast<std::size_t>(k);
                m.runningHome[i] = static_cast<std::int16_t>(h);
                m.runningGuest[i] = static_cast<std::int16_t>(g);
                // Ids start at 1, and the remainder keeps them at or below kMaxPlayers; the step
                // of 7 spreads the goals over the squad.
                m.scorer[i] = static_cast<std::int16_t>(1 + (k * 7) % rzk::kMaxPlayers);
                // Own goals fall on k = 4, 9, 14 and 19, so both sides get some.
                m.ownGoal[i] = k % 5 == 4 ? 1 : 0;
                // Minutes rise with the goals, from 1 at k = 0 to 77 at k = 19.
                m.minute[i] = static_cast<std::int16_t>(1 + (k * 4) % 90);
            }
            // The result is the last running score, so the two agree.
            m.homeGoals = static_cast<std::int16_t>(h);
            m.guestGoals = static_cast<std::int16_t>(g);
        }
    return season;
}

// The members are initialised in the order they are declared: `file` is built from `dir`, and the
// constructor then writes `season` to it. The process id in the folder name keeps two runs at the
// same time apart.
struct Fixture {
    rzk::LeagueTable season = LargestSeason();
    fs::path dir = fs::temp_directory_path() / ("rzk-views-bench-" + std::to_string(::getpid()));
    fs::path file = dir / "gross.tab";

    Fixture() {
        fs::create_directories(dir);
        if (!rzk::SaveTableFile(file, season)) throw std::runtime_error("cannot write " + file.string());
    }
    ~Fixture() { fs::remove_all(dir); }
};

// Built at the first call and kept until the program ends, so the benchmarks share one season and
// one file. A benchmark that changed the season would change what the later ones measure.
Fixture& Data() {
    static Fixture fixture;
    return fixture;
}

void BM_LoadLargestSeason(benchmark::State& state) {
    for (auto _ : state) {
        auto season = rzk::LoadTableFile(Data().file);
        if (!season) state.SkipWithError("load failed");
        // Keeps the compiler from dropping a result that nothing else uses.
        benchmark::DoNotOptimize(season);
    }
}

// The view by name with its arguments, as the command line would call it.
void RunView(benchmark::State& state, const std::string& name, rzk::ViewArgs args) {
    // Looked up once before the loop, so the time is that of the view alone.
    const rzk::ViewEntry& entry = *rzk::FindView(name);
    for (auto _ : state) benchmark::DoNotOptimize(entry.view(Data().season, args));
}

// The view takes team names, not ids, so the names are looked up from the pairing. The text "78"
// has to name the same day as kMaxDays.
rzk::ViewArgs LastPairingOfLastDay() {
    const rzk::MatchEntry& m = Data().season.day(rzk::kMaxDays).back();
    return {{"78", rzk::TeamNameById(Data().season.teams, m.homeTeam),
             rzk::TeamNameById(Data().season.teams, m.guestTeam)},
            {{"--pairing", std::to_string(rzk::kMaxPairings)}}};
}

void BM_ViewScorersSeason(benchmark::State& state) { RunView(state, "scorers-season", {}); }
void BM_ViewScorersDay(benchmark::State& state) { RunView(state, "scorers-day", {{"78"}, {}}); }
// The arguments are built before RunView starts its loop and so are not timed.
void BM_ViewScorersMatch(benchmark::State& state) { RunView(state, "scorers-match", LastPairingOfLastDay()); }
void BM_ViewGoalChart(benchmark::State& state) { RunView(state, "goal-chart", {}); }
void BM_ViewSpectatorChart(benchmark::State& state) { RunView(state, "spectator-chart", {}); }
void BM_ViewMatchDay(benchmark::State& state) { RunView(state, "matchday", {{"78"}, {}}); }

BENCHMARK(BM_LoadLargestSeason)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewScorersSeason)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewScorersDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewScorersMatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewGoalChart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewSpectatorChart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewMatchDay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
