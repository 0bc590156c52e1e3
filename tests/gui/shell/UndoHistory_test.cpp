// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo: every command that changes the season is one step that
// puts back exactly the bytes before and after; the modified flag follows
// the saved state; the "Bearbeiten" menu names the change.
#include "gui/shell/UndoHistory.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <nlohmann/json.hpp>

#include "cli/Ops.h"
#include "core/data/TableFile.h"
#include "core/season/FontChoice.h"
#include "core/season/NewTable.h"
#include "core/teams/PairingChoice.h"
#include "gui/shell/MainWindow.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

using nlohmann::json;
// Checks undo and redo first on a bare Document, then through the keys and menu of a MainWindow.
// Fixture() builds a small season, a step from kSteps changes it, and the encoded bytes are
// compared before and after. The history is attached only once the fixture stands, so building it
// is not recorded. Steps call cli operations or core functions directly and need no dialogs; the
// window tests apply them straight to the window's document. The fixed date keeps these calls
// independent of the calendar.
const Date kToday{16, 12, 2026};

Outcome Op(Document& doc, const json& op) {
    return cli::Operations().at(op["op"].get<std::string>())(doc, op, kToday);
}

// Names are the team plus the number: Players("B", 12, 5) gives B12 to B16 with shirts "12" to
// "16", matching the squads Fixture() enters.
json Players(const char* team, int from, int count) {
    json list = json::array();
    for (int i = from; i < from + count; ++i)
        list.push_back({{"name", std::string(team) + std::to_string(i)}, {"shirt", std::to_string(i)}});
    return list;
}

// Four teams with squads of sixteen; day 1 played, A-B with line-ups and substitutes.
Document Fixture() {
    Document doc;
    EXPECT_TRUE(Op(doc, {{"op", "new_table"}, {"name", "Liga"}, {"teams", {"A", "B", "C", "D"}}}).ok());
    for (const char* team : {"A", "B", "C", "D"}) {
        json rows = json::array();
        for (int i = 1; i <= 16; ++i)
            rows.push_back({{"name", std::string(team) + std::to_string(i)}, {"shirt", std::to_string(i)}});
        EXPECT_TRUE(Op(doc, {{"op", "squad"}, {"team", team}, {"rows", rows}}).ok());
    }
    EXPECT_TRUE(Op(doc, {{"op", "plan_day"},
                         {"day", 1},
                         {"pairings", {{{"home", "A"}, {"guest", "B"}}, {{"home", "C"}, {"guest", "D"}}}}})
                    .ok());
    EXPECT_TRUE(Op(doc, {{"op", "enter_results"}, {"day", 1}, {"results", {{2, 1}, {0, 0}}}}).ok());
    const json pair = {{"day", 1}, {"home", "A"}, {"guest", "B"}};
    json lineup = pair;
    lineup.update(
        {{"op", "lineup"}, {"home_players", Players("A", 1, 11)}, {"guest_players", Players("B", 1, 11)}});
    EXPECT_TRUE(Op(doc, lineup).ok());
    json bench = pair;
    bench.update({{"op", "substitutes"},
                  {"home_players", Players("A", 12, 5)},
                  {"guest_players", Players("B", 12, 5)}});
    const Outcome benched = Op(doc, bench);
    // Eleven in the line-up and five on the bench use up the squad of sixteen. The refusal is read
    // only when the check fails, as the streamed text is not evaluated otherwise.
    EXPECT_TRUE(benched.ok()) << benched.refusal->text;
    // Leaves the document as if just saved, so a later true comes from the step under test.
    doc.modified = false;
    return doc;
}

// Takes op by value, so the caller's object is untouched; the added keys name the match that has
// the fixture's line-ups.
json OnPair(json op) {
    op.update({{"day", 1}, {"home", "A"}, {"guest", "B"}});
    return op;
}

struct Step {
    const char* name;  // as the undo menu names it
    std::function<Outcome(Document&)> apply;
};

