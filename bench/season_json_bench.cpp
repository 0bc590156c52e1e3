// SPDX-License-Identifier: GPL-3.0-or-later
// `show --json` of the largest possible season (40 teams, 78 days of 20
// pairings, 40 squads of 30 players) beside loading it, `import` of its JSON,
// import of one object with ever more keys, which must grow linearly (the
// BigO line must read N), and an operations file just under the 64 MB cap
// that is one endless list, which must be refused about as fast as the
// largest season is read.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/Ops.h"
#include "cli/SeasonJson.h"
#include "core/data/SeasonFixtures.h"
#include "core/data/TableFile.h"

namespace {

const rzk::LeagueTable& Largest() {
    static const rzk::LeagueTable season = rzk::test::MakeSeason(40, 78, 20, 30, true);
    return season;
}

std::string ShowJson(const rzk::LeagueTable& table) {
    std::ostringstream out;
    rzk::cli::WriteSeasonJson(table, out);
    return std::move(out).str();
}

const std::string& LargestJson() {
    static const std::string text = ShowJson(Largest());
    return text;
}

const std::vector<std::uint8_t>& LargestFile() {
    static const std::vector<std::uint8_t> bytes = rzk::EncodeTable(Largest());
    return bytes;
}

// What `import` does between reading the file and writing the table file.
rzk::LeagueTable Import(const std::string& text) {
    std::string problem;
    const auto json = rzk::cli::ParseJsonInput(text, "bench.json", problem);
    return rzk::cli::SeasonFromJson(*json);
}

// The reference: what `show` does before it writes anything.
void BM_LoadLargest(benchmark::State& state) {
    for (auto _ : state) {
        auto table = rzk::DecodeTable(LargestFile());
        benchmark::DoNotOptimize(table);
    }
}

// Standard output redirected to a file or pipe: bytes handed on, not kept.
class CountingBuffer : public std::streambuf {
public:
    std::size_t bytes = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        bytes += static_cast<std::size_t>(n);
        return n;
    }
    int overflow(int c) override {
        ++bytes;
        return c;
    }
};

void BM_ShowJson(benchmark::State& state) {
    for (auto _ : state) {
        CountingBuffer buffer;
        std::ostream out(&buffer);
        rzk::cli::WriteSeasonJson(Largest(), out);
        benchmark::DoNotOptimize(buffer.bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * LargestJson().size()));
}

void BM_ImportJson(benchmark::State& state) {
    for (auto _ : state) {
        rzk::LeagueTable table = Import(LargestJson());
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * LargestJson().size()));
}

void BM_ImportManyKeys(benchmark::State& state) {
    nlohmann::json season = rzk::cli::SeasonToJson(rzk::test::MakeSeason(4, 1, 2, 3));
    for (std::int64_t k = 0; k < state.range(0); ++k) season[std::string("x").append(std::to_string(k))] = k;
    const std::string text = season.dump();
    for (auto _ : state) {
        rzk::LeagueTable table = Import(text);
        benchmark::DoNotOptimize(table);
    }
    state.SetComplexityN(state.range(0));
}

// `[{"op": "spectators", "day": 1, "spectators": [E E E ... 1]}]` filled with
// the entry E up to the size cap: 33 million numbers, 16 million texts or
// 13 million nulls.
const std::string& NearCapOps(int kind) {
    static std::string texts[3];
    std::string& text = texts[kind];
    if (text.empty()) {
        const std::string entry = kind == 0 ? "1," : kind == 1 ? "\"1\"," : "null,";
        text = R"([{"op": "spectators", "day": 1, "spectators": [)";
        text.reserve(rzk::cli::kMaxJsonBytes);
        while (text.size() + entry.size() + 4 <= rzk::cli::kMaxJsonBytes) text += entry;
        text += "1]}]";
    }
    return text;
}

// What `apply --ops` does with the file: parse it, and run its operation if
// it is read at all.
void BM_ApplyOpsNearTheCap(benchmark::State& state) {
    const std::string& text = NearCapOps(static_cast<int>(state.range(0)));
    rzk::Document doc;
    doc.season = rzk::test::MakeSeason(4, 1, 2, 3);
    for (auto _ : state) {
        std::string problem;
        const auto json = rzk::cli::ParseJsonInput(text, "ops.json", problem);
        if (json) {
            try {
                benchmark::DoNotOptimize(rzk::cli::SpectatorsOp(doc, (*json)[0], rzk::Date{16, 12, 2026}));
            } catch (const rzk::cli::OpUsageError&) {
            }
        }
        benchmark::DoNotOptimize(problem);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_LoadLargest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyOpsNearTheCap)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportManyKeys)
    ->RangeMultiplier(2)
    ->Range(25000, 200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
