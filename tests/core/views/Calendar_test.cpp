// SPDX-License-Identifier: GPL-3.0-or-later
// The iCalendar text: its lines as the standard wants them, and what a real
// parser (Debian's python3-icalendar) reads from it.
#include "core/views/Calendar.h"

#include <gtest/gtest.h>

#include "cli/CliTestSupport.h"

namespace rzk {
namespace {

// Feeds the same three events to two tests: one examines the calendar text byte by byte, the other
// has a Python parser read it from a file. The events cover a summer evening, a game running past
// midnight into a new year, and a day without a time, marked by -1 minutes. Both tests depend on
// the order and values given here.
std::vector<CalendarEvent> Events() {
    return {
        {PairingUid("Liga", 1, "Köln", "Bayer"),
         "Köln – Bayer",
         "1. Spieltag\nErgebnis 2:1",
         {23, 8, 2024},
         20 * 60 + 30},
        {PairingUid("Liga", 2, "Bayer", "Köln"), "Bayer – Köln", "2. Spieltag", {31, 12, 2024}, 23 * 60},
        {PairingUid("Liga", 3, "A; B", "C, D"),
         "Borussia Mönchengladbach 1900 e.V. – Spielvereinigung Greuther Fürth, Ü",
         "",
         {1, 3, 2025},
         -1},
    };
}

TEST(Calendar, LinesEndInCrLfAndFoldAt75Octets) {
    const std::string text = CalendarText("Liga 2024/25", Events(), {18, 12, 2026});
    // "END:VCALENDAR" has 13 characters and the line end two, hence 15.
    ASSERT_EQ(text.substr(text.size() - 15), "END:VCALENDAR\r\n");
    std::size_t start = 0;
    bool folded = false;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        // The length leaves out the line end and counts bytes, so an umlaut counts as two.
        EXPECT_LE(end - start, 75u) << text.substr(start, end - start);
        // A line starting with a blank continues the one before it. At least one must occur, or
        // the folding would go untested.
        folded = folded || text[start] == ' ';
        start = end + 2;
    }
    EXPECT_TRUE(folded);
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "no bare line feed";
    EXPECT_NE(text.find("DTSTART;TZID=Europe/Berlin:20240823T203000\r\n"), std::string::npos);
    // 23:00 plus two hours moves day, month and year.
    EXPECT_NE(text.find("DTEND;TZID=Europe/Berlin:20250101T010000\r\n"), std::string::npos);
    // The end date of an all-day event is exclusive, so it is the day after.
    EXPECT_NE(text.find("DTSTART;VALUE=DATE:20250301\r\nDTEND;VALUE=DATE:20250302\r\n"), std::string::npos);
    EXPECT_NE(text.find("DESCRIPTION:1. Spieltag\\nErgebnis 2:1\r\n"), std::string::npos);
    EXPECT_EQ(PairingUid("Liga", 1, "Köln", "Bayer"), PairingUid("Liga", 1, "Köln", "Bayer"));
    EXPECT_NE(PairingUid("Liga", 1, "Köln", "Bayer"), PairingUid("Liga", 1, "Bayer", "Köln"));
    EXPECT_EQ(CalendarText("Liga", {Events()[2]}, {1, 1, 2026}).find("VTIMEZONE"), std::string::npos)
        << "the zone only when an event needs it";
}

class CalendarFile : public test::CliFiles {};

TEST_F(CalendarFile, ReadsBackThroughARealParser) {
    const std::string path = Path("liga.ics");
    test::WriteText(path, CalendarText("Liga 2024/25", Events(), {18, 12, 2026}));
    const std::string script =
        "import sys, icalendar\n"
        "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
        "for e in cal.walk('VEVENT'):\n"
        "    s = e.decoded('DTSTART')\n"
        "    print(e['UID'], s.isoformat(), getattr(s, 'tzinfo', None) and s.tzinfo.zone, "
        "str(e['SUMMARY']),\n"
        "          (e.decoded('DTEND') - s), sep='|')\n";
    test::WriteText(Path("read.py"), script);
    std::string out;
    // Error output is merged into out, so a Python traceback appears in the failure message.
    ASSERT_EQ(test::RunCommand("/usr/bin/python3 " + Path("read.py") + " " + path + " 2>&1", &out), 0)
        << out << "\n(python3-icalendar is installed by scripts/setup-debian.sh)";
    const std::vector<CalendarEvent> events = Events();
    // The offset is +02:00 in August and +01:00 in December, which checks the zone's summer time
    // rule. The all-day event has no zone and lasts one day.
    const std::string expected =
        events[0].uid + "|2024-08-23T20:30:00+02:00|Europe/Berlin|Köln – Bayer|2:00:00\n" + events[1].uid +
        "|2024-12-31T23:00:00+01:00|Europe/Berlin|Bayer – Köln|2:00:00\n" + events[2].uid +
        "|2025-03-01|None|" + events[2].summary + "|1 day, 0:00:00\n";
    EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace rzk