// Later tests pick entries by position: 1 is the results, 3 the settings, 12 the schedule, so
// inserting or reordering entries shifts them. Each step must differ from what Fixture() entered,
// otherwise the byte comparison has nothing to see.
const Step kSteps[] = {
    {"Planung 2. Spieltag",
     [](Document& d) {
         return Op(d, {{"op", "plan_day"},
                       {"day", 2},
                       {"pairings", {{{"home", "A"}, {"guest", "C"}}, {{"home", "B"}, {"guest", "D"}}}}});
     }},
    {"Ergebnisse 1. Spieltag",
     [](Document& d) {
         return Op(d, {{"op", "enter_results"}, {"day", 1}, {"results", {{1, 1}, {3, 0}}}});
     }},
    {"Manipulation C",
     [](Document& d) {
         return Op(d, {{"op", "manipulate"},
                       {"team", "C"},
                       {"plus_points", 30},
                       {"minus_points", 4},
                       {"goals_scored", 50},
                       {"goals_conceded", 20}});
     }},
    {"Vorgaben",
     [](Document& d) {
         return Op(d, {{"op", "settings"},
                       {"leader_title", 0},
                       {"uefa_count", 1},
                       {"uefa_first_place", 1},
                       {"promoted", 0},
                       {"relegated", 1},
                       {"text_colour", 255},
                       {"background_colour", 65280}});
     }},
    {"Schriftart",
     [](Document& d) {
         return ChangeFont(d, {"Liberation Serif", "20", {"DejaVu Sans", "Liberation Serif"}}, kToday)
             .outcome;
     }},
    {"Kader B",
     [](Document& d) {
         return Op(d, {{"op", "squad"}, {"team", "B"}, {"rows", {{{"name", "Neuer"}, {"shirt", "1"}}}}});
     }},
    {"Aufstellung A - B",
     [](Document& d) {
         // A2 to A12: A1 drops out and A12 comes in, although the fixture has him on the bench.
         json players = Players("A", 2, 11);
         return Op(
             d,
             OnPair({{"op", "lineup"}, {"home_players", players}, {"guest_players", Players("B", 1, 11)}}));
     }},
    {"Auswechselspieler A - B",
     [](Document& d) {
         // A13 to A16, then A12: the same five players as in the fixture, changed only in their
         // order.
         json bench = Players("A", 13, 4);
         bench.push_back({{"name", "A12"}, {"shirt", "12"}});
         const json guest = Players("B", 12, 5);
         return Op(d, OnPair({{"op", "substitutes"}, {"home_players", bench}, {"guest_players", guest}}));
     }},
    {"Auswechslungen A - B",
     [](Document& d) {
         // Two entries per side, with empty names in the unused ones. The fixture has A2 in the
         // line-up and A12 on the bench, so the exchange is possible.
         const json none = {{"off", ""}, {"on", ""}};
         return Op(d, OnPair({{"op", "substitutions"},
                              {"home_substitutions", {{{"off", "A2"}, {"on", "A12"}}, none}},
                              {"guest_substitutions", {none, none}}}));
     }},
    {"Verwarnungen A - B",
     [](Document& d) {
         std::vector<int> home(13, 0), guest(13, 0);
         home[3] = 1;
         guest[0] = 3;
         return Op(d, OnPair({{"op", "cautions"}, {"home_cautions", home}, {"guest_cautions", guest}}));
     }},
    {"Torschützen A - B",
     [](Document& d) {
         // The running score goes 1:0, 1:1, 2:1 and so ends at the fixture's result. The last goal
         // counts for A but names B3 as scorer, an own goal.
         return Op(
             d,
             OnPair({{"op", "goals"},
                     {"source", "lineup"},
                     {"goals",
                      {{{"home_score", "1"}, {"guest_score", "0"}, {"home_scorer", "A9"}, {"minute", "10"}},
                       {{"home_score", "1"}, {"guest_score", "1"}, {"guest_scorer", "B7"}, {"minute", "50"}},
                       {{"home_score", "2"},
                        {"guest_score", "1"},
                        {"guest_scorer", "B3"},
                        {"minute", "88"}}}}}));
     }},
    {"Zuschauer 1. Spieltag",
     [](Document& d) {
         return Op(d, {{"op", "spectators"}, {"day", 1}, {"spectators", {20000, 15000}}});
     }},
    {"Spielplan",
     [](Document& d) {
         return Op(d, {{"op", "generate_schedule"}, {"seed", 5u}});
     }},
    // A change without a confirmation: named after the running command.
    {"Torschützen anzeigen",
     [](Document& d) {
         // Changes the document without an operation, so the test has to call recordUnconfirmed()
         // to make it a step.
         MarkScorersEntered(d, PairingRef{1, 1});
         return Outcome::Done();
     }},
};

// Needs an open season. Covers the season alone, so the menu state and the modified flag are
// compared separately.
std::vector<std::uint8_t> Bytes(const Document& doc) { return EncodeTable(*doc.season); }

TEST(UndoHistory, EveryChangeIsOneStepBackAndForthExactly) {
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.name);
        Document doc = Fixture();
        UndoHistory history(doc);
        // true declares the current state saved, so undoing back to it must clear the flag.
        history.start(true);
        history.setFallbackName(QStringLiteral("Torschützen anzeigen"));
        const auto before = Bytes(doc);
        const MenuState menuBefore = doc.menu;

        ASSERT_TRUE(step.apply(doc).ok());
        // Turns the last entry of kSteps into a step under the fallback name. For a change already
        // recorded it must add nothing, or the count below would be 2.
        history.recordUnconfirmed();
        const auto after = Bytes(doc);
        const MenuState menuAfter = doc.menu;
        // Without a real change the undo checks below would pass even if undo did nothing.
        ASSERT_NE(after, before);
        ASSERT_EQ(history.stack().count(), 1);
        EXPECT_EQ(history.stack().undoText(), QString::fromUtf8(step.name));
        EXPECT_TRUE(doc.modified);

        history.stack().undo();
        EXPECT_EQ(Bytes(doc), before);
        EXPECT_EQ(doc.menu, menuBefore);
        EXPECT_FALSE(doc.modified);  // back at the saved state

        history.stack().redo();
        EXPECT_EQ(Bytes(doc), after);
        EXPECT_EQ(doc.menu, menuAfter);
        EXPECT_TRUE(doc.modified);
    }
}

