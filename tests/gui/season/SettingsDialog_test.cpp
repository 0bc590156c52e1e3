// SPDX-License-Identifier: GPL-3.0-or-later
// Settings: the lists and radios as the header holds them, their enable and
// re-select rules, the two checks on OK, and the live colour samples.
#include "gui/season/MatchReportSizes.h"
#include "gui/season/SettingsDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include "gui/widgets/ScriptedServices.h"
#include "gui/season/RulesChoice.h"
#include "gui/season/NewSeason.h"
#include "core/data/Ranking.h"
#include "core/data/Standings.h"
#include "core/season/NewTable.h"
#include "core/season/OpsFixture.h"
#include "core/season/Settings.h"
#include "gui/widgets/AltLetter.h"
#include "gui/widgets/QtText.h"
#include "Typing.h"

namespace rzk {
namespace {

using test::NewSeason;
using test::Press;
// Ids run on from here without a gap: offsets 0 to 2 are the text's red, green and blue, offsets 3
// to 5 the background's. The tests rely on this when they add 5 for background blue or 3 for
// background red.
constexpr int kSlider = SettingsDialog::kFirstSliderId;  // text red; green, blue and the background's follow

// Owns the document, the scripted services and the dialog for one test. The dialog is declared
// last, so it is destroyed first, while the document and services it was built with still exist.
// The tests read the outcome from this document and from the recorded messages.
struct SettingsFixture {
    Document doc;
    test::ScriptedServices scripted;
    std::unique_ptr<SettingsDialog> dialog;

