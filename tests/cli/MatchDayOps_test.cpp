// SPDX-License-Identifier: GPL-3.0-or-later
// The match-day, settings and font operations of `apply`, called by name.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cctype>

#include "cli/Ops.h"
#include "core/data/Texts.h"
#include "core/data/TableFile.h"
#include "core/season/EnterResults.h"
#include "core/season/KickoffTimes.h"
#include "core/season/FontChoice.h"
#include "core/season/ManipulateTable.h"
#include "core/season/OpsFixture.h"
#include "core/season/PlanMatchDay.h"
#include "core/season/Settings.h"

namespace rzk::cli {
namespace {

using nlohmann::json;
using test::kOpsToday;

// Calls the operation by the name in its "op" key and returns its Outcome. Malformed input leaves
// as an exception, so tests use either ok() and refusal or EXPECT_THROW.
Outcome Apply(Document& doc, const json& op) {
    return Operations().at(op.at("op").get<std::string>())(doc, op, kOpsToday);
}

// The steps build on each other: results need the planned day, and the manipulation must overturn
// the order that the results gave.
TEST(MatchDayOps, PlanEnterAndManipulate) {
    Document doc = test::SeasonWith({"A", "B", "C", "D"});
    // The second pairing has a null home_tip and no guest_tip at all. Both mean no tip and are
    // stored as -1.
    ASSERT_TRUE(Apply(doc, json::parse(R"({"op": "plan_day", "day": 3, "pairings": [
        {"home": "A", "guest": "B", "home_tip": 2, "guest_tip": 1},
        {"home": "C", "guest": "D", "home_tip": null}]})"))
                    .ok());
    // A reference into the season, so the checks after enter_results see the new goals without
    // fetching the day again.
    const MatchDayList& day = doc.season->day(3);
    ASSERT_EQ(day.size(), 2u);
    EXPECT_EQ(day[0].homeTip, 2);
    EXPECT_EQ(day[0].guestTip, 1);
    // Teams are numbered from 1 in the order they were given, so C is 3.
    EXPECT_EQ(day[1].homeTeam, 3);
    EXPECT_EQ(day[1].homeTip, -1);
    EXPECT_EQ(day[1].guestTip, -1);

    // The list has one entry for each pairing of the day, in order; null leaves the second match
    // open, and its goals stay -1.
    ASSERT_TRUE(
        Apply(doc, json::parse(R"({"op": "enter_results", "day": 3, "results": [[2, 1], null]})")).ok());
    EXPECT_EQ(day[0].homeGoals, 2);
    EXPECT_EQ(day[1].homeGoals, -1);
    // A win gives 2 points in this table, and A moves to, or stays at, the front once the results
    // are in.
    EXPECT_EQ(test::Team(doc, "A").plusPoints, 2);
    EXPECT_EQ(doc.season->teams.front().name, "A");

