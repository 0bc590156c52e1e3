// SPDX-License-Identifier: GPL-3.0-or-later
// `import --from football-json` of the largest real league size (24 teams,
// 46 days, every match with kick-off and result) beside `show --json` of the
// season it gives; import must stay within five times the show. The real
// Premier League season is measured too when its file is there.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "cli/SeasonJson.h"
#include "core/data/TableFile.h"
#include "core/imports/FootballJson.h"
#include "core/imports/ImportSeason.h"
#include "core/season/GenerateSchedule.h"

namespace {

const rzk::Date kToday{1, 6, 2025};

std::string Generated() {
    nlohmann::json matches = nlohmann::json::array();
    const rzk::Fixture days = rzk::RoundRobin(24, true);
    rzk::SeededRandom random(7);
    for (std::size_t d = 0; d < days.size(); ++d)
        for (const auto& [home, guest] : days[d])
            matches.push_back(
                {{"round", "Matchday " + std::to_string(d + 1)},
                 {"date", "2024-" + std::string(d < 20 ? "09-" : "10-") + std::to_string(10 + d % 18)},
                 {"time", "15:30"},
                 {"team1", "Verein Nummer " + std::to_string(home + 1)},
                 {"team2", "Verein Nummer " + std::to_string(guest + 1)},
                 {"score", {{"ft", {random.below(5), random.below(4)}}}}});
    return nlohmann::json{{"name", "Liga 2024/25"}, {"matches", matches}}.dump(2);
}

std::string Source(int which) {
    if (which == 0) return Generated();
    std::ifstream in("/work/shared/data/openfootball/2024-25_en.1.json", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the call does between reading the file and writing the table file.
std::vector<std::uint8_t> Import(const std::string& text) {
    std::string problem;
    const auto json = rzk::cli::ParseJsonInput(text, "bench.json", problem);
    const rzk::ImportedSeason season =
        rzk::SeasonFromFixtures(rzk::FootballJsonFixtures(*json), rzk::ImportSettings{}, kToday);
    return rzk::EncodeTable(season.table);
}

void BM_ImportFootballJson(benchmark::State& state) {
    const std::string text = Source(static_cast<int>(state.range(0)));
    if (text.empty()) {
        state.SkipWithError("no such file");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Import(text));
}

// The reference: `show --json` of the imported season, from its file's bytes.
void BM_ShowJsonOfImported(benchmark::State& state) {
    const std::string text = Source(static_cast<int>(state.range(0)));
    if (text.empty()) {
        state.SkipWithError("no such file");
        return;
    }
    const std::vector<std::uint8_t> file = Import(text);
    for (auto _ : state) {
        std::ostringstream out;
        rzk::cli::WriteSeasonJson(*rzk::DecodeTable(file), out);
        benchmark::DoNotOptimize(out);
    }
}

}  // namespace

// 0: 24 teams and 46 days, generated; 1: the real Premier League season.
BENCHMARK(BM_ImportFootballJson)->Arg(0)->Arg(1);
BENCHMARK(BM_ShowJsonOfImported)->Arg(0)->Arg(1);
BENCHMARK_MAIN();
