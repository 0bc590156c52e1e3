// SPDX-License-Identifier: GPL-3.0-or-later
// `export --format ics`: what a real iCalendar parser (Debian's
// python3-icalendar) reads back is every stored kick-off.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "cli/CliTestSupport.h"

namespace rzk::test {
namespace {

using nlohmann::json;

// Exports seasons as iCalendar files and has an independent Python parser read them back, so the
// expected events do not depend on this program's own idea of the format. StoredKickoffs takes the
// kick-offs from `show --json`, ParsedEvents takes them from the calendar, and Lines brings the
// first into the text form of the second. The tests cover a small season from CSV, calls that have
// to be refused, and a full season imported from a data file.
class CalendarExportTest : public CliFiles {
protected:
    // "Heim – Gast" → the kick-off as `show --json` has it, of every pairing that has one.
    std::map<std::string, std::string> StoredKickoffs(const std::string& table) {
        const CallResult shown = Call({"show", table, "--json"});
        EXPECT_EQ(shown.status, 0) << shown.err;
        const json season = json::parse(shown.out);
        std::map<int, std::string> names;
        // Pairings name their teams by id, so the names are collected by id before the days are
        // walked.
        for (const json& team : season["teams"]) names[team["id"]] = team["name"];
        std::map<std::string, std::string> kickoffs;
        for (const json& day : season["days"])
            for (const json& p : day["pairings"])
                if (p.contains("kickoff") && !p["kickoff"].is_null())
                    kickoffs[names[p["home"]] + " – " + names[p["guest"]]] = p["kickoff"];
        // The key is the home and guest name, so a pairing that occurred twice with the same host
        // would keep its last kick-off. A season in which each team hosts each other team once has
        // no such repeat.
        return kickoffs;
    }

    // The same map as the parser reads the calendar; "" when it fails.
    std::string ParsedEvents(const std::string& ics) {
        // A failed assert ends the script with a non-zero status. An event with a time must be in
        // Europe/Berlin and last two hours; one without a time decodes to a plain date and prints
        // as 2024-08-24. The last assert compares the number of distinct UIDs with the number of
        // events, so a repeated UID fails.
        const std::string script =
            "import sys, icalendar, datetime\n"
            "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
            "assert str(cal['VERSION']) == '2.0' and cal['PRODID']\n"
            "uids = set()\n"
            "for e in sorted(cal.walk('VEVENT'), key=lambda e: str(e['SUMMARY'])):\n"
            "    s = e.decoded('DTSTART')\n"
            "    uids.add(str(e['UID']))\n"
            "    if isinstance(s, datetime.datetime):\n"
            "        assert s.tzinfo.zone == 'Europe/Berlin', s.tzinfo\n"
            "        assert e.decoded('DTEND') - s == datetime.timedelta(hours=2)\n"
            "        start = s.strftime('%Y-%m-%d %H:%M')\n"
            "    else:\n"
            "        start = s.isoformat()\n"
            "    print(str(e['SUMMARY']), start, sep='|')\n"
            "assert len(uids) == len(cal.walk('VEVENT'))\n";
        WriteText(Path("read.py"), script);
        std::string out;
        // With 2>&1 a Python traceback lands in `out`, where the failure message can show it.
        const int status = RunCommand("/usr/bin/python3 " + Path("read.py") + " " + ics + " 2>&1", &out);
        EXPECT_EQ(status, 0) << out << "\n(python3-icalendar is installed by scripts/setup-debian.sh)";
        return out;
    }