    // Takes the document by value and moves it in, so a test that passed std::move(doc) must look
    // at f.doc from then on. The dialog is built in the body, after the member document has its
    // content.
    explicit SettingsFixture(Document d) : doc(std::move(d)) {
        dialog = std::make_unique<SettingsDialog>(doc, scripted.services, nullptr);
        // Shown so that isVisible() can later tell a refused OK, which leaves the dialog open,
        // from an accepted one.
        dialog->show();
    }
    // The helpers look a control up by its id on each call, so the tests hold ids and not
    // pointers. The template argument must match the control's real widget type.
    QRadioButton* radio(int id) { return dialog->control<QRadioButton>(id); }
    QComboBox* list(int id) { return dialog->control<QComboBox>(id); }
    QScrollBar* slider(int id) { return dialog->control<QScrollBar>(id); }
    ColourSample* sample(int id) { return dialog->control<ColourSample>(id); }
    // A text that is not in the list makes findText return -1, which clears the selection instead
    // of failing, so callers must pass an entry that exists.
    void select(int id, const QString& text) { list(id)->setCurrentIndex(list(id)->findText(text)); }
    void ok() { dialog->control<QPushButton>(kOkButton)->click(); }
    // The colour painted in the middle of a sample.
    QColor painted(int id) {
        // Grabs the widget as it is drawn, so this checks the painting itself and not just the
        // colour the sample holds. The middle pixel keeps clear of any frame at the edge.
        const QImage image = sample(id)->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }
};

// Uses 18 teams because the list of first places follows the number of teams: 18 entries, the last
// one "18" at index 17. Champion mode is the default, which is why both UEFA lists are open and
// the promoted list is closed.
TEST(SettingsDialog, NewTableShowsItsDefaults) {
    SettingsFixture f(NewSeason(18));
    EXPECT_EQ(f.dialog->windowTitle(), "Vorgaben");
    EXPECT_TRUE(f.radio(SettingsDialog::kChampionId)->isChecked());
    EXPECT_FALSE(f.radio(SettingsDialog::kPromotedId)->isChecked());
    EXPECT_EQ(f.list(SettingsDialog::kUefaCountId)->currentText(), "4");
    EXPECT_EQ(f.list(SettingsDialog::kUefaFirstPlaceId)->currentText(), "2");
    EXPECT_EQ(f.list(SettingsDialog::kPromotedCountId)->currentText(), "0");
    EXPECT_EQ(f.list(SettingsDialog::kRelegatedCountId)->currentText(), "3");
    EXPECT_TRUE(f.list(SettingsDialog::kUefaCountId)->isEnabled());
    EXPECT_TRUE(f.list(SettingsDialog::kUefaFirstPlaceId)->isEnabled());
    EXPECT_FALSE(f.list(SettingsDialog::kPromotedCountId)->isEnabled());
    EXPECT_EQ(f.list(SettingsDialog::kUefaCountId)->count(), 7);
    EXPECT_EQ(f.list(SettingsDialog::kUefaFirstPlaceId)->count(), 18);
    EXPECT_EQ(f.list(SettingsDialog::kUefaFirstPlaceId)->itemText(17), "18");
    // Red, green, blue of the text, then of the background. The 255 at index 4 is background
    // green, so a new table starts with black on green, which the two painted samples below
    // confirm.
    const int expected[6] = {0, 0, 0, 0, 255, 0};
    for (int k = 0; k < 6; ++k) {
        QScrollBar* s = f.slider(17 + k);
        EXPECT_EQ(s->orientation(), Qt::Horizontal);
        EXPECT_EQ(s->minimum(), 0);
        EXPECT_EQ(s->maximum(), 255);
        EXPECT_EQ(s->singleStep(), 1);
        EXPECT_EQ(s->pageStep(), 16);
        EXPECT_EQ(s->value(), expected[k]) << 17 + k;
    }
    EXPECT_EQ(f.painted(SettingsDialog::kBackgroundSampleId), QColor(0, 255, 0));
    EXPECT_EQ(f.painted(SettingsDialog::kTextSampleId), QColor(0, 0, 0));
    f.dialog->control<QPushButton>(kHelpButton)->click();
    EXPECT_EQ(f.scripted.help.topics, std::vector<int>{116});
}

// Follows a colour from slider to sample to header. The sample must change with each slider move,
// while the header keeps its old value until OK.
TEST(SettingsDialog, SlidersRecolourTheSampleAtOnceAndOkStoresTheColours) {
    SettingsFixture f(NewSeason(18));
    // A page step is 16, so the slider goes from 0 to 16. Going through the action tests the step
    // size, which setValue would bypass.
    f.slider(kSlider)->triggerAction(QScrollBar::SliderPageStepAdd);
    EXPECT_EQ(f.slider(kSlider)->value(), 16);
    f.slider(kSlider)->setValue(255);
    EXPECT_EQ(f.sample(SettingsDialog::kTextSampleId)->colour(), QColor(255, 0, 0));
    EXPECT_EQ(f.painted(SettingsDialog::kTextSampleId), QColor(255, 0, 0));
    f.slider(kSlider + 5)->triggerAction(QScrollBar::SliderSingleStepAdd);  // background blue 1
    EXPECT_EQ(f.painted(SettingsDialog::kBackgroundSampleId), QColor(0, 255, 1));
    EXPECT_EQ(f.doc.season->header.textColour, 0u);  // nothing stored before OK
    f.ok();
    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(f.doc.season->header.textColour, 255u);
    // Red sits in the lowest byte and blue in the third. Background red 0, green 255 and blue 1
    // therefore give 0x01FF00, and pure red text gives plain 255.
    EXPECT_EQ(f.doc.season->header.backgroundColour, 0x01FF00u);
    EXPECT_TRUE(f.doc.modified);
    EXPECT_EQ(f.doc.season->header.changed, "16.12.2026");
}

TEST(SettingsDialog, KeyboardReachesEveryControlAndMovesTheSliders) {
    SettingsFixture f(NewSeason(18));
    // Qt reports a focus widget only for an active window, so the dialog has to be activated
    // before focus is checked or keys are sent.
    test::ShowActive(f.dialog.get());
    ASSERT_EQ(QApplication::focusWidget(), f.radio(SettingsDialog::kChampionId));
    // Inside a radio group the arrow key moves the focus and the check together. This switches to
    // promoted mode, which decides which lists Tab can stop at afterwards.
    Press(Qt::Key_Right);  // the other radio button, as a click
    EXPECT_TRUE(f.radio(SettingsDialog::kPromotedId)->isChecked());
    EXPECT_TRUE(f.list(SettingsDialog::kPromotedCountId)->isEnabled());
    // The UEFA-cup lists are off now; then the rules, the rounds and the own order.
    QList<QWidget*> chain{f.list(SettingsDialog::kPromotedCountId), f.list(SettingsDialog::kRelegatedCountId),
                          f.list(kPointRuleId), f.list(kTieBreakId)};
    chain << f.dialog->control<QSpinBox>(kRoundsId)
          << f.dialog->control<QPushButton>(SettingsDialog::kOwnOrderId);
    chain << f.list(kSubstitutionCountId) << f.list(kBenchSizeId);
    for (int id = 17; id <= 22; ++id) chain << f.slider(id);
    chain << f.dialog->control<QPushButton>(kOkButton);
    for (QWidget* next : chain) {
        // One Tab per entry. The assertion ends the test at the first mismatch, because after one
        // wrong stop the later comparisons would be shifted as well.
        Press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), next) << ss(next->objectName());
    }
    f.slider(kSlider)->setFocus();
    Press(Qt::Key_End);  // text red 255
    f.slider(kSlider + 3)->setFocus();
    // Home sets the minimum and Right then adds one single step, so background red ends at 1. With
    // green still at 255 the stored background is 0x00FF01.
    Press(Qt::Key_Home);   // background red stays 0
    Press(Qt::Key_Right);  // right means more, as the bar is drawn
    test::PressMnemonic(f.dialog->control<QPushButton>(kOkButton), Qt::Key_O);
    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
    EXPECT_EQ(f.doc.season->header.textColour, 255u);
    EXPECT_EQ(f.doc.season->header.backgroundColour, 0x00FF01u);
    // The Right key pressed at the start chose promoted mode, and OK stores that as 1.
    EXPECT_EQ(f.doc.season->header.leaderTitle, 1);
}

