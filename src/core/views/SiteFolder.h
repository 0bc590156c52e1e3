// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A site's pages as files in its folder. No page ever links to one that is
// not there: pages new to the folder come first, then the replaced ones, the
// index last; pages of an earlier export that are no longer written go
// afterwards. Which pages those are the folder's page list says, so no other
// file is ever removed.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/OutputFiles.h"

namespace rzk {

// The list of the pages the site has written, one name a line.
inline constexpr const char* kSitePageList = ".rasenchronist-seiten";

// `pages`: file name and bytes, as the site export makes them.
std::optional<OutputFailure> WriteSiteFolder(const std::filesystem::path& dir,
                                             const std::vector<std::pair<std::string, std::string>>& pages);

}  // namespace rzk