    ASSERT_TRUE(Apply(doc, json::parse(R"({"op": "manipulate", "team": "A", "plus_points": 0,
        "minus_points": 4, "goals_scored": 50, "goals_conceded": 20})"))
                    .ok());
    EXPECT_EQ(test::Team(doc, "A").minusPoints, 4);
    // A now has 0:4 points but a goal difference of +30. It still goes to the end, so points count
    // before goals, and the table is sorted again after a manipulation.
    EXPECT_EQ(doc.season->teams.back().name, "A");
}

TEST(MatchDayOps, RefusalsCarryTheDialogsMessages) {
    Document doc = test::SeasonWith({"A", "B", "C", "D"});
    // A–B and C–D are planned on day 1. The cases below rely on it: one repeats A–B on day 2, one
    // plans day 1 again, and one gives a single result for the two matches.
    test::PutPairings(doc, 1, {{1, 2}, {3, 4}});
    struct Case {
        const char* op;
        const char* text;
    };
    // These operations are well formed, but their content is not acceptable. A tip of -1 is
    // refused although it is the stored mark for no tip, and so is the half-open result -1:3.
    // Three promoted and two relegated make 5, more than the 4 teams. The colour 2147483647 fits
    // an int and still is no valid colour.
    const Case cases[] = {
        {R"({"op": "plan_day", "day": 2, "pairings": [{"home": "B", "guest": "C", "home_tip": -1}]})",
         kCheckTipsText},
        {R"({"op": "plan_day", "day": 2, "pairings": [{"home": "A", "guest": "B"}]})",
         "Diese Begegnung gibt es schon am 1. Spieltag!"},
        {R"({"op": "plan_day", "day": 2, "pairings": [{"home": "A", "guest": "Zeta"}]})", kCheckPairingsText},
        {R"({"op": "plan_day", "day": 1, "pairings": [{"home": "B", "guest": "A"}]})", kDayNotFreeText},
        {R"({"op": "enter_results", "day": 1, "results": [[2, 1]]})", kCheckResultsText},
        {R"({"op": "enter_results", "day": 1, "results": [[2, 1], [-5, 3]]})", kCheckResultsText},
        {R"({"op": "enter_results", "day": 1, "results": [[2, 1], [-1, 3]]})", kCheckResultsText},
        {R"({"op": "enter_results", "day": 4, "results": []})", kDayNotPlannedText},
        {R"({"op": "manipulate", "team": "A", "plus_points": 300, "minus_points": 0,
             "goals_scored": 0, "goals_conceded": 0})",
         kCheckEntriesText},
        {R"({"op": "manipulate", "team": "Zeta", "plus_points": 1, "minus_points": 0,
             "goals_scored": 0, "goals_conceded": 0})",
         kUnknownTeamText},
        {R"({"op": "settings", "leader_title": 0, "uefa_count": 6, "uefa_first_place": 2, "promoted": 0,
             "relegated": 0, "text_colour": 0, "background_colour": 65280})",
         kCheckUefaText},
        {R"({"op": "settings", "leader_title": 1, "uefa_count": 0, "uefa_first_place": 2, "promoted": 3,
             "relegated": 2, "text_colour": 0, "background_colour": 65280})",
         kTooManyPromotedText},
        {R"({"op": "settings", "leader_title": 0, "uefa_count": 0, "uefa_first_place": 2, "promoted": 0,
             "relegated": 0, "text_colour": 2147483647, "background_colour": 0})",
         kColourRangeText},
        {R"({"op": "font", "face": "Keine solche Schrift 123", "size": 20})", kFaceMissingText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        const Outcome outcome = Apply(doc, json::parse(c.op));
        // ASSERT, because the next line reads the refusal, which an accepted operation does not
        // have.
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.refusal->text, c.text);
    }
    // All cases ran on the same document, so one check at the end shows that none of them changed
    // it.
    EXPECT_FALSE(doc.modified);
}

// Here the shape is wrong: a key is absent, a type does not fit or a number exceeds int. That
// raises OpUsageError, whereas well-formed but unacceptable content gives a refusal.
TEST(MatchDayOps, MalformedOperationsAreUsageErrors) {
    Document doc = test::SeasonWith({"A", "B"});
    test::PutPairings(doc, 1, {{1, 2}});
    // Nothing is converted to fit: "3" is not taken for 3, 1.5 is not rounded, false is not 0, and
    // a result with one number is not completed.
    const char* ops[] = {
        R"({"op": "plan_day", "pairings": []})",
        R"({"op": "plan_day", "day": "3", "pairings": []})",
        R"({"op": "plan_day", "day": 3, "pairings": {}})",
        R"({"op": "plan_day", "day": 3, "pairings": [{"home": "A"}]})",
        R"({"op": "plan_day", "day": 3, "pairings": [{"home": "A", "guest": 2}]})",
        R"({"op": "plan_day", "day": 3, "pairings": [{"home": "A", "guest": "B", "home_tip": "2"}]})",
        R"({"op": "enter_results", "day": 1})",
        R"({"op": "enter_results", "day": 1.5, "results": [null]})",
        // Beyond the int range: never read modulo 2^32 or clamped.
        R"({"op": "enter_results", "day": 18446744073709551615, "results": []})",
        R"({"op": "settings", "leader_title": 0, "uefa_count": 0, "uefa_first_place": 2, "promoted": 0,
            "relegated": 0, "text_colour": 99999999999, "background_colour": 0})",
        R"({"op": "enter_results", "day": 1, "results": [[2]]})",
        R"({"op": "enter_results", "day": 1, "results": [[2, "1"]]})",
        R"({"op": "manipulate", "team": "A", "plus_points": 1, "minus_points": 1, "goals_scored": 1})",
        R"({"op": "manipulate", "team": 1, "plus_points": 1, "minus_points": 1, "goals_scored": 1,
            "goals_conceded": 1})",
        R"({"op": "settings", "leader_title": 0, "uefa_count": 4, "uefa_first_place": 2, "promoted": 0,
            "relegated": 3, "text_colour": 0})",
        R"({"op": "settings", "leader_title": false, "uefa_count": 4, "uefa_first_place": 2, "promoted": 0,
            "relegated": 3, "text_colour": 0, "background_colour": 0})",
        R"({"op": "font", "face": "Arial"})",
        R"({"op": "font", "face": "Arial", "size": "20"})",
        R"({"op": "font", "size": 20})",
    };
    // Another exception type, such as one from the JSON library, would fail the test too.
    for (const char* op : ops) EXPECT_THROW(Apply(doc, json::parse(op)), OpUsageError) << op;
    EXPECT_FALSE(doc.modified);
}

