// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook as a spreadsheet program reads it: one sheet per view,
// figures as numbers, names as text even when they look like a date, the
// title row frozen. Read back with openpyxl, as Calc would open it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/data/SeasonFixtures.h"
#include "core/views/Export.h"

namespace rzk::test {
namespace {

// Debian's own Python, where python3-openpyxl installs, before any other.
constexpr const char* kPython = "PATH=/usr/bin:$PATH python3";

bool CanReadBack() {
    return std::system((std::string(kPython) + " -c 'import openpyxl' >/dev/null 2>&1").c_str()) == 0;
}

// What python3 prints for the workbook of `items`: per sheet its name, the
// frozen cell and whether column B was widened, then per cell of the first
// rows the type and the value.
std::string ReadBack(const std::vector<ExportItem>& items) {
    std::string bytes, error;
    if (!ExportXlsx(items, bytes, error)) return "failed: " + error;
    const std::string path =
        (std::filesystem::temp_directory_path() / ("rzk-xlsx-" + std::to_string(::getpid()) + ".xlsx"))
            .string();
    std::ofstream(path, std::ios::binary) << bytes;
    const std::string script = path + ".py";
    std::ofstream(script)
        << "import openpyxl, sys\n"
           "book = openpyxl.load_workbook(sys.argv[1])\n"
           "for ws in book.worksheets:\n"
           "    print('sheet', ws.title, ws.freeze_panes, ws.column_dimensions['B'].width > 8)\n"
           "    for row in ws.iter_rows(max_row=4):\n"
           "        print('|'.join(c.data_type + ':' + str(c.value) for c in row))\n";
    const std::string out = path + ".txt";
    const std::string command = std::string(kPython) + " " + script + " " + path + " > " + out + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    for (const std::string& file : {path, script, out}) std::remove(file.c_str());
    return status == 0 ? text.str() : "failed: " + text.str();
}

TEST(ExportXlsx, FiguresAreNumbersNamesStayTextAndTheTitleRowIsFrozen) {
    if (!CanReadBack()) GTEST_SKIP() << "python3-openpyxl is not installed";
    LeagueTable table = MakeSeason(18, 3, 9, 30);
    table.teams[0].name = "12.10.";  // read as a date from CSV
    table.teams[1].name = "3:1";     // as a time
    table.teams[2].name = "-5";      // as a number
    const std::string read = ReadBack(ExportItems(table, "standings,general,cross-table"));
    ASSERT_EQ(read.rfind("failed", 0), std::string::npos) << read;
    for (const char* expected : {
             "sheet Tabelle A2 True\n",
             "s:Platz|s:Mannschaft|s:Absolvierte Spiele|",  // titles as text
             "n:1|s:12.10.|n:7|",                           // a figure a number, the name text
             "n:2|s:3:1|",
             "n:3|s:-5|",
             "sheet Allgemeine Statistik A2 True\n",
             "s:Tore insgesamt|n:",
             "sheet Kreuztabelle A2 True\n",
         })
        EXPECT_NE(read.find(expected), std::string::npos) << expected << "\n" << read;
}

TEST(ExportXlsx, SheetNamesAreShortenedAndKeptApart) {
    if (!CanReadBack()) GTEST_SKIP() << "python3-openpyxl is not installed";
    const LeagueTable table = MakeSeason(18, 3, 9, 30);
    std::vector<ExportItem> items = ExportItems(table, "matchday:1,matchday:2");
    items[0].title = items[1].title = "Restliche Begegnungen: Team 1 und Team 2 [alle]";
    const std::string read = ReadBack(items);
    // ':' is not allowed in a sheet name; 28 characters, no blank at the end.
    EXPECT_NE(read.find("sheet Restliche Begegnungen- Team A2"), std::string::npos) << read;
    EXPECT_NE(read.find("sheet Restliche Begegnungen- Team 2 A2"), std::string::npos) << read;
}

}  // namespace
}  // namespace rzk::test
