#pragma once
// `rasenchronist export`: the standings and the read-only views as HTML, CSV
// or PDF, written to files. Choosing and writing live in core/views, the PDF
// pages in src/paint; this is the call around them.

#include <ostream>
#include <string>
#include <vector>

namespace rzk::cli {

// The export call (args[0] == "export").
int ExportCall(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
std::string ExportUsage();

}  // namespace rzk::cli