// Every list of the dialog is reached by an Alt letter of its own.
TEST(SettingsDialog, EveryListHasItsOwnAltLetter) {
    SettingsFixture f(NewSeason(18));
    test::ShowActive(f.dialog.get());
    // The helper returns the clashing letters as a list. It is called a second time only to print
    // them when the check fails.
    EXPECT_TRUE(test::AltLetterClashes(f.dialog.get()).isEmpty())
        << ss(test::AltLetterClashes(f.dialog.get()).join(QStringLiteral(", ")));
    f.radio(SettingsDialog::kPromotedId)->click();  // promoted: the number of promoted teams is open
    // Pairs of Alt letter and list id. These four lists are open at the same time in promoted
    // mode. The two UEFA lists are closed then, so their letters are tried further down, after the
    // switch back to champion mode.
    const std::pair<Qt::Key, int> keys[] = {
        {Qt::Key_F, 15}, {Qt::Key_T, 16}, {Qt::Key_P, 30}, {Qt::Key_G, 31}};
    for (const auto& key : keys) {
        Press(key.first, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), f.list(key.second)) << key.second;
    }
    f.radio(SettingsDialog::kChampionId)->click();
    for (const auto& key : {std::pair{Qt::Key_U, 13}, std::pair{Qt::Key_Q, 14}}) {
        Press(key.first, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), f.list(key.second)) << key.second;
    }
}

