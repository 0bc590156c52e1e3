// Generating the plan of 40 teams (78 days) and the table after every day of
// the largest season, beside loading that season from its file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/data/SeasonFixtures.h"
#include "core/data/TableFile.h"
#include "core/season/GenerateSchedule.h"
#include "core/season/SeasonAnalysis.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
    rzk::LeagueTable season = rzk::test::MakeSeason(40, 78, 20, 30, true);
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

BENCHMARK(BM_LoadLargestSeason)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoundRobin40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateSchedule40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StandingsAfterEveryDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlacesByDay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
