#pragma once
// The font families installed on this machine, as the font operation matches
// them. Listing them asks fontconfig to scan every font, so a run does it once.

#include <functional>
#include <string>
#include <vector>

namespace rzk::cli {

// Sorted as the font dialog lists them. The first call lists them; later
// calls return the same list.
const std::vector<std::string>& InstalledFaces();

// Where the list comes from (an empty function: fontconfig); forgets a list
// already made. Lets tests stand in for the machine's fonts.
void SetFaceSource(std::function<std::vector<std::string>()> source);

}  // namespace rzk::cli
