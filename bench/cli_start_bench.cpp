// SPDX-License-Identifier: GPL-3.0-or-later
// Starting rasenchronist-cli for one view beside starting a plain tool that
// reads the same file (cat): what a script pays per call. Wall time of the
// whole process, start to exit.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/SeasonFixtures.h"
#include "core/data/TableFile.h"

extern char** environ;

namespace {

const std::string& SeasonFile() {
    static const std::string path = [] {
        const std::filesystem::path file = std::filesystem::temp_directory_path() / "rzk-cli-start-bench.rzk";
        rzk::SaveTableFile(file, rzk::test::MakeSeason(18, 34, 9, 20, true));
        return file.string();
    }();
    return path;
}

// Runs the program with its output thrown away; false when it failed.
bool RunProcess(std::vector<std::string> args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_PlainReadProcess(benchmark::State& state) {
    for (auto _ : state)
        if (!RunProcess({"/bin/cat", SeasonFile()})) state.SkipWithError("cat failed");
}

void BM_CliViewScorersSeason(benchmark::State& state) {
    for (auto _ : state)
        if (!RunProcess({RZK_FAST_CLI_BINARY, "view", SeasonFile(), "scorers-season"}))
            state.SkipWithError("rasenchronist-cli failed");
}

BENCHMARK(BM_PlainReadProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CliViewScorersSeason)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