TEST(MatchDayOps, SettingsAndFont) {
    Document doc = test::SeasonOf(18);
    ASSERT_TRUE(Apply(doc, json::parse(R"({"op": "settings", "leader_title": 1, "uefa_count": 0,
        "uefa_first_place": 1, "promoted": 2, "relegated": 3, "text_colour": 255,
        "background_colour": 16777215})"))
                    .ok());
    // A reference, so the font checks further down read the same header after later operations
    // have changed it.
    const TableHeader& h = doc.season->header;
    EXPECT_EQ(h.leaderTitle, 1);
    EXPECT_EQ(h.promoted, 2);
    EXPECT_EQ(h.relegated, 3);
    EXPECT_EQ(h.textColour, 255u);
    // 16777215 is 0xFFFFFF, the largest value that three bytes hold.
    EXPECT_EQ(h.backgroundColour, 0xFFFFFFu);

    // A face fontconfig lists, typed in small letters.
    std::string family;
    // The test asks fontconfig itself for a face, so it does not depend on a particular font being
    // installed.
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        FcPattern* pattern = FcPatternCreate();
        // The argument list is variadic and ends at a null pointer. The cast makes sure a pointer
        // is passed, not an integer zero of another size.
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
        if (FcFontSet* fonts = FcFontList(config, pattern, objects)) {
            FcChar8* name = nullptr;
            // The name belongs to the pattern inside the font set. It is copied into family here,
            // because the pointer is no longer valid once the set is destroyed.
            if (fonts->nfont > 0 && FcPatternGetString(fonts->fonts[0], FC_FAMILY, 0, &name) == FcResultMatch)
                family = reinterpret_cast<const char*>(name);
            FcFontSetDestroy(fonts);
        }
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        FcConfigDestroy(config);
    }
    // Only faces of at most 31 bytes are tried. The settings checks above have already run when
    // the test is skipped here.
    if (family.empty() || family.size() > 31) GTEST_SKIP() << "no usable font installed";
    std::string typed = family;
    // tolower needs a value in the range of unsigned char; a negative char from a UTF-8 name would
    // be undefined behaviour.
    for (char& ch : typed) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    ASSERT_TRUE(Apply(doc, json{{"op", "font"}, {"face", typed}, {"size", 20}}).ok());
    // The face is stored as typed, in small letters, and not in the spelling fontconfig lists.
    EXPECT_EQ(h.fontFace, typed);
    EXPECT_EQ(h.fontSize, 20);
    // The face is the one just accepted, so only the size of 120 can be the reason for the
    // refusal.
    const Outcome badSize = Apply(doc, json{{"op", "font"}, {"face", typed}, {"size", 120}});
    ASSERT_FALSE(badSize.ok());
    EXPECT_EQ(badSize.refusal->text, kBadFontSizeText);
}

