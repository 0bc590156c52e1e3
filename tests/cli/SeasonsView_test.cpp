// SPDX-License-Identifier: GPL-3.0-or-later
// The all-time table over several season files, against one worked out here
// from the results alone; and the next season as an `apply` operation.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "CliTestSupport.h"
#include "core/season/EnterResults.h"
#include "core/season/GenerateSchedule.h"
#include "core/season/NewSeason.h"
#include "core/season/NewTable.h"

namespace rzk {
namespace {

using nlohmann::json;
using test::Call;

// Handed to every call in this file that changes a document directly, so the saved tables do not
// depend on the day the tests run.
const Date kToday{1, 6, 2027};

// Every planned day played with results from a fixed sequence.
void PlayAll(Document& doc, std::uint64_t seed) {
    // The callback answers every notice with true, so the schedule is made without stopping for an
    // answer. A failed ASSERT leaves only this function: the test is marked as failed, but the
    // caller goes on with the half-played season.
    ASSERT_TRUE(GenerateSchedule(
                    doc, {{}, seed, true}, [](const Notice&) { return true; }, kToday)
                    .ok());
    // The same seed drives the schedule and the results, so a season can be repeated exactly. The
    // caller passes 17, 18 and 19 for its three seasons.
    SeededRandom random(seed);
    // Goes through all possible day numbers, counted from 1, and skips the unplanned ones, so the
    // number of days need not be worked out from the number of teams.
    for (int d = 1; d <= kMaxDays; ++d) {
        if (doc.season->day(d).empty()) continue;
        EnterResultsInput input{d, {}};
        // One result per pairing, in the order of the day's list and as text. A braced list is
        // evaluated from left to right, so the home goals are drawn before the guest goals with
        // every compiler; two plain function arguments would leave that order open.
        for (std::size_t k = 0; k < doc.season->day(d).size(); ++k)
            input.results.push_back({std::to_string(random.below(4)), std::to_string(random.below(3))});
        ASSERT_TRUE(EnterResults(doc, input, kToday).ok());
    }
}

// One team's totals over all files. The seasons are a set of file indexes, so its size is the
// number of different seasons however often an index is inserted.
struct Sum {
    std::set<int> seasons;
    int games = 0, wins = 0, draws = 0, losses = 0, scored = 0, conceded = 0;
};

class SeasonsViewTest : public test::CliFiles {};

// One document is carried through three seasons and saved after each. The files are then read back
// and added up by hand, and the command must print the same rows.
TEST_F(SeasonsViewTest, ThreeSeasonsGiveTheAllTimeTableOfTheirResults) {
    Document doc;
    ASSERT_TRUE(CreateTable(doc, {"Liga 2025/26", {"A", "B", "C", "D", "E", "F"}}, kToday).ok());
    std::vector<std::string> files;
    for (int season = 0; season < 3; ++season) {
        if (season > 0) {
            // A copy, because NewSeason works on the very document that holds this name. Whoever
            // stands last in the list leaves, and "Neu1" or "Neu2" joins.
            const std::string last = doc.season->teams.back().name;
            const Outcome next = NewSeason(
                doc, {NextSeasonName(doc.season->header.tableName), {last}, {"Neu" + std::to_string(season)}},
                kToday);
            ASSERT_TRUE(next.ok());
        }
        // Done after NewSeason and before the file is saved, so files 0 and 1 hold the old name
        // and only file 2 the new one.
        if (season == 2) doc.season->teams.front().name += " 1904";  // renamed for its last season
        PlayAll(doc, 17 + static_cast<std::uint64_t>(season));
        files.push_back(Path("saison" + std::to_string(season) + ".tab"));
        ASSERT_TRUE(SaveTableFile(files.back(), *doc.season));
    }
    // Two steps of NextSeasonName from "Liga 2025/26", by way of 2026/27.
    EXPECT_EQ(doc.season->header.tableName, "Liga 2027/28");
    const std::string renamed = doc.season->teams.front().name;
    // Cuts off the five characters of " 1904", so "A 1904" gives "A". This relies on the renamed
    // team still standing first in the list after its season was played.
    const std::string old = renamed.substr(0, renamed.size() - 5);

    // Worked out from the results, match by match.
    std::map<std::string, Sum> sums;
    for (int s = 0; s < 3; ++s) {
        const LeagueTable t = *LoadTableFile(files[static_cast<std::size_t>(s)]);
        // Ids are looked up in the table of their own file, and teams are followed from season to
        // season by name. The old name is turned into the new one here, which is what --same asks
        // of the command.
        const auto name = [&](int id) {
            for (const TeamEntry& team : t.teams)
                if (team.id == id) return team.name == old ? renamed : team.name;
            return std::string();
        };
        // Seasons are counted from the team list and not from the matches, so a team would have
        // its season even without a match.
        for (const TeamEntry& team : t.teams) sums[name(team.id)].seasons.insert(s);
        // Unplayed matches need no check: PlayAll gave every pairing a result, so no goal count of
        // -1 can get into the sums.
        for (const MatchDayList& day : t.days)
            for (const MatchEntry& m : day) {
                // Called twice per match with the sides swapped: 2:1 is a win with 2 scored for
                // the home team and a defeat with 1 scored for the guests.
                const auto add = [&](int id, int mine, int theirs) {
                    Sum& x = sums[name(id)];
                    ++x.games;
                    x.scored += mine;
                    x.conceded += theirs;
                    (mine > theirs ? x.wins : mine == theirs ? x.draws : x.losses)++;
                };
                add(m.homeTeam, m.homeGoals, m.guestGoals);
                add(m.guestTeam, m.guestGoals, m.homeGoals);
            }
    }
    json expected = json::array();
    // The first three keys are turned round so that an ascending sort puts the best team first. 10
    // wins and 2 draws give -32, and 12:7 goals give -5. The name decides only the order among
    // equals.
    std::vector<std::tuple<int, int, int, std::string>> order;
    for (const auto& [n, x] : sums)
        order.emplace_back(-(3 * x.wins + x.draws), x.conceded - x.scored, -x.scored, n);
    std::sort(order.begin(), order.end());
    int place = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& [points, diff, scored, n] = order[i];
        // Teams level on points, difference and goals share a place, and the next one takes its
        // position in the list: 1, 2, 2, 4. The name is left out of the comparison, or no place
        // would ever be shared.
        if (i == 0 ||
            std::tie(points, diff, scored) !=
                std::tie(std::get<0>(order[i - 1]), std::get<1>(order[i - 1]), std::get<2>(order[i - 1])))
            place = static_cast<int>(i) + 1;
        const Sum& x = sums[n];
        // The points are worked out again because the sort key holds them negated.
        expected.push_back({{"place", place},
                            {"name", n},
                            {"seasons", x.seasons.size()},
                            {"games", x.games},
                            {"wins", x.wins},
                            {"draws", x.draws},
                            {"losses", x.losses},
                            {"goals_scored", x.scored},
                            {"goals_conceded", x.conceded},
                            {"points", 3 * x.wins + x.draws}});
    }

