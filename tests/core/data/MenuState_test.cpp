// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/Document.h"
#include "core/data/MenuState.h"

namespace rzk {
namespace {

// Checks which menu commands are enabled, and with which texts, at the start, after follow-up
// steps, after a reset and after a round trip through the bytes in the table header.
// StoreMenuState writes the state into the header and RestoreMenuState applies it to another menu.
// This helper reduces a menu to its enabled recorded commands, in the order of kRecordedCommands,
// so that two menus can be compared as lists.
std::vector<int> EnabledRecorded(const MenuState& m) {
    std::vector<int> out;
    for (int c : kRecordedCommands)
        if (m.isEnabled(c)) out.push_back(c);
    return out;
}

TEST(MenuState, StartStateHasOnlyTheNoSeasonCommandsAndResourceTexts) {
    MenuState m;
    for (int c : MenuState::menuCommands()) {
        const bool expected = c == 111 || c == 112 || c == 119 || c == 115 || c == 117 || c == 171 ||
                              c == 181 || c == 182 || c == 183;
        EXPECT_EQ(m.isEnabled(c), expected) << c;
    }
    EXPECT_EQ(m.text(113), "Tabelle &speichern");
    EXPECT_EQ(m.text(117), "&Beenden");
    EXPECT_EQ(m.text(151), "&Eingeben...");
    EXPECT_EQ(m.text(115), "&Druckausgabe...");
}

TEST(MenuState, StoreAfterNewTableGivesTheFollowUpBytes) {
    MenuState m;
    m.enable(followup::NewTable);
    TableHeader h;
    // The filler 7 is neither of the stored values 0 and 1, so a byte that the store leaves
    // untouched shows up, including those after the first 29, which must become 0.
    h.menuState.fill(7);
    StoreMenuState(m, h);
    // 111 112 113 114 1151..1154 116 117 121 ... 166 167 168
    const std::array<std::uint8_t, 29> expected{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1,
                                                0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0};
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(h.menuState[k], expected[k]) << k;
    for (std::size_t k = expected.size(); k < h.menuState.size(); ++k) EXPECT_EQ(h.menuState[k], 0) << k;
}

TEST(MenuState, RestoreAppliesBytesAndRecordedTextsButLeavesPrintAlone) {
    MenuState saved;
    saved.enable(followup::NewTable);
    saved.enable(followup::DayPlanned);
    TableHeader h;
    StoreMenuState(saved, h);

    MenuState loaded;
    ResetMenu(loaded);
    // The new menu drops what the reset did and has the start texts again, such as "Tabelle
    // &speichern" without dots. The dotted texts expected below can therefore come only from the
    // restore.
    loaded = MenuState();  // a fresh program loads the file
    RestoreMenuState(loaded, h);
    EXPECT_EQ(EnabledRecorded(loaded), EnabledRecorded(saved));
    // The list comparison would also pass if both menus lacked these commands, so two of them are
    // checked by number.
    EXPECT_TRUE(loaded.isEnabled(122));
    EXPECT_TRUE(loaded.isEnabled(123));
    EXPECT_EQ(loaded.text(113), "Tabelle &speichern...");
    EXPECT_EQ(loaded.text(117), "&Beenden...");
    EXPECT_EQ(loaded.text(151), "&Verwarnungen eingeben...");
    EXPECT_EQ(loaded.text(115), "&Druckausgabe...");
}

TEST(MenuState, ResetGraysEverySeasonCommand) {
    MenuState m;
    m.enable(followup::NewTable);
    m.enable(followup::ResultsEntered);
    ResetMenu(m);
    EXPECT_EQ(EnabledRecorded(m), (std::vector<int>{111, 112, 117}));
    // 115 and 171 are enabled yet absent from the list above, because they are not among the
    // recorded commands.
    EXPECT_TRUE(m.isEnabled(115));
    EXPECT_TRUE(m.isEnabled(171));
    EXPECT_EQ(m.text(115), "&Druckausgabe...");
    EXPECT_EQ(m.text(113), "Tabelle &speichern...");
    EXPECT_EQ(m.text(117), "&Beenden...");
}

}  // namespace
}  // namespace rzk

namespace rzk {
namespace {

// The schedule and analysis commands stay out of the stored bytes and follow
// the open season alone.
TEST(MenuState, SeasonOpenCommandsAreNotRecorded) {
    Document doc;
    for (int c : kSeasonOpenCommands) {
        EXPECT_EQ(std::count(kRecordedCommands.begin(), kRecordedCommands.end(), c), 0) << c;
        EXPECT_FALSE(doc.commandEnabled(c)) << c;
    }
    doc.season.emplace();
    // The reset comes after the season is opened, to show that it does not gray these commands
    // while PlanDay stays disabled.
    ResetMenu(doc.menu);
    for (int c : kSeasonOpenCommands) EXPECT_TRUE(doc.commandEnabled(c)) << c;
    EXPECT_FALSE(doc.commandEnabled(cmd::PlanDay));  // the others still go by the stored state
}

}  // namespace
}  // namespace rzk
