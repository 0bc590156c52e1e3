// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/OutputFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <string_view>

#include "core/data/TableFile.h"

namespace rzk {

namespace {

// The process id in a temporary's name (".rzk<pid>-<n>"), or 0 for any other name.
pid_t TemporaryOwner(std::string_view name) {
    const std::string_view prefix = kTemporaryPrefix;
    if (name.substr(0, prefix.size()) != prefix) return 0;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    // Both sides of the dash need at least one digit: ".rzk123-4" belongs to process 123, while
    // ".rzk-4" and ".rzk123-" belong to nobody.
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size()) return 0;
    const auto digits = [](std::string_view s) { return s.find_first_not_of("0123456789") == s.npos; };
    if (!digits(name.substr(0, dash)) || !digits(name.substr(dash + 1))) return 0;
    long pid = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + dash, pid);
    // The upper bound keeps the cast to pid_t from changing the value. Process id 0 must not get
    // through, as kill() would take it for the caller's own process group.
    return ec == std::errc() && pid > 0 && pid <= 0x7fffffff ? static_cast<pid_t>(pid) : 0;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path dir = path.parent_path();
    // A bare file name has no parent path, and opendir() and open() need a real folder name.
    return dir.empty() ? std::filesystem::path(".") : dir;
}

}  // namespace

// Clears up what ended processes left behind, as far as possible: a folder that cannot be opened
// or a file that cannot be removed is passed over silently.
void RemoveStaleTemporaries(const std::filesystem::path& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    const int dirFd = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone proves that
        // it is gone.
        const pid_t owner = TemporaryOwner(e->d_name);
        // A running process (also one of another user: EPERM) still needs its file.
        if (owner == 0 || owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        // Symbolic links are not followed, so only a regular file with such a name is removed,
        // never a link or folder.
        if (::fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(dirFd, e->d_name, 0);
    }
    ::closedir(d);
}

// Works in stages: write every temporary, sync, then rename. A failure before the renames leaves
// no target replaced; nullopt means that all of them were.
std::optional<OutputFailure> WriteOutputFiles(const std::vector<OutputFile>& files) {
    std::vector<std::filesystem::path> folders;
    for (const OutputFile& f : files)
        if (std::find(folders.begin(), folders.end(), FolderOf(f.path)) == folders.end())
            folders.push_back(FolderOf(f.path));
    for (const auto& dir : folders) RemoveStaleTemporaries(dir);

    std::vector<PendingFile> pending;
    const auto discard = [&](std::size_t from) {
        for (std::size_t i = from; i < pending.size(); ++i) DiscardFile(pending[i]);
    };
    for (const OutputFile& f : files) {
        std::string reason;
        std::optional<PendingFile> file = WriteTemporary(f.path, f.bytes, &reason, {false, false});
        if (!file) {
            discard(0);
            return OutputFailure{f.path, reason};
        }
        pending.push_back(std::move(*file));
    }

    // One sync per file system instead of one per file: the renames below
    // must not be stored before the bytes they name.
    std::vector<int> folderFds;
    // Folders are told apart by device number, so two folders on one file system cost a single
    // syncfs().
    std::vector<dev_t> synced;
    for (const auto& dir : folders) {
        const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) continue;
        folderFds.push_back(fd);
        struct stat st {};
        if (::fstat(fd, &st) != 0 || std::find(synced.begin(), synced.end(), st.st_dev) != synced.end())
            continue;
        synced.push_back(st.st_dev);
        if (::syncfs(fd) != 0) {
            // Saved at once, because close() and the discarding may overwrite errno.
            const int error = errno;
            for (int f : folderFds) ::close(f);
            discard(0);
            // front() exists here, since an empty `files` gives no folders and the loop never
            // runs.
            return OutputFailure{files.front().path,
                                 "Die Dateien konnten nicht gesichert werden." + WriteErrorReason(error)};
        }
    }

    std::optional<OutputFailure> failure;
    // pending[i] belongs to files[i], as both were filled in the same order.
    for (std::size_t i = 0; i < pending.size() && !failure; ++i) {
        if (::rename(pending[i].temporary.c_str(), pending[i].target.c_str()) != 0) {
            failure = OutputFailure{files[i].path,
                                    "Die Datei konnte nicht ersetzt werden." + WriteErrorReason(errno)};
            // Starts at i because earlier temporaries already carry their target names. If the
            // third of five files fails, the first two stay replaced and the last three
            // temporaries are dropped.
            discard(i);
        }
    }
    // The folders were kept open for this step, which also runs after a failed rename because the
    // earlier renames stand.
    for (int fd : folderFds) {
        ::fsync(fd);  // the renames durable; a failure here loses no data
        ::close(fd);
    }
    return failure;
}

}  // namespace rzk
