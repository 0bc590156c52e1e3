// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font families installed on this machine, as the font operation matches
// them. Listing them asks fontconfig to scan every font, so a run does it once.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rzk::cli {

// The faces cannot be listed: fontconfig is not installed. Its text says so.
struct FaceListError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Sorted as the font dialog lists them. The first call lists them; later
// calls return the same list. Throws FaceListError.
const std::vector<std::string>& InstalledFaces();

// Every family fontconfig knows, unsorted, from the given library (opened on
// this call, not at start). Throws FaceListError when it cannot be opened.
std::vector<std::string> FontconfigFaces(const std::string& library = "libfontconfig.so.1");

// Where the list comes from (an empty function: fontconfig); forgets a list
// already made. Lets tests stand in for the machine's fonts.
void SetFaceSource(std::function<std::vector<std::string>()> source);

}  // namespace rzk::cli
