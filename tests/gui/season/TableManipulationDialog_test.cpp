// SPDX-License-Identifier: GPL-3.0-or-later
// Table manipulation: choosing a team shows its values, OK asks before
// writing, bad entries and "Nein" keep the dialog open with nothing changed.
#include "gui/season/TableManipulationDialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "gui/widgets/ScriptedServices.h"
#include "gui/season/NewSeason.h"
#include "core/data/Ranking.h"
#include "core/season/NewTable.h"

namespace rzk {
namespace {

const char* const kWarning =
    "Die Veränderung kann zu einem inkonsistenten Datenbestand führen. Soll die Manipulation "
    "wirklich durchgeführt werden?";

// Bayern 30:10 points, Dortmund 29:11, Hertha 20:20 with 101 goals scored.
Document Season() {
    // The names get the ids 1 to 4 in this order, which is how set() below finds them. Köln is
    // given no values and so ends up last in the ranking.
    Document doc = test::NewSeason({"Hertha", "Dortmund", "Bayern", "Köln"});
    // Writes the values by team id, because ids stay the same while positions change with the
    // ranking.
    auto set = [&](int id, int plus, int minus, int scored, int conceded, int trend) {
        for (TeamEntry& team : doc.season->teams)
            if (team.id == id) {
                // The casts narrow to the stored widths: one byte for points and trend, 16 bits
                // for goals. The numbers passed in below all fit.
                team.plusPoints = static_cast<std::uint8_t>(plus);
                team.minusPoints = static_cast<std::uint8_t>(minus);
                team.goalsScored = static_cast<std::int16_t>(scored);
                team.goalsConceded = static_cast<std::int16_t>(conceded);
                team.trend = static_cast<std::uint8_t>(trend);
            }
    };
    set(1, 20, 20, 101, 40, 1);
    set(2, 29, 11, 50, 30, 2);
    set(3, 30, 10, 60, 20, 0);
    // Sorts the teams to Bayern, Dortmund, Hertha, Köln. The tests count on this when they read
    // Hertha at index 2.
    RankSeason(*doc.season);
    // Cleared so that a modified flag found later can come only from the dialog.
    doc.modified = false;
    return doc;
}

// The members are initialised in the order they are declared, and the dialog needs the document
// and the services, so it has to stay last.
struct ManipulationFixture {
    Document doc = Season();
    test::ScriptedServices scripted;
    TableManipulationDialog dialog{doc, scripted.services, nullptr};

