// SPDX-License-Identifier: GPL-3.0-or-later
// docs/cli.md: every code fence is closed (an open one turns the rest of the
// page into code), and every call of the table has its section.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/Call.h"
#include "cli/CliTestSupport.h"

namespace rzk::test {
namespace {

TEST(CliDocs, FencesAreClosedAndEveryCallHasItsSection) {
    const std::string page = ReadText(std::string(RZK_SOURCE_DIR) + "/docs/cli.md");
    ASSERT_FALSE(page.empty());
    std::istringstream lines(page);
    std::string line;
    int openedAt = 0;
    std::string headings;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.rfind("## ", 0) == 0) headings += line + "\n";
        if (line.rfind("```", 0) != 0) continue;
        if (openedAt == 0)
            openedAt = number;
        else if (line == "```")
            openedAt = 0;
        else
            ADD_FAILURE() << "line " << number << ": a fence opens inside the one of line " << openedAt;
    }
    EXPECT_EQ(openedAt, 0) << "the fence of line " << openedAt << " is never closed";
    for (const cli::Call& call : cli::Calls())
        EXPECT_NE(headings.find("`" + call.name + " "), std::string::npos) << call.name;
}

}  // namespace
}  // namespace rzk::test
