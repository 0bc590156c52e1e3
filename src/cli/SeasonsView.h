#pragma once
// `rasenchronist view-seasons FILE... all-time`: the all-time table over
// several table files, as text, as JSON or written to a CSV file.

#include <ostream>
#include <string>
#include <vector>

namespace rzk::cli {

// args[0] == "view-seasons"; returns the exit status.
int SeasonsViewCall(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
std::string SeasonsViewUsage();

}  // namespace rzk::cli
