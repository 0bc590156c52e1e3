// The writers: HTML and CSV that user texts cannot break, and views without
// rows written as label and value.

#include <gtest/gtest.h>

#include "core/data/SeasonFixtures.h"
#include "core/views/CsvReader.h"
#include "core/views/Export.h"

namespace rzk::test {
namespace {

LeagueTable Season() {
    LeagueTable t = MakeSeason(4, 2, 2, 0);
    t.header.tableName = "Kreisliga <A> & \"B\"";
    t.header.currentDay = 1;
    return t;
}

TEST(ExportEscape, TextsAreEscapedForHtmlAndQuotedForCsv) {
    struct Case {
        std::string text, html, csv;
    } cases[] = {
        {"Ulm", "Ulm", "Ulm"},
        {"<a href='x'>&", "&lt;a href=&#39;x&#39;&gt;&amp;", "<a href='x'>&"},
        {"Rot;Weiß", "Rot;Weiß", "\"Rot;Weiß\""},
        {"Der \"Club\"", "Der &quot;Club&quot;", "\"Der \"\"Club\"\"\""},
        {"eins\nzwei", "eins\nzwei", "\"eins\nzwei\""},
        {" vorn", " vorn", "\" vorn\""},
        {"=1+2", "=1+2", "'=1+2"},
        {"@SUMME(A1)", "@SUMME(A1)", "'@SUMME(A1)"},
        {"-------", "-------", "-------"},  // "not entered" stays as shown
        {"-3", "-3", "-3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HtmlEscape(c.text), c.html) << c.text;
        EXPECT_EQ(CsvField(c.text), c.csv) << c.text;
    }
}

// A statistics-like view without rows: one line a figure; the day list that
// only steers the dialog stays out.
TEST(ExportView, FiguresWithoutRowsBecomeLabelAndValueLines) {
    ExportItem item;
    item.key = "general";
    item.title = "Allgemeine Statistik";
    item.hiddenControls = {"10"};
    item.view.add("10", "Spieltag", std::vector<std::string>{"1", "2"});
    item.view.add("20", "Tore; gesamt", std::string("  2.50"));
    item.view.add("21", "Meister <fest>", true);
    item.view.add("22", "Beste", std::vector<std::string>{"A & B", "C"});
    const LeagueTable table = Season();
    EXPECT_EQ(ParseCsv(ExportCsv(table, item)),
              (std::vector<std::vector<std::string>>{{"Angabe", "Wert"},
                                                     {"Tore; gesamt", "  2.50"},
                                                     {"Meister <fest>", "ja"},
                                                     {"Beste", "A & B, C"}}));
    const std::string html = ExportHtml(table, {item});
    EXPECT_NE(html.find("<tr><th>Meister &lt;fest&gt;</th><td>ja</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<td>A &amp; B, C</td>"), std::string::npos);
    EXPECT_EQ(html.find("<th>Spieltag</th>"), std::string::npos);
}

}  // namespace
}  // namespace rzk::test
