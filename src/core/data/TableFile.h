// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table file: header, teams, the pairings of days 1..78, the players of
// squads 1..40, each record little-endian as laid out below, no padding.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Records.h"

namespace rzk {

inline constexpr std::size_t kHeaderSize = 370;
inline constexpr std::size_t kTeamSize = 57;
inline constexpr std::size_t kMatchSize = 371;
inline constexpr std::size_t kPlayerSize = 44;

// What the load command and every command-line call say about a file that
// opens but is no valid table file.
inline constexpr const char* kDamagedFileText =
    "Die angewählte Datei ist beschädigt oder besitzt kein korrektes Format";

// Why a name cannot be read or written: it names a directory.
inline constexpr const char* kIsDirectoryText = "Unter diesem Namen gibt es ein Verzeichnis.";

// Which check refused a file: the user is told only that the file is damaged,
// but tests and tools need to know which check it was.
enum class LoadRefusal {
    Unreadable,   // cannot be opened or read
    NotAFile,     // a directory, pipe or device
    ShortHeader,  // shorter than the header
    WrongTag,
    TeamCount,     // more than 40 teams
    CurrentDay,    // beyond day 78
    PairingCount,  // more than 20 pairings on a day
    SquadSize,     // more than 30 players in a squad
    CutTeam,       // the file ends inside a team
    TeamId,        // a team id outside 1..40
    Trend,         // a trend outside 0..2
    TeamIdTwice,
    CutPairings,   // the file ends before a day's counted pairings
    PairingTeams,  // a pairing's team id outside 1..40, or a team against itself
    GoalMinute,    // neither -1 nor 1..90
    Caution,       // outside 0..3
    CutSquad,      // the file ends before a squad's counted players
    PlayerTeam,    // a player whose team is not the squad's
};

// Whole file in memory. Decoding refuses a wrong tag, a cut-off record and
// counts or ids beyond the limits; nullopt means "damaged", and `why` (if
// given) gets the check that refused it.
std::vector<std::uint8_t> EncodeTable(const LeagueTable& table);
std::optional<LeagueTable> DecodeTable(std::span<const std::uint8_t> bytes,
                                       LoadRefusal* why = nullptr);  // guarantees: top of TableFile.cpp

std::optional<LeagueTable> LoadTableFile(const std::filesystem::path& path, LoadRefusal* why = nullptr);
// Writes a temporary file beside the target and renames it over the target,
// so a failed save leaves the old file as it was. On failure `error` (if given)
// gets a short German reason.
bool SaveTableFile(const std::filesystem::path& path, const LeagueTable& table, std::string* error = nullptr);
// The same for any bytes (exports): all or nothing at `path`.
bool SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                        std::string* error = nullptr);

// The two steps of that save, for several files that are put in place only
// when all of them could be written: the bytes in a temporary file beside the
// target, then the rename over it (or the temporary removed).
struct PendingFile {
    std::filesystem::path temporary;
    std::filesystem::path target;  // links followed unless replaced
};
// Temporaries are named this prefix, the process id, '-' and a counter.
inline constexpr const char* kTemporaryPrefix = ".rzk";
struct TemporaryOptions {
    // A link at the path: written through (a season kept elsewhere), or
    // replaced by the new file, its target untouched (exports).
    bool followLink = true;
    // Each file synced on its own; a set of files is synced once by its writer.
    bool sync = true;
};
std::optional<PendingFile> WriteTemporary(const std::filesystem::path& path, std::string_view bytes,
                                          std::string* error = nullptr, const TemporaryOptions& options = {});
bool CommitFile(const PendingFile& file, std::string* error = nullptr);
void DiscardFile(const PendingFile& file);
// Why writing failed, in German with a leading blank (" Der Datenträger ist
// voll."), or empty when no reason is known.
std::string WriteErrorReason(int error);

}  // namespace rzk
