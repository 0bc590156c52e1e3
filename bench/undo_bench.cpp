// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo on the largest possible season: 100 steps of result entry,
// undone and redone, beside decoding the season 100 times (what restoring
// from whole encoded copies would cost). The memory the 100 steps hold is
// reported as the growth of the peak resident size while they are recorded.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <memory>
#include <stdexcept>

#include "core/data/SeasonFixtures.h"
#include "core/data/TableFile.h"
#include "core/season/EnterResults.h"
#include "gui/shell/UndoHistory.h"

namespace {

constexpr int kSteps = 100;
const rzk::Date kToday{1, 1, 2027};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

struct Recorded {
    rzk::Document doc;
    std::unique_ptr<rzk::UndoHistory> history;
    double growthMegabytes = 0;

    Recorded() {
        doc.season = rzk::test::MakeSeason(40, 78, 20, 30, true);
        history = std::make_unique<rzk::UndoHistory>(doc);
        history->start(true);
        const double before = PeakMegabytes();
        for (int i = 0; i < kSteps; ++i) {
            const int day = 1 + i % rzk::kMaxDays;
            rzk::EnterResultsInput input{day, {}};
            for (std::size_t k = 0; k < doc.season->day(day).size(); ++k)
                input.results.push_back({std::to_string((i + k) % 5), std::to_string((i * 3 + k) % 4)});
            if (!rzk::EnterResults(doc, input, kToday).ok()) throw std::runtime_error("refused");
        }
        growthMegabytes = PeakMegabytes() - before;
    }
};

Recorded& Steps() {
    static Recorded recorded;
    return recorded;
}

void BM_Undo100AndRedo100(benchmark::State& state) {
    Recorded& r = Steps();
    QUndoStack& stack = r.history->stack();
    for (auto _ : state) {
        for (int i = 0; i < kSteps; ++i) stack.undo();
        for (int i = 0; i < kSteps; ++i) stack.redo();
        benchmark::DoNotOptimize(r.doc.season->teams.data());
    }
    state.counters["steps"] = stack.count();
    state.counters["peak_growth_MB"] = r.growthMegabytes;
    state.counters["encoded_season_KB"] =
        static_cast<double>(rzk::EncodeTable(*r.doc.season).size()) / 1024.0;
}

void BM_Decode200Seasons(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = rzk::EncodeTable(*Steps().doc.season);
    for (auto _ : state) {
        for (int i = 0; i < 2 * kSteps; ++i) {
            auto season = rzk::DecodeTable(bytes);
            benchmark::DoNotOptimize(season);
        }
    }
}

BENCHMARK(BM_Undo100AndRedo100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode200Seasons)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