// The clean state is a position in the history, not the mere absence of steps: with start(false)
// there is none, and after markSaved() it lies one step in, so undoing leaves it.
TEST(UndoHistory, AnUnsavedSeasonStaysModifiedWhateverIsUndone) {
    Document doc = Fixture();
    UndoHistory history(doc);
    history.start(false);  // a new table: never saved
    ASSERT_TRUE(kSteps[1].apply(doc).ok());
    history.stack().undo();
    EXPECT_TRUE(doc.modified);
    // Saved later: that state is the clean one.
    history.stack().redo();
    history.markSaved();
    EXPECT_FALSE(doc.modified);
    history.stack().undo();
    EXPECT_TRUE(doc.modified);
}

// recordUnconfirmed() is not called here, so the one step has to come from the operation itself;
// work done on a copy must not show up as extra steps.
TEST(UndoHistory, AWorkingCopyOfAnOperationIsOneStep) {
    Document doc = Fixture();
    UndoHistory history(doc);
    history.start(true);
    ASSERT_TRUE(kSteps[12].apply(doc).ok());  // the fixture plans every free day on a copy
    EXPECT_EQ(history.stack().count(), 1);
}

// ---- in the window ----

class UndoWindowTest : public ::testing::Test {
protected:
    test::ScriptedServices env;
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        Document doc = Fixture();
        path = ss(dir.filePath(QStringLiteral("liga.tab")));
        // SaveTableFile gets only the season, so the menu state has to go into its header first to
        // reach the file.
        StoreMenuState(doc.menu, doc.season->header);
        ASSERT_TRUE(SaveTableFile(path, *doc.season));
        window = std::make_unique<MainWindow>(env.services);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(window->loadFile(qs(path)));
    }
    QAction* edit(const char* name) { return window->findChild<QAction*>(QString::fromUtf8(name)); }

    std::string path;
};

TEST_F(UndoWindowTest, KeysUndoAndRedoAndTheMenuNamesTheChange) {
    QAction* undo = edit("cmdUndo");
    QAction* redo = edit("cmdRedo");
    ASSERT_TRUE(undo && redo);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("&Rückgängig"));

    Document& doc = window->document();
    const auto saved = Bytes(doc);
    ASSERT_TRUE(kSteps[1].apply(doc).ok());
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("&Rückgängig: Ergebnisse 1. Spieltag"));
    EXPECT_EQ(redo->text(), QStringLiteral("&Wiederherstellen"));
    const auto changed = Bytes(doc);

    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Bytes(doc), saved);
    EXPECT_EQ(redo->text(), QStringLiteral("&Wiederherstellen: Ergebnisse 1. Spieltag"));
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Bytes(doc), changed);
    // Undone once more so that Ctrl+Shift+Z, the second key for redo besides Ctrl+Y, has something
    // to bring back.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Bytes(doc), changed);
}

TEST_F(UndoWindowTest, UndoneToTheSavedStateClosingAsksNothing) {
    ASSERT_TRUE(kSteps[1].apply(window->document()).ok());
    ASSERT_TRUE(kSteps[3].apply(window->document()).ok());
    EXPECT_TRUE(window->document().modified);
    // One undo per step; only the second reaches the state that was loaded.
    edit("cmdUndo")->trigger();
    edit("cmdUndo")->trigger();
    EXPECT_FALSE(window->document().modified);
    EXPECT_FALSE(edit("cmdUndo")->isEnabled());
    EXPECT_TRUE(window->close());  // a question would fail the scripted messages
    EXPECT_TRUE(env.messages.shown.empty());
}

TEST_F(UndoWindowTest, LoadingAndClosingStartANewHistory) {
    ASSERT_TRUE(kSteps[1].apply(window->document()).ok());
    // Loading over a modified season asks first, so the answer must be queued before the call. No
    // lets the load go on without saving, and the file still holds the fixture.
    env.messages.answers.push_back(Messages::Answer::No);
    ASSERT_TRUE(window->loadFile(qs(path)));
    EXPECT_FALSE(edit("cmdUndo")->isEnabled());
    EXPECT_FALSE(window->document().modified);
}

}  // namespace
}  // namespace rzk