// Builds a table in which the rule change must swap the first two places, then makes the change
// with keys alone. It covers the conversion of points, the new ranking and the storing of both
// rules.
TEST(SettingsDialog, RulesChosenByKeyboardConvertAndRerank) {
    // T2 won the only match; a correction gave T1 one point more.
    Document doc = NewSeason(4);
    doc.season->day(1).push_back({});
    // The reference stays valid only while nothing more is added to this day's matches.
    MatchEntry& played = doc.season->day(1).back();
    played.homeTeam = 2;
    played.guestTeam = 1;
    played.homeGoals = 1;
    played.guestGoals = 0;
    // Under two points for a win T2 now stands at 2:0 and T1 at 0:2.
    ApplyResults(doc.season->teams, doc.season->day(1), PointRule::TwoPoints);
    // Looks for the team by id, since its position in the list depends on the ranking. T1 gets 3
    // points without a win, so it leads T2's 2.
    for (TeamEntry& team : doc.season->teams)
        if (team.id == 1) team.plusPoints = 3;
    RankSeason(*doc.season);
    // Makes sure that T1 really leads before the dialog opens. Otherwise finding T2 first at the
    // end would prove nothing.
    ASSERT_EQ(doc.season->teams.front().id, 1);

    SettingsFixture f(std::move(doc));
    test::ShowActive(f.dialog.get());
    EXPECT_EQ(f.list(kPointRuleId)->currentText(), "Zwei Punkte für einen Sieg");
    EXPECT_EQ(f.list(kTieBreakId)->currentText(), "Tordifferenz, dann Tore (ohne direkten Vergleich)");
    Press(Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), f.list(kPointRuleId));
    // One step down goes from the two-point rule to the three-point rule. The tie-break list below
    // needs two steps to reach the direct comparison.
    Press(Qt::Key_Down);
    Press(Qt::Key_G, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), f.list(kTieBreakId));
    Press(Qt::Key_Down, Qt::NoModifier, 2);
    EXPECT_EQ(f.list(kTieBreakId)->currentText(), "Direkter Vergleich zuerst");
    test::PressMnemonic(f.dialog->control<QPushButton>(kOkButton), Qt::Key_O);
    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();

    const LeagueTable& t = *f.doc.season;
    EXPECT_EQ(t.header.rules(), (Rules{PointRule::ThreePoints, TieBreak::HeadToHead}));
    // 3 points each now; their match puts T2 first.
    EXPECT_EQ(t.teams[0].id, 2);
    // T2 had 2 points and gains one for its single win, 2 + 1 = 3. T1 has no win to convert and
    // keeps its corrected 3, so the points are level and the tie-break decides.
    EXPECT_EQ(t.teams[0].plusPoints, 3);
    EXPECT_EQ(t.teams[1].plusPoints, 3);
    // T1 had 2 minus points, and its one defeat adds another under the new rule: 2 + 1 = 3.
    EXPECT_EQ(t.teams[1].minusPoints, 3);
    EXPECT_TRUE(f.doc.modified);
}

// Points are stored in one byte, so the conversion has to be refused as a whole when a team's new
// total does not fit.
TEST(SettingsDialog, ConversionBeyondAByteIsShownAndNothingChanges) {
    Document doc = NewSeason(4);
    doc.season->teams[0].plusPoints = 250;
    // Each win adds a point under the three-point rule: 250 + 6 = 256, just one above the 255 a
    // byte can hold.
    doc.season->teams[0].wins = 6;
    SettingsFixture f(std::move(doc));
    f.list(kPointRuleId)->setCurrentIndex(1);
    f.ok();
    ASSERT_EQ(f.scripted.messages.shown.size(), 1u);
    EXPECT_EQ(f.scripted.messages.shown[0].notice,
              (Notice{"Fehler", kPointRuleOverflowText, Icon::Exclamation}));
    EXPECT_TRUE(f.dialog->isVisible());
    // The refusal must come before anything is written: the rule, the points and the modified flag
    // all keep their old state.
    EXPECT_EQ(f.doc.season->header.pointRule, PointRule::TwoPoints);
    EXPECT_EQ(f.doc.season->teams[0].plusPoints, 250);
    EXPECT_FALSE(f.doc.modified);
}

// Moves one text slider and one background slider, so that both colours would show a value written
// too early.
TEST(SettingsDialog, CancelAfterMovingSlidersKeepsTheColours) {
    SettingsFixture f(NewSeason(18));
    f.slider(kSlider + 1)->setValue(200);
    f.slider(kSlider + 3)->setValue(7);
    f.dialog->control<QPushButton>(kCancelButton)->click();
    EXPECT_EQ(f.doc.season->header.textColour, 0u);
    EXPECT_EQ(f.doc.season->header.backgroundColour, kGreen);
    EXPECT_FALSE(f.doc.modified);
}

