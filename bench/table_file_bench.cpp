// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving the largest possible season (40 teams, 78 days of 20
// pairings, 40 squads of 30 players, names with umlauts) beside plain reading
// and writing of the same bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/data/SeasonFixtures.h"
#include "core/data/TableFile.h"

namespace {

namespace fs = std::filesystem;

// Times loading, saving, decoding and encoding one generated season against raw reads and writes
// of the same encoded bytes, so the gap between the figures is the cost of the format itself. One
// fixture, reached through Data(), holds the season, its encoding and a directory named after the
// process id. Its constructor writes the file that both reading benchmarks open, while saving and
// plain writing go to files of their own and leave that input unchanged. The decode and encode
// runs work on memory alone.
struct Fixture {
    rzk::LeagueTable season = rzk::test::MakeSeason(40, 78, 20, 30, true);
    // Members are initialised in declaration order: the encoding needs the season above it, and
    // the three file paths need dir.
    std::vector<std::uint8_t> bytes = rzk::EncodeTable(season);
    fs::path dir = fs::temp_directory_path() / ("rzk-bench-" + std::to_string(::getpid()));
    fs::path loadFile = dir / "gross.tab";
    fs::path saveFile = dir / "gespeichert.tab";
    fs::path plainFile = dir / "roh.tab";

    Fixture() {
        fs::create_directories(dir);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a benchmark can open it.
        std::ofstream(loadFile, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~Fixture() { fs::remove_all(dir); }
};

Fixture& Data() {
    // Built on the first call and kept until the program ends, so any selection of benchmarks
    // finds its files ready and the destructor then removes the directory.
    static Fixture fixture;
    return fixture;
}

void BM_LoadTableFile(benchmark::State& state) {
    for (auto _ : state) {
        auto season = rzk::LoadTableFile(Data().loadFile);
        if (!season) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(season);
    }
    // Iterations times the encoded size; the raw read and write runs use the same count, so their
    // rates compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Data().bytes.size()));
}

void BM_PlainRead(benchmark::State& state) {
    for (auto _ : state) {
        // Opening at the end makes tellg() return the file size for the buffer; without the seek
        // back to 0 the read would deliver nothing.
        std::ifstream in(Data().loadFile, std::ios::binary | std::ios::ate);
        std::vector<char> buffer(static_cast<std::size_t>(in.tellg()));
        in.seekg(0);
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        benchmark::DoNotOptimize(buffer);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Data().bytes.size()));
}

void BM_SaveTableFile(benchmark::State& state) {
    for (auto _ : state) {
        if (!rzk::SaveTableFile(Data().saveFile, Data().season)) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Data().bytes.size()));
}

void BM_PlainWrite(benchmark::State& state) {
    for (auto _ : state) {
        // The stream closes at the end of each pass, so opening, truncating and closing are timed
        // too, but no flush to the disk is requested.
        std::ofstream out(Data().plainFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(Data().bytes.data()),
                  static_cast<std::streamsize>(Data().bytes.size()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Data().bytes.size()));
}

// The same bytes written the way a save must write them to survive a crash:
// into a new file, flushed to the disk, renamed over the old one.
void BM_PlainWriteSynced(benchmark::State& state) {
    // A sibling in the same directory keeps the rename within one file system, where it replaces
    // the target in a single step.
    const fs::path temp = Data().plainFile.string() + ".neu";
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const auto n = ::write(fd, Data().bytes.data(), Data().bytes.size());
        benchmark::DoNotOptimize(n);
        ::fsync(fd);
        ::close(fd);
        // Renaming comes after fsync, so the final name never points to contents that are not yet
        // flushed. It also takes the temporary name away, so the next pass creates the file anew.
        fs::rename(temp, Data().plainFile);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Data().bytes.size()));
}

// Without the file system: decoding and encoding alone.
void BM_Decode(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rzk::DecodeTable(Data().bytes));
}

// The same season with everything the extension block can hold in every
// pairing: loading it should cost at most 1.5 times loading the records alone.
const std::vector<std::uint8_t>& FullBlockBytes() {
    static const std::vector<std::uint8_t> bytes = [] {
        // Works on a copy, because the other benchmarks share the fixture's season.
        rzk::LeagueTable t = Data().season;
        t.extension.substitutions = rzk::kSubstitutions;
        t.extension.benchSize = rzk::kBenchSlots;
        for (rzk::MatchDayList& day : t.days) {
            for (rzk::MatchEntry& m : day) {
                m.kickoff = *rzk::ReadKickoff("22.8.2026 15:30");
                // A minute of -1 marks a goal slot that gets no added time.
                for (std::size_t g = 0; g < rzk::kMaxGoals; ++g)
                    if (m.minute[g] != -1) m.added[g] = 2;
                for (rzk::MatchSide* side : {&m.homeSide, &m.guestSide}) {
                    for (std::size_t s = 0; s < rzk::kSubstitutions; ++s) {
                        // Slot 0 takes player 1 off for player 12 in minute 60, slot 1 player 2
                        // for player 13 in minute 61.
                        side->playersOff[s] = static_cast<std::int16_t>(s + 1);
                        side->playersOn[s] = static_cast<std::int16_t>(12 + s);
                        side->substitutionMinute[s] = static_cast<std::int16_t>(60 + s);
                        // The offset skips the lineup's own entries, so the cautions land on those
                        // behind them.
                        side->cautions[rzk::kLineupSlots + s] = 1;
                    }
                    for (std::size_t b = 0; b < rzk::kBenchSlots; ++b) {
                        // Uses the same numbering from 12 as playersOn, so substitute s is also
                        // bench entry s.
                        side->bench[b] = static_cast<std::int16_t>(12 + b);
                        side->benchShirts[b] = static_cast<std::int16_t>(40 + b);
                    }
                }
            }
        }
        return rzk::EncodeTable(t);
    }();
    return bytes;
}

void BM_DecodeFullBlock(benchmark::State& state) {
    // Fetched before the loop, so building and encoding the filled season is not timed.
    const auto& bytes = FullBlockBytes();
    for (auto _ : state) benchmark::DoNotOptimize(rzk::DecodeTable(bytes));
    state.counters["Bytes"] = static_cast<double>(bytes.size());
}

void BM_Encode(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rzk::EncodeTable(Data().season));
}

BENCHMARK(BM_LoadTableFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveTableFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWriteSynced)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeFullBlock)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Encode)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