    const auto r = Call({"view-seasons", files[0], files[1], files[2], "all-time", "--json",
                         "--points-per-win", "3", "--same", old + "=" + renamed});
    ASSERT_EQ(r.status, 0) << r.err;
    // Arrays compare element by element, so the order of the rows is checked along with their
    // figures.
    EXPECT_EQ(json::parse(r.out), json({{"rows", expected}}));
    EXPECT_EQ(sums.size(), 8u);  // six, one joining each later season

    // Without --same the renamed team is a team of its own.
    const auto apart = Call({"view-seasons", files[0], files[1], files[2], "all-time", "--json"});
    ASSERT_EQ(apart.status, 0) << apart.err;
    // The eight teams from above plus the second name of the renamed one.
    EXPECT_EQ(json::parse(apart.out)["rows"].size(), 9u);

    // The export: a CSV file with one line per team under the headings.
    const std::string csv = Path("ewig.csv");
    ASSERT_EQ(Call({"view-seasons", files[0], files[1], "all-time", "--out", csv}).status, 0);
    const std::string text = test::ReadText(csv);
    // rfind from position 0 tests the beginning of the text only. The three bytes are the UTF-8
    // byte order mark; the last escape ends before the P, which is no hexadecimal digit.
    EXPECT_EQ(text.rfind("\xEF\xBB\xBFPlatz;Mannschaft;Spielzeiten;Spiele;", 0), 0u) << text;
}

TEST_F(SeasonsViewTest, WrongCallsAreUsageErrors) {
    const std::string file = Path("a.tab");
    Document doc;
    ASSERT_TRUE(CreateTable(doc, {"Liga", {"A", "B"}}, kToday).ok());
    ASSERT_TRUE(SaveTableFile(file, *doc.season));
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"view-seasons", file},
             {"view-seasons", "all-time"},
             {"view-seasons", file, "all-time", "--same", "ohneGleich"},
             {"view-seasons", file, "all-time", "--points-per-win", "0"},
             {"view-seasons", file, "all-time", "--bunt"},
         })
        EXPECT_EQ(Call(args).status, 2) << args.back();

    // Renames that contradict each other, a name in no season and one season
    // twice (also under another name) are named.
    std::filesystem::create_symlink(file, Path("b.tab"));
    // The culprit is the part of the message that names the argument at fault. In the last case
    // the two paths differ as text and only the link makes them one file; the message names the
    // path as it was given.
    struct Case {
        std::vector<std::string> args;
        std::string culprit;
    } cases[] = {
        {{"view-seasons", file, "all-time", "--same", "A=B", "--same", "A=C"},
         "„A“ mehr als einen neuen Namen"},
        {{"view-seasons", file, "all-time", "--same", "X=A"}, "„X“ aus --same kommt in keiner"},
        {{"view-seasons", file, file, "all-time"}, "„" + file + "“ ist schon einmal"},
        {{"view-seasons", file, Path("b.tab"), "all-time"}, "„" + Path("b.tab") + "“ ist schon einmal"},
    };
    for (const Case& c : cases) {
        const auto r = Call(c.args);
        EXPECT_EQ(r.status, 2) << c.culprit;
        EXPECT_NE(r.err.find(c.culprit), std::string::npos) << r.err;
    }
    // The call itself is well formed and only the file is missing, hence 1 and not the 2 of a
    // usage error.
    EXPECT_EQ(Call({"view-seasons", Path("fehlt.tab"), "all-time"}).status, 1);
}