TEST(SettingsDialog, ChecksOnOk) {
    // An empty list text means that the case leaves that list as it is. An empty message means
    // that OK must accept the values.
    struct Case {
        const char* what;
        int teams;
        bool promoted;
        QString uefaCount, firstPlace, promotedCount, relegated;
        std::string message;  // "" = accepted
    };
    // The last UEFA place is first place + count - 1: 2 + 4 - 1 = 5 fits into 18 teams, 14 + 6 - 1
    // = 19 does not. Promoted and relegated teams are added up: 4 + 3 = 7 fits into 18 but not
    // into 6. In champion mode nobody is promoted, so 6 relegated of 6 still pass.
    const Case cases[] = {
        {"places 2 to 5", 18, false, "4", "2", "", "3", ""},
        {"places 14 to 19", 18, false, "6", "14", "", "3",
         "Bitte überprüfen Sie die Angaben bzgl. des UEFA-Cups!"},
        {"4 up, 3 down of 18", 18, true, "", "", "4", "3", ""},
        {"4 up, 3 down of 6", 6, true, "", "", "4", "3",
         "Anzahl der Aufsteiger und Absteiger übersteigen die Anzahl der vorhandenen Teams!"},
        {"6 down of 6 champion", 6, false, "0", "2", "", "6", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case, so messages and stored values of one case cannot reach the
        // next.
        SettingsFixture f(NewSeason(c.teams));
        // The mode has to be chosen before the lists, because switching it sets them back to the
        // stored values and would drop the selections made below.
        if (c.promoted) f.radio(SettingsDialog::kPromotedId)->click();
        if (!c.uefaCount.isEmpty()) f.select(SettingsDialog::kUefaCountId, c.uefaCount);
        if (!c.firstPlace.isEmpty()) f.select(SettingsDialog::kUefaFirstPlaceId, c.firstPlace);
        if (!c.promotedCount.isEmpty()) f.select(SettingsDialog::kPromotedCountId, c.promotedCount);
        f.select(SettingsDialog::kRelegatedCountId, c.relegated);
        f.ok();
        if (c.message.empty()) {
            EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
            EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
            EXPECT_EQ(f.doc.season->header.leaderTitle, c.promoted ? 1 : 0);
            EXPECT_EQ(f.doc.season->header.relegated, c.relegated.toInt());
            // For the champion cases the text is empty, and toInt() turns that into 0, the value
            // expected in the header.
            EXPECT_EQ(f.doc.season->header.promoted, c.promotedCount.toInt());
        } else {
            // Compares the whole list of messages, so a second message after the first would fail
            // too.
            ASSERT_EQ(f.scripted.messages.texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(f.scripted.messages.shown.back().notice.caption, "Fehler");
            EXPECT_TRUE(f.dialog->isVisible());
            EXPECT_FALSE(f.doc.modified);
        }
    }
}

// The group "Spielbericht" shows the season's sizes and stores new ones; a
// size below what a match already holds is refused and changes nothing.
TEST(SettingsDialog, MatchReportSizesByKeyboard) {
    Document doc = NewSeason(4);
    test::PutPairings(doc, 1, {{1, 2}});
    // Index 2 is the third substitution, so this match needs a size of at least 3. That makes 2
    // the first size to be refused.
    doc.season->day(1)[0].homeSide.playersOff[2] = 1;
    doc.season->day(1)[0].homeSide.playersOn[2] = 2;
    doc.season->extension.substitutions = 3;
    SettingsFixture f(std::move(doc));
    test::ShowActive(f.dialog.get());
    EXPECT_EQ(f.list(kSubstitutionCountId)->currentText(), "3");
    EXPECT_EQ(f.list(kBenchSizeId)->currentText(), "5");
    Press(Qt::Key_W, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), f.list(kSubstitutionCountId));
    // Up goes from 3 to 2, which is below what the match holds.
    Press(Qt::Key_Up);
    f.ok();
    EXPECT_EQ(f.scripted.messages.texts().size(), 1u);
    EXPECT_EQ(f.doc.season->extension.substitutions, 3);
    EXPECT_FALSE(f.doc.modified);
    Press(Qt::Key_W, Qt::AltModifier);
    // The refused 2 is still selected in the list, so two steps down lead to 4.
    Press(Qt::Key_Down, Qt::NoModifier, 2);
    Press(Qt::Key_B, Qt::AltModifier);
    // End picks the last entry of the bench list, which is 12.
    Press(Qt::Key_End);
    f.ok();
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(f.doc.season->extension.substitutions, 4);
    EXPECT_EQ(f.doc.season->extension.benchSize, 12);
}

// Switching the mode selects the stored values again in the lists that close. Here 6 and 9 fall
// back to 4 and 2, since OK was never pressed and the header still holds the defaults.
TEST(SettingsDialog, PromotedModeShowsTheStoredUefaValues) {
    SettingsFixture f(NewSeason(18));
    f.select(SettingsDialog::kUefaCountId, "6");
    f.select(SettingsDialog::kUefaFirstPlaceId, "9");
    f.radio(SettingsDialog::kPromotedId)->click();
    EXPECT_EQ(f.list(SettingsDialog::kUefaCountId)->currentText(),
              "4");  // changes of the two lists are dropped
    EXPECT_EQ(f.list(SettingsDialog::kUefaFirstPlaceId)->currentText(), "2");
    EXPECT_FALSE(f.list(SettingsDialog::kUefaCountId)->isEnabled());
    EXPECT_FALSE(f.list(SettingsDialog::kUefaFirstPlaceId)->isEnabled());
    EXPECT_TRUE(f.list(SettingsDialog::kPromotedCountId)->isEnabled());
    EXPECT_EQ(f.list(SettingsDialog::kPromotedCountId)->currentText(), "0");
    // The same rule the other way round: the 2 chosen here is dropped on the way back to champion
    // mode, so the list shows 0 and OK stores 0.
    f.select(SettingsDialog::kPromotedCountId, "2");
    f.radio(SettingsDialog::kChampionId)->click();
    EXPECT_EQ(f.list(SettingsDialog::kUefaCountId)->currentText(), "4");
    EXPECT_EQ(f.list(SettingsDialog::kPromotedCountId)->currentText(), "0");
    EXPECT_FALSE(f.list(SettingsDialog::kPromotedCountId)->isEnabled());
    EXPECT_TRUE(f.list(SettingsDialog::kUefaCountId)->isEnabled());
    f.ok();
    EXPECT_EQ(f.doc.season->header.promoted, 0);
}

// Values read from a season need not be in the lists. The dialog must still open, with nothing
// selected (index -1) where the stored place 30 or the 9 relegated teams have no entry.
TEST(SettingsDialog, StoredPromotedModeAndValuesOutsideTheLists) {
    Document doc = NewSeason(18);
    TableHeader& header = doc.season->header;
    header.leaderTitle = 1;
    header.promoted = 2;
    header.uefaFirstPlace = 30;  // no such place in the list
    header.relegated = 9;
    SettingsFixture f(std::move(doc));
    EXPECT_TRUE(f.radio(SettingsDialog::kPromotedId)->isChecked());
    EXPECT_FALSE(f.list(SettingsDialog::kUefaCountId)->isEnabled());
    EXPECT_FALSE(f.list(SettingsDialog::kUefaFirstPlaceId)->isEnabled());
    EXPECT_TRUE(f.list(SettingsDialog::kPromotedCountId)->isEnabled());
    EXPECT_EQ(f.list(SettingsDialog::kPromotedCountId)->currentText(), "2");
    EXPECT_EQ(f.list(SettingsDialog::kUefaFirstPlaceId)->currentIndex(), -1);
    EXPECT_EQ(f.list(SettingsDialog::kRelegatedCountId)->currentIndex(), -1);

    SettingsFixture empty(NewSeason(0));  // no teams: no places to offer
    EXPECT_EQ(empty.list(SettingsDialog::kUefaFirstPlaceId)->count(), 0);
    EXPECT_EQ(empty.list(SettingsDialog::kUefaCountId)->currentText(), "0");
    // With no teams the UEFA count shows 0, and OK must pass without either of the range messages.
    empty.ok();
    EXPECT_TRUE(empty.scripted.messages.shown.empty()) << empty.scripted.messages.lastText();
}

}  // namespace
}  // namespace rzk
