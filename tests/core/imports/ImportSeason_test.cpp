// SPDX-License-Identifier: GPL-3.0-or-later
// A fixture list becomes a season: teams, days, results, standings, and the
// refusals of what a season cannot hold.
#include "core/imports/ImportSeason.h"

#include <gtest/gtest.h>

#include "core/data/Lookups.h"
#include "core/imports/Transliterate.h"

namespace rzk {
namespace {

// A fixed day, later than the fixtures below, stands in for the current date so that results do
// not depend on the clock. Dates are written day, month, year.
const Date kToday{1, 6, 2025};

// Goals left at -1 mean a match not yet played. The text in where opens the refusals about this
// match, as in "Spiel („F“ – „G“): ...", which the tests below look for.
FixtureMatch M(std::string home, std::string guest, int homeGoals = -1, int guestGoals = -1) {
    FixtureMatch m;
    m.home = std::move(home);
    m.guest = std::move(guest);
    m.homeGoals = homeGoals;
    m.guestGoals = guestGoals;
    m.where = "Spiel";
    return m;
}

// Four teams, two days played, the third planned.
FixtureList FourTeams() {
    FixtureList list;
    list.name = "Liga 2024/25";
    // Number 0 means the round has no day number of its own; these three then become days 1, 2 and
    // 3 by their position.
    list.rounds = {{"Runde 1", 0, {M("A", "B", 2, 0), M("C", "D", 1, 1)}},
                   {"Runde 2", 0, {M("B", "C", 0, 3), M("D", "A", 1, 0)}},
                   {"Runde 3", 0, {M("A", "C"), M("B", "D")}}};
    list.rounds[0].matches[0].kickOff = KickOff{{23, 8, 2024}, 20 * 60 + 30};
    // A date without a time, to check that the two survive separately.
    list.rounds[2].matches[1].kickOff = KickOff{{6, 9, 2024}, -1};
    list.leftOut = {"Final"};
    return list;
}

// Default settings leave the number of rounds at 0, which lets the data decide it.
ImportedSeason Import(const FixtureList& list, const ImportSettings& settings = {}) {
    return SeasonFromFixtures(list, settings, kToday);
}

TEST(ImportSeason, PlaysTheDaysInOrderUnderTheChosenRules) {
    const ImportedSeason season = Import(FourTeams());
    const LeagueTable& t = season.table;
    EXPECT_EQ(t.header.tableName, "Liga 2024/25");
    EXPECT_EQ(t.header.pointRule, PointRule::ThreePoints);
    EXPECT_EQ(t.header.tieBreak, TieBreak::GoalDifference);
    // The current day is the last one with results, not the last one planned.
    EXPECT_EQ(t.header.currentDay, 2);
    // This array counts days from 0 while day() counts from 1, so index 2 is the planned third
    // day.
    EXPECT_EQ(t.header.resultsFlag[0], 1);
    EXPECT_EQ(t.header.resultsFlag[2], 0);
    ASSERT_EQ(t.day(3).size(), 2u);
    EXPECT_FALSE(t.day(3)[0].hasResult());
    // C: 4 points, 4:1; A: 3, 2:1; D: 4, 2:1 ... C and D level on 4 points, C ahead on goal difference.
    std::vector<std::string> order;
    for (const TeamEntry& team : t.teams) order.push_back(team.name);
    EXPECT_EQ(order, (std::vector<std::string>{"C", "D", "A", "B"}));
    // Matches hold team ids, and the teams are sorted by standing, so a name has to be looked up
    // by id and not by index.
    EXPECT_EQ(TeamNameById(t.teams, t.day(1)[0].homeTeam), "A");
    EXPECT_EQ(t.teams[0].plusPoints, 4);
    EXPECT_EQ(t.teams[0].trend, 0) << "C was second after the first day";
    // The table's Kickoff is a different type from the import's KickOff: year, month, day, hour,
    // minute. The 1230 minutes become 20 and 30, and a missing time becomes hour -1 with minute 0.
    EXPECT_EQ(t.day(1)[0].kickoff, (Kickoff{2024, 8, 23, 20, 30}));
    EXPECT_FALSE(t.day(1)[1].kickoff.set());
    EXPECT_EQ(t.day(3)[1].kickoff, (Kickoff{2024, 9, 6, -1, 0}));
    EXPECT_EQ(season.notes, (std::vector<std::string>{"Ausgelassen: die Runde „Final“."}));

    ImportSettings two;
    two.rules = {PointRule::TwoPoints, TieBreak::Classic};
    // C drew once and won once, which under two points gives 3:1. D has the same points, so the
    // check holds whichever of them leads.
    EXPECT_EQ(Import(FourTeams(), two).table.teams[0].minusPoints, 0 + 1 + 0);
}

TEST(ImportSeason, NumberedRoundsKeepTheirDay) {
    FixtureList list = FourTeams();
    // The numbers run against the list order: the first round becomes day 6, the planned one day
    // 2. Six is also the most that four teams can play in two rounds.
    list.rounds[0].number = 6;
    list.rounds[1].number = 1;
    list.rounds[2].number = 2;
    const LeagueTable t = Import(list).table;
    EXPECT_EQ(t.day(6).size(), 2u);
    // Day 2 has no results and days 3 to 5 are empty, yet the current day is 6, so gaps do not
    // stop the count.
    EXPECT_EQ(t.header.currentDay, 6);
}

TEST(ImportSeason, SameJoinsNamesAndTransliterationListsWhatItChanged) {
    // Beşiktaş replaces C in all three of its matches; one forgotten place would add a fifth team.
    FixtureList list = FourTeams();
    list.rounds[1].matches[0].home = "B II";
    list.rounds[0].matches[1].home = "Beşiktaş";
    list.rounds[1].matches[0].guest = "Beşiktaş";
    list.rounds[2].matches[0].guest = "Beşiktaş";
    ImportSettings settings;
    // Joins the first name to the second. Without it B II would count as a team of its own.
    settings.same = {{"B II", "B"}};
    try {
        Import(list, settings);
        ADD_FAILURE() << "accepted";
    } catch (const UnstorableNamesError& e) {
        EXPECT_STREQ(e.what(), "Die Tabellendatei kann diese Namen nicht speichern: „Beşiktaş“.");
    }
    // The same names are available without an exception, so a caller can ask before importing.
    EXPECT_EQ(UnstorableNames(list, settings), (std::vector<std::string>{"Beşiktaş"}));
    settings.transliterate = true;
    const ImportedSeason season = Import(list, settings);
    EXPECT_EQ(season.table.teams.size(), 4u);
    // Id 3 is not a place in the standings: this team took over C's results and leads the table.
    EXPECT_EQ(TeamNameById(season.table.teams, 3), "Besiktas");
    // The note on the left-out final is there as well; rewritten names come after it.
    EXPECT_EQ(season.notes.back(), "Umgeschrieben: „Beşiktaş“ → „Besiktas“");
}

TEST(ImportSeason, TransliterationWritesPlainLetters) {
    EXPECT_EQ(TransliteratedName("Beşiktaş"), "Besiktas");
    EXPECT_EQ(TransliteratedName("Çaykur Rizespor"), "Caykur Rizespor");
    // One letter may become two, as with Œ and ß, so a name can grow.
    EXPECT_EQ(TransliteratedName("Łódź ŒØ Straße"), "Lodz OEO Strasse");
    EXPECT_EQ(TransliteratedName("Steaua Bucureşti"), "Steaua Bucuresti");
    // A sign that is not a letter stays as it is. A name in another script, like the Cyrillic one
    // below, gives no result at all instead of a partial one.
    EXPECT_EQ(TransliteratedName("A × B"), "A × B");
    EXPECT_EQ(TransliteratedName("Спартак"), std::nullopt);
}

TEST(ImportSeason, RefusesWhatASeasonCannotHold) {
    // Searches anywhere in the message, so a case can leave out the match it names. The list is
    // taken by value, which lets a case be changed and used again.
    const auto refused = [](FixtureList list, const std::string& message, ImportSettings settings = {}) {
        try {
            Import(list, settings);
            ADD_FAILURE() << "accepted: " << message;
        } catch (const ImportError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    };
    FixtureList odd = FourTeams();
    odd.rounds[2].matches.push_back(M("E", "F"));
    // F already plays E on this day, so the second match is the one refused.
    odd.rounds[2].matches.push_back(M("F", "G"));
    refused(odd, "Spiel („F“ – „G“): die Mannschaft „F“ spielt am 3. Spieltag schon.");
    ImportSettings two;
    two.rounds = 2;
    FixtureList again = FourTeams();
    // The limit is per home side: two rounds allow A at home to B once, four rounds twice.
    again.rounds[2].matches[0] = M("A", "B");
    refused(again, "diese Begegnung gibt es schon am 1. Spieltag; in 2 Runden gibt es sie höchstens 1-mal.",
            two);
    FixtureList thrice = FourTeams();
    thrice.rounds[2].matches = {M("A", "B")};
    // With the rounds left open the import can go up to four, and only the third home match breaks
    // that limit. The message names the latest earlier meeting, day 3, not day 1.
    thrice.rounds.push_back({"Runde 4", 0, {M("A", "B")}});
    refused(thrice, "diese Begegnung gibt es schon am 3. Spieltag; in 4 Runden gibt es sie höchstens 2-mal.");
    FixtureList self = FourTeams();
    self.rounds[0].matches[0].guest = "A";
    refused(self, "eine Mannschaft spielt gegen sich selbst.");
    FixtureList longName = FourTeams();
    longName.rounds[0].matches[0].home = std::string(31, 'x');
    refused(longName, "ist länger als 30 Zeichen");
    FixtureList tooManyDays = FourTeams();
    // Four teams need three days a round, so two rounds end at day 6 and four at day 12. The
    // highest day number counts, not the three rounds present.
    tooManyDays.rounds[2].number = 7;
    tooManyDays.rounds[0].number = 1;
    tooManyDays.rounds[1].number = 2;
    refused(tooManyDays, "Die Daten haben 7 Spieltage; 4 Mannschaften spielen in 2 Runden 6.", two);
    tooManyDays.rounds[2].number = 13;
    refused(tooManyDays, "Die Daten haben 13 Spieltage; 4 Mannschaften spielen in 4 Runden 12.");
    refused(FixtureList{}, "Die Daten enthalten kein Spiel einer Liga-Runde.");
    ImportSettings five;
    // Zero leaves the choice to the data; any other value has to lie between 1 and 4.
    five.rounds = 5;
    refused(FourTeams(), "Eine Tabelle hält 1 bis 4 Runden; 5 Runden gehen nicht.", five);
}

TEST(ImportSeason, TakesOddLeaguesAndTheRoundsTheDataShows) {
    struct Case {
        const char* what;
        FixtureList list;
        int chosen;
        int rounds;
    };
    // With an odd number of teams one rests each day, and that must not be taken for a missing
    // match.
    FixtureList odd = FourTeams();  // E rests on days 1 and 3, A on day 2
    odd.rounds[1].matches[1] = M("D", "E", 1, 0);
    FixtureList twiceAtHome = FourTeams();  // A at home to B again on day 4
    twiceAtHome.rounds.push_back({"Runde 4", 0, {M("A", "B", 1, 1)}});
    FixtureList late = FourTeams();  // the third day is day 7: beyond two rounds' six
    late.rounds[2].number = 7;
    FixtureList fourth = FourTeams();  // A and B meet four times
    // A and B are at home twice each. Three rounds would allow two home matches to one side but
    // only three meetings in all, so the fourth meeting calls for a fourth round.
    fourth.rounds[2].matches = {M("B", "A", 0, 0)};
    fourth.rounds.push_back({"Runde 4", 0, {M("A", "B", 2, 2)}});
    fourth.rounds.push_back({"Runde 5", 0, {M("B", "A", 1, 0)}});
    // A chosen value of 0 asks for the rounds the data shows. Three days of four teams would fit
    // into one round, yet the result is 2, the least the import assumes by itself; a single round
    // has to be chosen.
    const std::vector<Case> cases = {
        {"first half", FourTeams(), 0, 2},
        {"one round chosen", FourTeams(), 1, 1},
        {"five teams", odd, 0, 2},
        {"A twice at home to B", twiceAtHome, 0, 3},
        {"day 7", late, 0, 3},
        {"four meetings", fourth, 0, 4},
    };
    for (const Case& c : cases) {
        ImportSettings settings;
        settings.rounds = c.chosen;
        const ImportedSeason season = Import(c.list, settings);
        EXPECT_EQ(season.table.competition.rounds, c.rounds) << c.what;
    }
    // The resting team gets no invented partner: five teams stay five.
    EXPECT_EQ(Import(odd).table.teams.size(), 5u);
}

TEST(ImportSeason, OpensWithTheMenuOfAPlayedSeason) {
    Document doc;
    OpenImportedSeason(doc, Import(FourTeams()).table, kToday);
    // An imported season has no table file behind it yet, so it opens as unsaved and without a
    // name.
    EXPECT_TRUE(doc.modified);
    EXPECT_TRUE(doc.untitled);
    EXPECT_TRUE(doc.commandEnabled(cmd::EnterResults));
    EXPECT_TRUE(doc.commandEnabled(cmd::EnterScorers));
}

}  // namespace
}  // namespace rzk
