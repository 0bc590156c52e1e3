// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Several files written as one (an export): every file first to a temporary
// beside it, all of them made durable at once, then renamed over their names
// in the given order. A link at a name is replaced, never written through.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rzk {

struct OutputFile {
    std::filesystem::path path;
    std::string bytes;
};

struct OutputFailure {
    std::filesystem::path path;
    std::string reason;  // German, may be empty
};

// Writes them all, or on a failure before the first rename none of them.
// Temporaries that a killed earlier run left in the folders are removed first.
std::optional<OutputFailure> WriteOutputFiles(const std::vector<OutputFile>& files);

// Removes from `dir` the temporaries of processes that no longer run; any
// other file stays.
void RemoveStaleTemporaries(const std::filesystem::path& dir);

}  // namespace rzk
