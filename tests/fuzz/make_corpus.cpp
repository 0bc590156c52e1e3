// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpora: a few small valid table files for the load fuzzer
// and, given JSON_DIR, their JSON for the JSON fuzzer.
// Usage: rzk_fuzz_corpus DIR [JSON_DIR]

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "cli/SeasonJson.h"
#include "core/data/SeasonFixtures.h"
#include "core/data/TableFile.h"

// Encodes a handful of made-up seasons and writes each as a file into the first directory, then
// writes four of them as JSON into the second directory if one is given. Both directories are
// created when they do not exist. The table files come first, and the JSON is written only when
// all of them succeeded. The exit code is 2 for a wrong argument count, 1 after a failed write and
// 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s DIR [JSON_DIR]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(out);
    };
    using rzk::test::MakeSeason;
    // Built apart from the others because one byte is changed after encoding, so the fuzzer also
    // starts from a damaged file.
    std::vector<std::uint8_t> shortTeams = rzk::EncodeTable(MakeSeason(4, 0, 0, 0));
    shortTeams[72] = 6;  // counts more teams than the file holds
    // The && chain stops at the first failed write and leaves the later files unwritten.
    const bool ok = write("empty.tab", rzk::EncodeTable(rzk::LeagueTable{})) &&
                    write("small.tab", rzk::EncodeTable(MakeSeason(4, 1, 2, 3, true))) &&
                    write("played.tab", rzk::EncodeTable(MakeSeason(6, 2, 3, 0))) &&
                    write("squads.tab", rzk::EncodeTable(MakeSeason(3, 0, 0, 5, true))) &&
                    write("short_teams.tab", shortTeams) &&
                    write("block.tab", rzk::EncodeTable(rzk::test::ModernSeason()));
    // With ok false this returns 1, whether or not a JSON directory was named.
    if (!ok || argc == 2) return ok ? 0 : 1;
    const std::filesystem::path jsonDir = argv[2];
    std::filesystem::create_directories(jsonDir);
    auto writeJson = [&](const char* name, const rzk::LeagueTable& table) {
        std::ofstream out(jsonDir / name, std::ios::binary);
        out << rzk::cli::FormatJson(rzk::cli::SeasonToJson(table));
        return static_cast<bool>(out);
    };
    return writeJson("empty.json", rzk::LeagueTable{}) &&
                   writeJson("small.json", MakeSeason(4, 1, 2, 3, true)) &&
                   writeJson("played.json", MakeSeason(6, 2, 3, 0)) &&
                   writeJson("block.json", rzk::test::ModernSeason())
               ? 0
               : 1;
}
