// SPDX-License-Identifier: GPL-3.0-or-later
// `rasenchronist check FILE [--json]`: the findings as text or JSON, status 0
// for a clean season and 4 with findings.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "cli/CliTestSupport.h"
#include "core/teams/TeamsFixture.h"

namespace rzk::test {
namespace {

// Saves seasons in a known state and checks what `check` reports about them as text, as JSON and
// through its exit status. Spoiled starts from the clean fixture season, plants two separate
// inconsistencies and returns the path of the saved file. Other tests cover a clean season, wrong
// calls, unreadable files, and a file with damaged bytes at its end, which `show` is still able to
// load.
class CheckCall : public CliFiles {
protected:
    // Borussia (id 2) fielded rows 1..11 on day 1; row 3 has left.
    std::string Spoiled() {
        Document doc = CheckedTeamsSeason();
        MatchSide& guest = doc.season->day(1)[0].guestSide;
        // Slots count from 0 and squad rows from 1, so slot 0 holds row 1 and slot 2 holds row 3.
        for (int i = 0; i < kLineupSlots; ++i)
            guest.lineup[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
        // The lineup is left as it is, so slot 2 still points to row 3, which the squad no longer
        // has. That is the first finding, "Aufstellung 3".
        std::erase_if(doc.season->squad(2), [](const PlayerEntry& p) { return p.playerId == 3; });
        // Index 12 is the 13th card place. It belongs to a player who came on, but no substitution
        // is entered for this side, which gives the second finding, "Karte 13".
        guest.cautions[12] = 1;
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
        // function that returns a string.
        EXPECT_TRUE(SaveTableFile(Path("spoiled.rzk"), *doc.season));
        return Path("spoiled.rzk");
    }
};

TEST_F(CheckCall, CleanSeasonExitsZero) {
    ASSERT_TRUE(SaveTableFile(Path("clean.rzk"), *CheckedTeamsSeason().season));
    CallResult r = Call({"check", Path("clean.rzk")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Keine Unstimmigkeiten gefunden.\n");
    r = Call({"check", Path("clean.rzk"), "--json"});
    EXPECT_EQ(r.status, 0);
    // Both sides are parsed, so spacing in the output does not matter.
    EXPECT_EQ(nlohmann::json::parse(r.out), nlohmann::json::parse(R"({"findings": []})"));
}

TEST_F(CheckCall, FindingsAsTextAndJsonExitFour) {
    const std::string file = Spoiled();
    CallResult r = Call({"check", file});
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.out,
              "1. Spieltag, 1. Paarung (Eintracht - Borussia), Borussia, Aufstellung 3, Kaderzeile 3: Der "
              "aufgestellte Spieler aus Kaderzeile 3 steht nicht mehr im Kader. Aufstellung neu festlegen "
              "(Mannschaft, Aufstellung festlegen).\n"
              "1. Spieltag, 1. Paarung (Eintracht - Borussia), Borussia, Karte 13: Eine Karte steht auf dem "
              "Platz eines Eingewechselten, doch niemand wurde eingewechselt. Verwarnungen neu eingeben "
              "(Verwarnungen, Eingeben).\n");
    EXPECT_EQ(r.err, "");

    // The option stands before the file here and after it in the clean test; both orders have to
    // work.
    r = Call({"check", "--json", file});
    EXPECT_EQ(r.status, 4);
    const nlohmann::json json = nlohmann::json::parse(r.out);
    ASSERT_EQ(json["findings"].size(), 2u);
    const nlohmann::json& first = json["findings"][0];
    EXPECT_EQ(first["kind"], "lineup_player_gone");
    // Day, pairing and slot are counted from 1 in the report, although the season's pairings are
    // indexed from 0 in Spoiled.
    EXPECT_EQ(first["day"], 1);
    EXPECT_EQ(first["pairing"], 1);
    EXPECT_EQ(first["team"], "Borussia");
    EXPECT_EQ(first["slot"], "Aufstellung 3");
    EXPECT_EQ(first["player_id"], 3);
    EXPECT_EQ(first["player"], "");
    EXPECT_EQ(first["dialog"], "lineup");
    EXPECT_EQ(json["findings"][1]["dialog"], "cautions");
}

TEST_F(CheckCall, UsageAndUnreadableFiles) {
    const std::string file = Spoiled();
    // No file, two files, and a misspelt option. The file itself can be read, so status 2 comes
    // from the form of the call and not from the content.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"check"}, {"check", file, file}, {"check", file, "--jsn"}}) {
        const CallResult r = Call(args);
        EXPECT_EQ(r.status, 2) << args.size();
        EXPECT_NE(r.err.find("rasenchronist check DATEI [--json]"), std::string::npos) << r.err;
    }
    // A missing file and one with the wrong format both give 1, which keeps them apart from wrong
    // usage (2) and from findings (4).
    CallResult r = Call({"check", Path("fehlt.rzk")});
    EXPECT_EQ(r.status, 1);
    WriteText(Path("kaputt.rzk"), "kein Tabellenformat");
    r = Call({"check", Path("kaputt.rzk")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Die angewählte Datei ist beschädigt oder besitzt kein korrektes Format\n");
    r = Call({"check", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("4 Prüfung fand Unstimmigkeiten"), std::string::npos);
}

// Bytes after the counted records that are no valid block: the season loads,
// `check` names the damage as its only finding and `show` warns.
TEST_F(CheckCall, DamagedBlockIsAFindingAndAWarning) {
    const std::string file = Path("block.rzk");
    ASSERT_TRUE(SaveTableFile(file, *CheckedTeamsSeason().season));
    {
        // Append mode keeps the saved season in front. The inner block closes the stream, so the
        // added bytes are on disk before `check` opens the file.
        std::ofstream out(file, std::ios::binary | std::ios::app);
        out << "RZKX\x01\x00garbage";
    }
    CallResult r = Call({"check", file, "--json"});
    EXPECT_EQ(r.status, 4);
    const nlohmann::json json = nlohmann::json::parse(r.out);
    ASSERT_EQ(json["findings"].size(), 1u);
    EXPECT_EQ(json["findings"][0]["kind"], "extension_damaged");
    EXPECT_EQ(json["findings"][0]["dialog"], "");

    r = Call({"show", file});
    // Damage at the end does not stop `show`: the table goes to the output, the warning to the
    // error stream, and the status stays 0.
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Borussia"), std::string::npos);
    EXPECT_EQ(r.err,
              "Die Zusatzdaten der Datei (Anstoßzeiten, weitere Auswechslungen, Nachspielzeit) sind "
              "beschädigt und wurden nicht geladen.\n");
}

}  // namespace
}  // namespace rzk::test
