// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/views/SiteFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace rzk {

namespace {

// Takes a folder from one set of pages to the next, with the page list as its memory. The old list
// is read first, because the write replaces it. Removal starts only once that write has reported
// no failure, and the list shrinks to the new names last. After a stop in between, the next run
// still reads the old names and can finish the removal.
constexpr const char* kIndex = "index.html";

// Only a plain page name of the folder is ever removed.
bool PageName(const std::string& name) {
    // "sub/a.html" fails on its slash and "../a.html" on its first dot, so a listed name cannot
    // lead out of the folder.
    return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos && name.size() > 5 &&
           name.compare(name.size() - 5, 5, ".html") == 0;
}

// Without a readable list the set is empty, and nothing is removed.
std::set<std::string> ListedPages(const std::filesystem::path& list) {
    std::set<std::string> pages;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);)
        if (PageName(line)) pages.insert(line);
    return pages;
}

std::string ListText(const std::set<std::string>& pages) {
    std::string text;
    for (const std::string& p : pages) text += p + "\n";
    return text;
}

// lstat looks at the name itself, so a link whose target is gone still counts as taken.
bool Taken(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::optional<OutputFailure> WriteSiteFolder(const std::filesystem::path& dir,
                                             const std::vector<std::pair<std::string, std::string>>& pages) {
    const std::set<std::string> before = ListedPages(dir / kSitePageList);
    std::set<std::string> now;
    for (const auto& page : pages) now.insert(page.first);

    // The list names the old and the new pages until the old ones are gone,
    // so a run killed on the way leaves none unlisted.
    std::set<std::string> both = before;
    both.insert(now.begin(), now.end());
    std::vector<OutputFile> files{{dir / kSitePageList, ListText(both)}};
    std::vector<OutputFile> replaced;
    for (const auto& [name, bytes] : pages) {
        if (name == kIndex) continue;
        OutputFile file{dir / name, bytes};
        (Taken(file.path) ? replaced : files).push_back(std::move(file));
    }
    files.insert(files.end(), std::make_move_iterator(replaced.begin()),
                 std::make_move_iterator(replaced.end()));
    for (const auto& [name, bytes] : pages)
        if (name == kIndex) files.push_back({dir / name, bytes});
    if (std::optional<OutputFailure> failure = WriteOutputFiles(files)) return failure;

    for (const std::string& old : before) {
        if (now.count(old)) continue;
        struct stat st {};
        const std::filesystem::path path = dir / old;
        // A link is removed itself, not its target; a directory of that name stays.
        if (::lstat(path.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            ::unlink(path.c_str());
    }
    // Equal when no old page was dropped: the list already written is then the final one.
    if (both == now) return std::nullopt;
    return WriteOutputFiles({{dir / kSitePageList, ListText(now)}});
}

}  // namespace rzk