    // Writes "summary|start" lines like the script's print. The orders agree too: the map sorts by
    // bytes, Python by code points, and for UTF-8 text these give the same sequence.
    static std::string Lines(const std::map<std::string, std::string>& events) {
        std::string text;
        for (const auto& [summary, start] : events) text += summary + "|" + start + "\n";
        return text;
    }
};

// Summer and winter time, a day without a time, a pairing without a kick-off.
constexpr const char* kFixtures =
    "Spieltag;Datum;Anstoß;Heim;Gast;Tore Heim;Tore Gast\n"
    "1;23.8.2024;20:30;Köln;Bayer;2;1\n"
    "1;24.8.2024;;Ulm;Fürth;0;0\n"
    "2;14.12.2024;15:30;Bayer;Ulm;;\n"
    "2;;;Fürth;Köln;;\n";

TEST_F(CalendarExportTest, EveryEventStartsAtTheStoredKickoff) {
    WriteText(Path("liga.csv"), kFixtures);
    const std::string table = Path("liga.rzk");
    ASSERT_EQ(Call({"import", "--from", "csv", Path("liga.csv"), "--out", table}).status, 0);

    const CallResult season = Call({"export", table, "--format", "ics", "--out", Path("liga.ics")});
    ASSERT_EQ(season.status, 0) << season.err;
    // The fourth fixture row, Fürth against Köln, has neither date nor time. It is left out and
    // counted on the error stream, yet the call still succeeds.
    EXPECT_EQ(season.err, "1 Spielpaarung ohne Anstoß ist nicht im Kalender.\n");
    // Ulm – Fürth has a date but no time, so it becomes an all-day event and prints without an
    // hour. The lines are in order of summary, not of date.
    EXPECT_EQ(ParsedEvents(Path("liga.ics")),
              "Bayer – Ulm|2024-12-14 15:30\n"
              "Köln – Bayer|2024-08-23 20:30\n"
              "Ulm – Fürth|2024-08-24\n");
    // The doubled backslash stands for a literal \n in the file, which is how iCalendar escapes a
    // line break inside a text. The real line ends with CR LF, which ReadText keeps because it
    // reads in binary.
    EXPECT_NE(ReadText(Path("liga.ics")).find("DESCRIPTION:1. Spieltag\\nErgebnis 2:1\r\n"),
              std::string::npos);

    // Köln plays in two of the four fixtures, but its game at Fürth has no kick-off, so one event
    // is left.
    const CallResult team =
        Call({"export", table, "--format", "ics", "--team", "Köln", "--out", Path("koeln.ics")});
    ASSERT_EQ(team.status, 0) << team.err;
    EXPECT_EQ(ParsedEvents(Path("koeln.ics")), "Köln – Bayer|2024-08-23 20:30\n");
    EXPECT_NE(ReadText(Path("koeln.ics")).find("X-WR-CALNAME:liga – Köln\r\n"), std::string::npos);
}

TEST_F(CalendarExportTest, RefusalsWriteNothing) {
    WriteText(Path("liga.csv"), kFixtures);
    const std::string table = Path("liga.rzk");
    ASSERT_EQ(Call({"import", "--from", "csv", Path("liga.csv"), "--out", table}).status, 0);
    // Each entry holds the extra options and the expected status: 3 for a team the season does not
    // have, 2 for options that do not go together, such as a team filter with CSV.
    const std::vector<std::pair<std::vector<std::string>, int>> cases = {
        {{"--format", "ics", "--team", "Mainz"}, 3},
        {{"--format", "ics", "--what", "standings"}, 2},
        {{"--format", "ics", "--tips"}, 2},
        {{"--format", "csv", "--team", "Köln"}, 2},
    };
    for (const auto& [options, status] : cases) {
        std::vector<std::string> args = {"export", table, "--out", Path("out.ics")};
        args.insert(args.end(), options.begin(), options.end());
        const CallResult r = Call(args);
        EXPECT_EQ(r.status, status) << r.err;
        // The cases share one output path, so a file left behind by one of them would make the
        // later ones fail as well.
        EXPECT_FALSE(std::filesystem::exists(Path("out.ics"))) << options[1];
    }
}

// The real season: every one of its kick-offs is an event at that time.
TEST_F(CalendarExportTest, RealSeasonCalendarHasEveryKickoff) {
    const std::string source = "/work/shared/data/openfootball/2024-25_de.1.json";
    // The data file lies outside the test's own directory; where it is missing the test is
    // skipped, not failed.
    if (!std::filesystem::exists(source)) GTEST_SKIP() << source;
    const std::string table = Path("bundesliga.rzk");
    ASSERT_EQ(Call({"import", "--from", "football-json", source, "--out", table}).status, 0);
    const CallResult done = Call({"export", table, "--format", "ics", "--out", Path("liga.ics")});
    ASSERT_EQ(done.status, 0) << done.err;
    EXPECT_EQ(done.err, "");
    const std::map<std::string, std::string> stored = StoredKickoffs(table);
    // 18 teams each host the 17 others, 18 * 17 = 306. Two pairings that fell on the same map key
    // would lower this number, so the check also guards the comparison below.
    EXPECT_EQ(stored.size(), 306u);
    EXPECT_EQ(ParsedEvents(Path("liga.ics")), Lines(stored));
}

}  // namespace
}  // namespace rzk::test