TEST_F(SeasonsViewTest, NeverWritesOverOneOfItsSeasons) {
    Document doc;
    ASSERT_TRUE(CreateTable(doc, {"Liga", {"A", "B"}}, kToday).ok());
    const std::string first = Path("a.tab"), second = Path("b.tab");
    ASSERT_TRUE(SaveTableFile(first, *doc.season));
    ASSERT_TRUE(SaveTableFile(second, *doc.season));
    // The link has a name of its own, so comparing path texts would not show that writing to it
    // hits the second season.
    std::filesystem::create_symlink(second, Path("verweis.csv"));
    // Read before the calls and compared after each, so a refusal that came only after the file
    // had been opened for writing would show.
    const std::vector<std::uint8_t> before = test::ReadBytes(second);
    for (const std::string& out : {second, Path("verweis.csv")}) {
        const auto r = Call({"view-seasons", first, second, "all-time", "--out", out});
        EXPECT_EQ(r.status, 1) << out;
        EXPECT_NE(r.err.find("ist die Tabellendatei selbst"), std::string::npos) << r.err;
        EXPECT_EQ(test::ReadBytes(second), before);
    }
}

TEST_F(SeasonsViewTest, NewSeasonRunsAsAnApplyOperation) {
    const std::string ops = Path("ops.json");
    // The operations run in list order on one document: new_season needs the table that new_table
    // has just made.
    test::WriteText(ops, R"([{"op": "new_table", "name": "Liga 2026/27", "teams": ["A", "B", "C", "D"]},
        {"op": "new_season", "name": "Liga 2027/28", "leaving": ["D"], "joining": ["E"]}])");
    const std::string out = Path("next.tab");
    const auto r = Call({"apply", "--ops", ops, "--out", out, "--today", "1.7.2027"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto t = LoadTableFile(out);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->header.tableName, "Liga 2027/28");
    ASSERT_EQ(t->teams.size(), 4u);
    // The three that stay keep their places and the new team comes after them: A, B, C, E.
    EXPECT_EQ(t->teams[3].name, "E");

    test::WriteText(ops, R"([{"op": "new_table", "name": "L", "teams": ["A", "B"]},
        {"op": "new_season", "name": "L2", "leaving": ["Z"]}])");
    const auto refused = Call({"apply", "--ops", ops, "--out", out});
    // A refused operation ends with 3, apart from the 2 of a wrong call and the 1 of a file that
    // cannot be read.
    EXPECT_EQ(refused.status, 3);
    EXPECT_NE(refused.err.find("Die Mannschaft „Z“ gibt es in der Tabelle nicht!"), std::string::npos);
}

}  // namespace
}  // namespace rzk
