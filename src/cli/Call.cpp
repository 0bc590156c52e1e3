// SPDX-License-Identifier: GPL-3.0-or-later
// What every call shares: reading files, loading the table file, the usage
// error and writing.

#include "cli/Call.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/data/ExtensionBlock.h"
#include "core/data/TableFile.h"
#include "core/stats/AllTimeTable.h"

namespace rzk::cli {

namespace {

// Why a file cannot be read, in German.
std::string ReadProblem(int error) {
    // ENOTDIR means that a part of the path before the last is no folder, so it gets the same text
    // as a missing file. An error without its own text is shown with its number.
    switch (error) {
    case ENOENT:
    case ENOTDIR: return "Die Datei gibt es nicht.";
    case EACCES:
    case EPERM: return "Keine Berechtigung.";
    case EISDIR: return kIsDirectoryText;
    case EIO: return "Lesefehler des Datenträgers.";
    case ELOOP: return "Die symbolischen Verweise auf dem Weg dorthin bilden eine Schleife.";
    case ENAMETOOLONG: return "Der Pfad ist zu lang.";
    default: return "Lesefehler (errno " + std::to_string(error) + ").";
    }
}

}  // namespace

std::string Quoted(const std::string& text) { return "„" + text + "“"; }

// Collects the pairs in the order given and leaves it to JoinRenames to join the steps and find
// conflicts. Without --same the list of pairs is simply empty.
std::optional<std::map<std::string, std::string>> SameNames(const Arguments& args, std::string& problem) {
    std::vector<std::pair<std::string, std::string>> renames;
    if (const auto it = args.lists.find("--same"); it != args.lists.end()) {
        for (const std::string& value : it->second) {
            // The first "=" divides the names: "A=B=C" renames "A" to "B=C", so an old name cannot
            // contain "=". Both sides must have text.
            const std::size_t eq = value.find('=');
            if (eq == std::string::npos || eq == 0 || eq + 1 == value.size()) {
                problem = kSameFormText;
                return std::nullopt;
            }
            renames.emplace_back(value.substr(0, eq), value.substr(eq + 1));
        }
    }
    std::string conflict;
    auto joined = JoinRenames(renames, conflict);
    if (!joined) problem = "--same gibt " + Quoted(conflict) + " mehr als einen neuen Namen.";
    return joined;
}

int UsageError(const CallIo& io, const std::string& problem) {
    io.err << problem << "\n\nAufruf:\n" << io.usage << "\n" << kUsageStatus;
    return kExitUsage;
}

int CannotRead(std::ostream& err, const std::string& path, int error) {
    err << "Die Datei " << Quoted(path) << " kann nicht gelesen werden: " << ReadProblem(error) << "\n";
    return kExitBadFile;
}

// Tests the size before reading where it is known, and limits the reading itself where it is not.
// `error` is set only when nullopt is returned.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    struct stat st {};
    // Only a regular file has a size to compare here; a pipe passes this test and is bounded by
    // the loop below.
    if (::fstat(fd, &st) == 0 &&
        (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) > limit))) {
        ::close(fd);
        error = S_ISDIR(st.st_mode) ? EISDIR : EFBIG;  // a file too large is not read at all
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    // Stops at the end of the input or once the text is longer than `limit`, so at most `limit` +
    // 65536 bytes are held. A text longer than `limit` tells the caller that the input went over
    // it.
    while (text.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the read before any data came, so it is tried again.
            if (errno == EINTR) continue;
            error = errno;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// Opens the file once only to learn why it cannot be opened, since LoadTableFile is used here
// without asking for a reason. After that, a failed load is reported as a damaged file.
std::optional<LeagueTable> LoadForCall(const std::string& path, std::ostream& err) {
    struct stat st {};
    // O_NONBLOCK keeps the open from waiting when the path is a named pipe without a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 || ::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        // Saved before close, which may change errno.
        const int error = fd < 0 ? errno : EISDIR;
        if (fd >= 0) ::close(fd);
        CannotRead(err, path, error);
        return std::nullopt;
    }
    ::close(fd);
    std::optional<LeagueTable> table = LoadTableFile(path);
    if (!table) err << kDamagedFileText << "\n";
    // Said on every call, as the window does: a later save drops the block.
    if (table && table->extension.damaged) err << kBlockDamagedText << "\n";
    return table;
}

// Call it after the last output: text may still sit in the buffer, and only the flush shows
// whether it can be written. Earlier failures count too, since the stream keeps its error state.
int Written(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) return kExitOk;
    err << "Die Ausgabe kann nicht geschrieben werden (Standardausgabe voll oder geschlossen).\n";
    return kExitBadFile;
}

bool OverwritesSeason(std::ostream& err, const std::filesystem::path& out,
                      const std::vector<std::string>& seasons) {
    for (const std::string& season : seasons) {
        std::error_code ec;
        // Compares the files themselves, not the spelling of the paths, so a relative path or a
        // link to the season is found. An output that does not exist yet is no match.
        if (std::filesystem::equivalent(out, season, ec) && !ec) {
            err << "Die Ausgabe " << Quoted(out.string())
                << " ist die Tabellendatei selbst; es wird nichts geschrieben.\n";
            return true;
        }
    }
    return false;
}

int Save(std::ostream& err, const std::string& path, const LeagueTable& table) {
    std::string reason;
    if (SaveTableFile(path, table, &reason)) return kExitOk;
    // Without a reason the sentence ends in a full stop, otherwise the reason follows a colon.
    err << "Die Tabellendatei " << Quoted(path) << " kann nicht gespeichert werden"
        << (reason.empty() ? "." : ": " + reason) << "\n";
    return kExitBadFile;
}

}  // namespace rzk::cli
