// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running command-line calls in-process against files in a fresh directory.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliRun.h"
#include "core/data/TableFile.h"

namespace rzk::test {

// Lets tests run command-line calls inside their own process and inspect the status, the output
// and the files that result. CliFiles gives each test a directory of its own and removes it
// afterwards; Path places names in it, and the read and write helpers move whole files without
// changing a byte. LinkOffsets and WithLinks work on the raw table format, and RunCommand starts
// outside programs through the shell.
struct CallResult {
    std::optional<int> status;  // nullopt: the call asked for the window
    std::string out;
    std::string err;
};

inline CallResult Call(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    CallResult r;
    r.status = cli::Run(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// Binary mode keeps CR LF and zero bytes as they are. A file that cannot be opened gives an empty
// string and no error, so a caller that needs the file has to check for that.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    const std::string text = ReadText(path);
    return {text.begin(), text.end()};
}

// Replaces an existing file. The stream closes on return, so a following Call sees the whole text.
inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Offsets of every record's link field, worked out from the header's counts.
inline std::vector<std::size_t> LinkOffsets(const std::vector<std::uint8_t>& file) {
    std::vector<std::size_t> links;
    // A file shorter than the header has no complete set of counts, so it yields no offsets.
    if (file.size() < kHeaderSize) return links;
    std::size_t pos = kHeaderSize;
    // `pos` runs on through the three loops, so their order has to match the file: teams, then
    // pairings day by day, then players team by team. With two teams the first offsets are
    // kHeaderSize + 53 and kHeaderSize + kTeamSize + 53.
    for (int i = 0; i < file[72]; ++i, pos += kTeamSize) links.push_back(pos + 53);
    for (int d = 0; d < kMaxDays; ++d)
        for (int j = 0; j < file[74 + d]; ++j, pos += kMatchSize) links.push_back(pos + 367);
    for (int t = 0; t < kMaxTeams; ++t)
        for (int j = 0; j < file[153 + t]; ++j, pos += kPlayerSize) links.push_back(pos + 40);
    return links;
}

// The file with every link field set to `value`.
inline std::vector<std::uint8_t> WithLinks(std::vector<std::uint8_t> file, std::uint8_t value) {
    // A link is four bytes long. The counts may promise more records than a cut-off file holds, so
    // each byte is checked against the size before it is written.
    for (std::size_t at : LinkOffsets(file))
        for (std::size_t b = 0; b < 4 && at + b < file.size(); ++b) file[at + b] = value;
    return file;
}

// Runs a shell command and appends its standard output to `out`; its exit
// status, or -1.
inline int RunCommand(const std::string& command, std::string* out) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out->append(buffer, n);
    const int status = ::pclose(pipe);
    // A command that was ended by a signal has no exit status and gives -1, the same as a failed
    // start.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class CliFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock value sets apart the directories of tests that run one after another with the
        // same seed.
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        dir_ = std::filesystem::temp_directory_path() /
               ("rzk-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(stamp));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // With an error code remove_all does not throw when something cannot be deleted, so the
        // clean-up does not fail the test.
        std::filesystem::remove_all(dir_, ec);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

}  // namespace rzk::test