    ManipulationFixture() { dialog.show(); }
    QListWidget* teams() { return dialog.control<QListWidget>(9); }
    QLineEdit* edit(int id) { return dialog.control<QLineEdit>(id); }
    void choose(const QString& name) {
        // front() needs at least one match, so the name must be spelt exactly as in the list.
        teams()->setCurrentItem(teams()->findItems(name, Qt::MatchExactly).front());
    }
    void retype(int id, const QString& text) {
        // Selecting the old text first makes the first key replace it. Sending real key presses
        // puts the edit's own input limits to the test, which setText would partly bypass.
        edit(id)->selectAll();
        QTest::keyClicks(edit(id), text);
    }
    // The order is plus points, minus points, goals scored, goals conceded.
    QStringList values() { return {edit(11)->text(), edit(12)->text(), edit(13)->text(), edit(14)->text()}; }
    void ok() { dialog.control<QPushButton>(kOkButton)->click(); }
};

TEST(TableManipulationDialog, ChoosingATeamShowsItsValues) {
    ManipulationFixture f;
    EXPECT_EQ(f.dialog.windowTitle(), "Tabellenmanipulation");
    QStringList names;
    for (int k = 0; k < f.teams()->count(); ++k) names << f.teams()->item(k)->text();
    EXPECT_EQ(names, QStringList({"Bayern", "Dortmund", "Hertha", "Köln"}));
    f.choose("Hertha");
    EXPECT_EQ(f.dialog.control<QLabel>(10)->text(), "Hertha");
    // A three-digit value is shown whole and stays as long as it is not touched.
    EXPECT_EQ(f.values(), QStringList({"20", "20", "101", "40"}));
    // Typing stops after two digits, so "123" leaves "12", although the 101 set by the dialog was
    // shown in full.
    f.retype(13, "123");
    EXPECT_EQ(f.edit(13)->text(), "12");
}

TEST(TableManipulationDialog, LoweredPointsMoveTheTeamDownAfterTheWarning) {
    ManipulationFixture f;
    f.choose("Bayern");
    // 28 points put Bayern just below Dortmund's 29, so the table must be ranked again and not
    // only the number changed.
    f.retype(11, "28");
    // The answer has to be queued before OK is clicked, because the dialog asks its question
    // during the click.
    f.scripted.messages.answers.push_back(Messages::Answer::Yes);
    f.ok();
    ASSERT_EQ(f.scripted.messages.shown.size(), 1u);
    EXPECT_EQ(f.scripted.messages.shown[0].kind, test::Shown::YesNo);
    EXPECT_EQ(f.scripted.messages.shown[0].notice.text, kWarning);
    EXPECT_EQ(f.scripted.messages.shown[0].notice.caption, "Achtung");
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    const TeamList& teams = f.doc.season->teams;
    EXPECT_EQ(teams[0].name, "Dortmund");
    EXPECT_EQ(teams[1].name, "Bayern");
    EXPECT_EQ(teams[1].plusPoints, 28);
    EXPECT_EQ(teams[1].place, 2);
    EXPECT_EQ(teams[1].trend, 0);  // the trend stays as the last result entry set it
    // Hertha's 101 goals must come through another team's change unharmed.
    EXPECT_EQ(teams[2].goalsScored, 101);
    EXPECT_TRUE(f.doc.modified);
    EXPECT_TRUE(f.doc.menu.isEnabled(168));
}

// After "Nein" the edits keep what was typed, so the user can go on from there, while the document
// keeps its old values.
TEST(TableManipulationDialog, NoKeepsTheDialogOpenWithTheTypedValues) {
    ManipulationFixture f;
    f.choose("Hertha");
    f.retype(12, "5");
    f.scripted.messages.answers.push_back(Messages::Answer::No);
    f.ok();
    EXPECT_EQ(f.scripted.messages.shown.size(), 1u);
    EXPECT_TRUE(f.dialog.isVisible());
    EXPECT_EQ(f.values(), QStringList({"20", "5", "101", "40"}));
    EXPECT_FALSE(f.doc.modified);
    // Index 2 is Hertha, third with 20 points. Its 20 minus points remain, although the edit shows
    // 5.
    EXPECT_EQ(f.doc.season->teams[2].minusPoints, 20);
}

TEST(TableManipulationDialog, RefusalsComeBeforeTheWarning) {
    // An editId of 0 means that the case types nothing, and an empty team name that none is
    // chosen.
    struct Case {
        const char* what;
        QString team;
        int editId;
        QString text;
        std::string caption;
        std::string message;
    };
    const Case cases[] = {
        {"no team chosen", "", 0, "", "Hinweis", "Bitte wählen Sie zuerst eine Mannschaft aus!"},
        {"an empty edit", "Köln", 12, "", "Fehler", "Bitte überprüfen Sie die Angaben!"},
        {"not a number", "Köln", 14, "a", "Fehler", "Bitte überprüfen Sie die Angaben!"},
        {"a sign", "Köln", 11, "-1", "Fehler", "Bitte überprüfen Sie die Angaben!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManipulationFixture f;
        if (!c.team.isEmpty()) f.choose(c.team);
        if (c.editId != 0) {
            // Cleared first, so that even if the edit ignores a key such as "a", the old valid
            // number cannot remain and be accepted.
            f.edit(c.editId)->clear();
            f.retype(c.editId, c.text);
        }
        f.ok();
        ASSERT_EQ(f.scripted.messages.shown.size(), 1u);
        // The single message is a plain notice, which shows that the yes/no warning was never
        // reached.
        EXPECT_EQ(f.scripted.messages.shown[0].kind, test::Shown::Inform);
        EXPECT_EQ(f.scripted.messages.shown[0].notice.caption, c.caption);
        EXPECT_EQ(f.scripted.messages.shown[0].notice.text, c.message);
        EXPECT_TRUE(f.dialog.isVisible());
        EXPECT_FALSE(f.doc.modified);
    }
}

TEST(TableManipulationDialog, HelpShowsItsTopic) {
    ManipulationFixture f;
    f.dialog.control<QPushButton>(kHelpButton)->click();
    EXPECT_EQ(f.scripted.help.topics, std::vector<int>{131});
}

}  // namespace
}  // namespace rzk