// Today's match by operations: a table with five substitutions and nine on
// the bench, a day planned with its kick-off, one pairing moved, the whole
// match in one report, smaller settings refused while the match needs more.
TEST(MatchDayOps, TodaysMatch) {
    // The document starts without a table; new_table creates the season, so doc.season may be used
    // only after it.
    Document doc;
    ASSERT_TRUE(Apply(doc, json::parse(R"({"op": "new_table", "name": "L", "teams": ["A", "B", "C", "D"],
        "substitutions": 5, "bench_size": 9})"))
                    .ok());
    EXPECT_EQ(doc.season->extension.substitutions, 5);
    EXPECT_EQ(doc.season->extension.benchSize, 9);
    // The report below names A1 to A20 and B1 to B20, eleven players and nine on the bench, so
    // squads of 25 cover them.
    test::PutSquad(doc, 1, "A", 25);
    test::PutSquad(doc, 2, "B", 25);
    ASSERT_TRUE(Apply(doc, json::parse(R"({"op": "plan_day", "day": 1, "kickoff": "22.8.2026 15:30",
        "pairings": [{"home": "A", "guest": "B"}, {"home": "C", "guest": "D"}]})"))
                    .ok());
    // The kick-off was given once for the day, yet the second pairing has it too. The weekday is
    // worked out from the date.
    EXPECT_EQ(KickoffText(doc.season->day(1)[1].kickoff), "Sa 22.8.2026 15:30");
    // This date is in ISO form, the one above in German form; both are read. Only C–D is moved.
    ASSERT_TRUE(Apply(doc, json::parse(R"({"op": "kickoff", "day": 1, "home": "C", "guest": "D",
        "kickoff": "2026-08-23 17:30"})"))
                    .ok());
    EXPECT_EQ(KickoffText(doc.season->day(1)[1].kickoff), "So 23.8.2026 17:30");
    EXPECT_EQ(Apply(doc, json::parse(R"({"op": "kickoff", "day": 1, "home": "C", "guest": "D",
        "kickoff": "32.8.2026"})"))
                  .refusal->text,
              kCheckKickoffText);

    // The 1:0 entered here is the score that the report's only goal leads to.
    ASSERT_TRUE(
        Apply(doc, json::parse(R"({"op": "enter_results", "day": 1, "results": [[1, 0], null]})")).ok());
    json report = json::parse(R"({"op": "match_report", "day": 1, "home": "A", "guest": "B",
        "home_cards": "16g", "goals": [{"home_score": "1", "guest_score": "0", "minute": "90+3",
        "scorer": "A16", "team": "home"}]})");
    for (const char* side : {"home", "guest"}) {
        // Comparing with a std::string compares the letters; two plain char pointers would compare
        // addresses.
        const std::string prefix = side == std::string("home") ? "A" : "B";
        json players = json::array(), bench = json::array(), subs = json::array();
        // Numbers 1 to 11 go into the line-up and 12 to 20 onto the bench, which fills the nine
        // places of bench_size.
        for (int i = 1; i <= 20; ++i)
            (i <= 11 ? players : bench)
                .push_back({{"name", prefix + std::to_string(i)}, {"shirt", std::to_string(i)}});
        // For i = 4 this gives A5 off, A16 on, in minute 64. The checks below read that fifth
        // substitution at index 4.
        for (int i = 0; i < 5; ++i)
            subs.push_back({{"off", prefix + std::to_string(i + 1)},
                            {"on", prefix + std::to_string(12 + i)},
                            {"minute", std::to_string(60 + i)}});
        report[std::string(side) + "_players"] = players;
        report[std::string(side) + "_bench"] = bench;
        report[std::string(side) + "_substitutions"] = subs;
    }
    const Outcome done = Apply(doc, report);
    // The message is evaluated only when the assertion fails, so the refusal is read only if there
    // is one.
    ASSERT_TRUE(done.ok()) << done.refusal->text;
    const MatchEntry& m = doc.season->day(1)[0];
    EXPECT_EQ(m.homeSide.playersOn[4], 16);
    EXPECT_EQ(m.homeSide.substitutionMinute[4], 64);
    // The last of the nine bench places holds player 20.
    EXPECT_EQ(m.guestSide.bench[8], 20);
    EXPECT_EQ(m.homeSide.cautions[15], 1);  // A16, on in substitution 5
    // "90+3" is stored in two parts, the minute 90 and the added 3.
    EXPECT_EQ(m.minute[0], 90);
    EXPECT_EQ(m.added[0], 3);
    EXPECT_EQ(m.scorer[0], 16);

    // Encoding and decoding must give an equal table, so the file format holds the fifth
    // substitution, the ninth bench place, the kick-offs and the added time.
    const auto loaded = DecodeTable(EncodeTable(*doc.season));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, *doc.season);

    // Each side already has five substitutions in the report, so a limit of four is refused and
    // the recorded match is not cut short.
    EXPECT_EQ(Apply(doc, json::parse(R"({"op": "settings", "leader_title": 0, "uefa_count": 0,
        "uefa_first_place": 0, "promoted": 0, "relegated": 0, "text_colour": 0, "background_colour": 0,
        "substitutions": 4})"))
                  .refusal->text,
              "Es sind bereits mehr Auswechslungen oder Auswechselspieler eingetragen, als diese Vorgaben "
              "zulassen!");
}

}  // namespace
}  // namespace rzk::cli
