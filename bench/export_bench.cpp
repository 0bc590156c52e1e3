// SPDX-License-Identifier: GPL-3.0-or-later
// Exporting the largest possible season: the standings to HTML and PDF and
// the whole static site, beside loading that season from its file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <filesystem>
#include <fstream>

#include "core/views/Export.h"
#include "core/data/SeasonFixtures.h"
#include "core/data/TableFile.h"
#include "paint/PrintDocument.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
    rzk::LeagueTable season = rzk::test::MakeSeason(40, 78, 20, 30, true);
    std::vector<rzk::ExportItem> standings = rzk::ExportItems(season, "standings");
    fs::path file = fs::temp_directory_path() / ("rzk-export-bench-" + std::to_string(::getpid()) + ".tab");

    Fixture() { rzk::SaveTableFile(file, season); }
    ~Fixture() { fs::remove(file); }
};

Fixture& Data() {
    static Fixture fixture;
    return fixture;
}

void BM_LoadLargestSeason(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rzk::LoadTableFile(Data().file));
}
BENCHMARK(BM_LoadLargestSeason)->Unit(benchmark::kMillisecond);

void BM_StandingsToHtml(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rzk::ExportHtml(Data().season, Data().standings));
}
BENCHMARK(BM_StandingsToHtml)->Unit(benchmark::kMillisecond);

// The whole static site: every view, every played day (goal: under 20 times
// the loading).
void BM_WholeSite(benchmark::State& state) {
    for (auto _ : state) {
        const rzk::LeagueTable season = *rzk::LoadTableFile(Data().file);
        benchmark::DoNotOptimize(rzk::ExportSite(season, rzk::ExportItems(season, "all")));
    }
}
BENCHMARK(BM_WholeSite)->Unit(benchmark::kMillisecond);

void BM_StandingsToPdf(benchmark::State& state) {
    std::string pdf, error;
    for (auto _ : state) {
        rzk::RenderPdf(Data().season, Data().standings, pdf, error);
        benchmark::DoNotOptimize(pdf);
    }
}
BENCHMARK(BM_StandingsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // One application for all runs, as the export call makes one for itself.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
