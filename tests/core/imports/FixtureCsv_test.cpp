// SPDX-License-Identifier: GPL-3.0-or-later
// CSV fixture lists as leagues and spreadsheets write them.
#include "core/imports/FixtureCsv.h"

#include <gtest/gtest.h>

namespace rzk {
namespace {

// One spelling of the same two-match fixture list, kept as raw bytes so that a case can fix its
// own encoding and line ends. One loop sends the cases through FixtureCsvFixtures and expects the
// same fields from each, so a new case has to use the same teams, dates and score.
struct GoodCase {
    const char* what;
    std::string bytes;
};

TEST(FixtureCsv, ReadsEitherSeparatorEncodingAndLanguage) {
    // A semicolon inside quotes belongs to the name, even where it is also the separator. In the
    // last case the away goals come first: the header decides, so 1;2 still reads as home 2, guest
    // 1.
    const GoodCase cases[] = {
        {"German, semicolons, UTF-8",
         "Spieltag;Datum;Anstoß;Heim;Gast;Tore Heim;Tore Gast\n"
         "1;23.8.2024;20:30;Köln;Bayer;2;1\n"
         "1;24.8.2024;;Mainz;\"Union; Berlin\";;\n"},
        {"English, commas, byte order mark, CRLF",
         "\xEF\xBB\xBFRound,Date,Time,Home,Away,HomeGoals,AwayGoals\r\n"
         "1,2024-08-23,20:30,Köln,Bayer,2,1\r\n"
         "1,2024-08-24,,Mainz,\"Union; Berlin\",,\r\n"},
        {"Windows-1252, columns in another order",
         "Heim;Gast;SPIELTAG;Tore Gast;Tore Heim;Datum;ANSTO\xDF\n"
         "K\xF6ln;Bayer;1;1;2;23/08/2024;20:30\n"
         "Mainz;Union Berlin;1;;;24.08.2024;\n"},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.what);
        const FixtureList list = FixtureCsvFixtures(c.bytes);
        // ASSERT leaves the test here, because the lines below index into the round.
        ASSERT_EQ(list.rounds.size(), 1u);
        EXPECT_EQ(list.rounds[0].number, 1);
        const auto& matches = list.rounds[0].matches;
        ASSERT_EQ(matches.size(), 2u);
        EXPECT_EQ(matches[0].home, "Köln");
        EXPECT_EQ(matches[0].homeGoals, 2);
        EXPECT_EQ(matches[0].guestGoals, 1);
        // Time counts in minutes from midnight: 20 * 60 + 30 is 1230.
        EXPECT_EQ(matches[0].kickOff, (KickOff{{23, 8, 2024}, 20 * 60 + 30}));
        // The last case has no semicolon in this name, so only the common start is compared.
        EXPECT_EQ(matches[1].guest.substr(0, 5), "Union");
        // Empty goals and an empty time read as -1, which keeps them apart from 0 goals and from
        // midnight.
        EXPECT_EQ(matches[1].homeGoals, -1);
        EXPECT_EQ(matches[1].kickOff, (KickOff{{24, 8, 2024}, -1}));
    }
}

TEST(FixtureCsv, NamedRoundsCountInOrderOfFirstAppearance) {
    // Rows 1 and 3 share a round although another one lies between them. Next to named rounds even
    // the bare 3 gets number 0.
    const FixtureList list =
        FixtureCsvFixtures("Round,Home,Away\nSpieltag B,A,B\nSpieltag A,C,D\nSpieltag B,C,E\n3,E,F\n");
    ASSERT_EQ(list.rounds.size(), 3u);
    EXPECT_EQ(list.rounds[0].name, "Spieltag B");
    EXPECT_EQ(list.rounds[0].matches.size(), 2u);
    for (const FixtureRound& round : list.rounds) EXPECT_EQ(round.number, 0);
}

TEST(FixtureCsv, RefusesTheFirstBadRowByItsLine) {
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {"Heim;Gast\nA;B\n", "Zeile 1: die Kopfzeile muss die Spalten Spieltag, Heim und Gast nennen"},
        {"Spieltag;Heim;Gast\n1;A;B\n1;C;\n", "Zeile 3: die Gastmannschaft fehlt."},
        {"Spieltag;Heim;Gast;Tore Heim;Tore Gast\n1;A;B;2;\n",
         "Zeile 2: es fehlen die Tore einer Mannschaft."},
        {"Spieltag;Heim;Gast;Tore Heim;Tore Gast\n1;A;B;2;x\n",
         "Zeile 2: die Tore müssen Zahlen von 0 bis 99 sein."},
        {"Spieltag;Heim;Gast;Datum\n\n1;A;B;31.2.2024\n", "Zeile 3: „31.2.2024“ ist kein Datum"},
        {"Spieltag;Heim;Gast;Datum;Anstoß\n1;A;B;1.2.2024;25:00\n", "Zeile 2: „25:00“ ist keine Uhrzeit"},
        {"Spieltag;Heim;Gast;Anstoß\n1;A;B;15:30\n", "Zeile 2: zur Anstoßzeit fehlt das Datum."},
        {"Spieltag;Heim;Gast\n\"1\n\";A;B\n;C;D\n", "Zeile 4: der Spieltag fehlt."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        try {
            FixtureCsvFixtures(c.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const ImportError& e) {
            // rfind from position 0 can match only at the start, so a case may give just the
            // beginning of a longer message.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace rzk
