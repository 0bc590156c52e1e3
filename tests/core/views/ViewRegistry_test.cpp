// SPDX-License-Identifier: GPL-3.0-or-later
// One list of views for `view`, `export --what` and the print dialog: the
// shape each kind of argument takes from either caller, older names, and
// every entry made from arguments of its kind.

#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "core/data/Lookups.h"
#include "core/data/SeasonFixtures.h"
#include "core/views/ViewRegistry.h"

namespace rzk::test {
namespace {

using K = ViewArgKind;
using C = ViewCaller;

TEST(ViewRegistry, ArgumentsFitTheShapeOfTheirKind) {
    struct Case {
        K takes;
        std::vector<std::string> args;
        C caller;
        bool fits;
    } cases[] = {
        {K::None, {}, C::View, true},
        {K::None, {"3"}, C::Export, false},
        {K::Day, {"5"}, C::Export, true},
        {K::Day, {}, C::View, false},
        {K::Day, {""}, C::Export, false},  // "matchday:"
        {K::Day, {"5", "6"}, C::View, false},
        {K::DayAndPairing, {"5", "2"}, C::Export, true},
        {K::DayAndPairing, {"5", "2"}, C::View, true},
        {K::DayAndPairing, {"5", "Köln", "Bonn"}, C::View, true},  // the view's older form
        {K::DayAndPairing, {"5", "Köln"}, C::View, false},         // a guest is missing, not a number
        {K::DayAndPairing, {"5"}, C::Export, false},
        {K::TwoTeams, {"A", "B"}, C::Export, true},
        {K::TwoTeams, {"A"}, C::View, false},
        {K::TwoTeams, {"A", ""}, C::Export, false},
        // A view shows the teams it is given; an export without names every team.
        {K::SomeTeams, {}, C::Export, true},
        {K::SomeTeams, {}, C::View, false},
        {K::SomeTeams, {"A", "B", "C"}, C::View, true},
        {K::SomeTeams, std::vector<std::string>(kMaxTeams + 1, "A"), C::Export, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArgsFit(c.takes, c.args, c.caller), c.fits)
            << static_cast<int>(c.takes) << " " << c.args.size() << " " << static_cast<int>(c.caller);
}

TEST(ViewRegistry, UsageWritesOneDescriptionForBothCallers) {
    const struct {
        K takes;
        const char *view, *exported;
    } cases[] = {
        {K::None, "", ""},
        {K::Day, "TAG", ":TAG"},
        {K::DayAndPairing, "TAG PAARUNG", ":TAG:PAARUNG"},
        {K::TwoTeams, "MANNSCHAFT_A MANNSCHAFT_B", ":MANNSCHAFT_A:MANNSCHAFT_B"},
        {K::SomeTeams, "MANNSCHAFT...", "[:MANNSCHAFT...]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArgsUsage(c.takes, C::View), c.view);
        EXPECT_EQ(ArgsUsage(c.takes, C::Export), c.exported);
    }
}

// Arguments of each kind that this season has, as words.
std::vector<std::string> ArgsOf(const LeagueTable& table, K takes) {
    const MatchEntry& first = table.day(1)[0];
    switch (takes) {
    case K::None: return {};
    case K::Day: return {"2"};
    case K::DayAndPairing: return {"1", "1"};
    case K::TwoTeams: return {"Team 1", "Team 2"};
    case K::SomeTeams:
        return {TeamNameById(table.teams, first.homeTeam), TeamNameById(table.teams, first.guestTeam)};
    }
    return {};
}

// A new entry cannot be left out: each is viewed and exported, in the form
// its usage writes, and the print dialog's Alt letters stay unique.
TEST(ViewRegistry, EveryEntryIsMadeFromArgumentsOfItsKind) {
    const LeagueTable table = MakeSeason(18, 3, 9, 30);
    std::set<char> altLetters;
    for (const ViewEntry& e : ViewEntries()) {
        SCOPED_TRACE(e.name);
        const std::vector<std::string> args = ArgsOf(table, e.takes);
        ASSERT_TRUE(ArgsFit(e.takes, args, C::Export));
        std::string what = e.name;
        for (const std::string& a : args) what += ":" + a;
        ASSERT_TRUE(e.item);
        const std::vector<ExportItem> items = ExportItems(table, what);
        ASSERT_EQ(items.size(), 1u);
        for (const std::string& alias : e.aliases) EXPECT_EQ(ExportItems(table, alias)[0].key, items[0].key);
        if (e.view) {
            ASSERT_TRUE(ArgsFit(e.takes, args, C::View));
            EXPECT_NO_THROW(e.view(table, ViewArgs{args, {}}));
        }
        const auto amp = e.printLabel.find('&');
        ASSERT_NE(amp, std::string::npos);
        EXPECT_TRUE(altLetters.insert(static_cast<char>(std::tolower(e.printLabel[amp + 1]))).second);
        EXPECT_NE(ExportKindList().find(e.name + ArgsUsage(e.takes, C::Export)), std::string::npos);
    }
}

TEST(ViewRegistry, OlderNamesAskForTheSameEntryOnce) {
    const std::vector<ExportRequest> requests = ParseExportList("scorers-season,scorers");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].kind, "scorers");
    EXPECT_EQ(requests[1].kind, "scorers");
    EXPECT_EQ(FindView("scorers-season"), FindView("scorers"));
    EXPECT_EQ(FindView("tore"), nullptr);
}

// The pairing by its number or by its teams is the same game.
TEST(ViewRegistry, APairingIsNamedByNumberOrByTeams) {
    const LeagueTable table = MakeSeason(18, 3, 9, 30);
    const MatchEntry& third = table.day(2)[2];
    const std::string home = TeamNameById(table.teams, third.homeTeam);
    const std::string guest = TeamNameById(table.teams, third.guestTeam);
    EXPECT_EQ(PairingArg(table, {{"2", "3"}, {}}), (PairingRef{2, 2}));
    EXPECT_EQ(PairingArg(table, {{"2", home, guest}, {}}), (PairingRef{2, 2}));
    EXPECT_EQ(ExportItems(table, "scorers-match:2:" + home + ":" + guest)[0].key,
              ExportItems(table, "scorers-match:2:3")[0].key);
    EXPECT_THROW(PairingArg(table, {{"2", "10"}, {}}), ViewRefused);
    EXPECT_THROW(PairingArg(table, {{"2", guest, home}, {}}), ViewRefused);
}

}  // namespace
}  // namespace rzk::test
