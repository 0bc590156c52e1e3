// SPDX-License-Identifier: GPL-3.0-or-later
// Generating the plan of 40 teams (78 days), the table after every day of the
// largest season and ranking it by the direct comparison first or by an order
// of every criterion, beside loading that season from its file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/data/Ranking.h"
#include "core/data/SeasonFixtures.h"
#include "core/data/Standings.h"
#include "core/data/TableFile.h"
#include "core/season/GenerateSchedule.h"
#include "core/season/SeasonAnalysis.h"

namespace {

namespace fs = std::filesystem;

// The largest season with every team meeting every other at home and away,
// `goals` giving each result, ranked by the direct comparison first.
template <class Goals>
rzk::LeagueTable PlayedRoundRobin(Goals goals) {
    rzk::LeagueTable season = rzk::test::MakeSeason(40, 0, 0, 30, true);
    season.header.pointRule = rzk::PointRule::ThreePoints;
    season.header.tieBreak = rzk::TieBreak::HeadToHead;
    for (rzk::TeamEntry& team : season.teams) team = rzk::test::MakeTeam(team.id, team.name);
    const rzk::Fixture plan = rzk::RoundRobin(40, true);
    for (std::size_t d = 0; d < plan.size(); ++d) {
        for (const auto& [home, guest] : plan[d]) {
            const auto [h, g] = goals(static_cast<int>(d), home, guest);
            season.days[d].push_back(rzk::test::MakePairing(home, guest, h, g));
        }
        rzk::ApplyResults(season.teams, season.days[d], season.header.pointRule);
    }
    return season;
}

struct Fixture {
    rzk::LeagueTable season = rzk::test::MakeSeason(40, 78, 20, 30, true);
    // Small scores: many teams level on points, so the comparison has work.
    rzk::LeagueTable mixed = PlayedRoundRobin([](int d, int h, int g) {
        return std::pair{(d + h) % 3, (h * g + d) % 3};
    });
    // Every game 1:1: all 40 level on everything; the comparison separates nobody.
    rzk::LeagueTable draws = PlayedRoundRobin([](int, int, int) { return std::pair{1, 1}; });
    fs::path dir = fs::temp_directory_path() / ("rzk-analysis-bench-" + std::to_string(::getpid()));
    fs::path file = dir / "gross.tab";
    rzk::Document empty;

    Fixture() {
        fs::create_directories(dir);
        const std::vector<std::uint8_t> bytes = rzk::EncodeTable(season);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        rzk::LeagueTable teamsOnly;
        teamsOnly.teams = season.teams;
        empty.season = std::move(teamsOnly);
    }
    ~Fixture() { fs::remove_all(dir); }
};

Fixture& Data() {
    static Fixture fixture;
    return fixture;
}

void BM_LoadLargestSeason(benchmark::State& state) {
    for (auto _ : state) {
        auto season = rzk::LoadTableFile(Data().file);
        if (!season) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(season);
    }
}

// The circle method alone, and the whole season written through the planning checks.
void BM_RoundRobin40(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rzk::RoundRobin(40, true));
}

void BM_GenerateSchedule40(benchmark::State& state) {
    for (auto _ : state) {
        rzk::Document doc = Data().empty;
        const rzk::Outcome outcome =
            rzk::GenerateSchedule(doc, {{}, 17, true}, [](const rzk::Notice&) { return true; }, {1, 8, 2026});
        if (!outcome.ok()) state.SkipWithError("plan refused");
        benchmark::DoNotOptimize(doc);
    }
}

// What "Tabelle nach Spieltag" computes, for every one of the 78 days.
void BM_StandingsAfterEveryDay(benchmark::State& state) {
    for (auto _ : state)
        for (int day = 1; day <= rzk::kMaxDays; ++day)
            benchmark::DoNotOptimize(rzk::StandingsAfter(Data().season, day));
}

// The place curve's one replay over the whole season.
void BM_PlacesByDay(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rzk::PlacesByDay(Data().season, rzk::kMaxDays));
}

// Sorting and numbering the 40 teams after all 78 days under the direct comparison.
void Rank(benchmark::State& state, const rzk::LeagueTable& season) {
    for (auto _ : state) {
        rzk::TeamList teams = season.teams;
        rzk::RankStandings(teams, season.header.rules(), season.days);
        benchmark::DoNotOptimize(teams);
    }
}
void BM_RankHeadToHeadMixed(benchmark::State& state) { Rank(state, Data().mixed); }
void BM_RankHeadToHeadAllLevel(benchmark::State& state) { Rank(state, Data().draws); }

// The same under a league's own order of every criterion, head-to-head ones
// reapplied: it should cost at most twice the direct comparison first.
void RankComposed(benchmark::State& state, const rzk::LeagueTable& season) {
    using C = rzk::Criterion;
    const rzk::TieBreakOrder all{{C::Points, C::HeadToHeadPoints, C::HeadToHeadGoalDifference,
                                  C::HeadToHeadGoals, C::HeadToHeadAwayGoals, C::PointsPerGame,
                                  C::GoalDifference, C::Goals, C::Wins, C::AwayGoals, C::AwayWins},
                                 true};
    for (auto _ : state) {
        rzk::TeamList teams = season.teams;
        rzk::RankStandings(teams, season.header.pointRule, all, season.days);
        benchmark::DoNotOptimize(teams);
    }
}
void BM_RankComposedMixed(benchmark::State& state) { RankComposed(state, Data().mixed); }
void BM_RankComposedAllLevel(benchmark::State& state) { RankComposed(state, Data().draws); }

BENCHMARK(BM_LoadLargestSeason)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoundRobin40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateSchedule40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StandingsAfterEveryDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlacesByDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankHeadToHeadMixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankHeadToHeadAllLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankComposedMixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankComposedAllLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
