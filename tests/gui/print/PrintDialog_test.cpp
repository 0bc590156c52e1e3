// SPDX-License-Identifier: GPL-3.0-or-later
// Printing: the choice in "Druckausgabe", the preview's pages, the PDF file.
#include "gui/print/PrintDialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <map>

#include "core/data/SeasonFixtures.h"
#include "core/views/ViewRegistry.h"
#include "gui/season/NewSeason.h"
#include "gui/season/Typing.h"
#include "gui/widgets/AltLetter.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// 18 teams, days 3 and 5 planned, the current day 5.
Document Season() {
    Document doc = test::NewSeason(18);
    // Game k pairs teams 2k-1 and 2k: k = 2 gives 3 against 4, k = 9 gives 17 against 18, so each
    // team plays once a day. The tests count on these nine games and on day 4 staying empty.
    for (int day : {3, 5})
        for (int k = 1; k <= 9; ++k)
            doc.season->day(day).push_back(test::MakePairing(2 * k - 1, 2 * k, k, 0));
    // The dialog starts its day chooser here, which is why untouched choosers yield "matchday:5".
    doc.season->header.currentDay = 5;
    // Index 0 is team 1, the home side of each day's first game. The umlaut takes a non-ASCII name
    // through the lists and the requests.
    doc.season->teams[0].name = "Eintracht Überall";
    return doc;
}

// The dialog is built from doc and scripted, so both must stay declared above it: members are
// constructed in this order and destroyed in reverse.
struct PrintFixture {
    Document doc = Season();
    test::ScriptedServices scripted;
    PrintDialog dialog{doc, scripted.services, nullptr};

    // Waiting for the window lets the tests send keys and read the focus straight away.
    PrintFixture() {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    // Finds by object name and gives null for an unknown one, so a renamed widget shows up as a
    // crash in the test that uses it.
    QCheckBox* box(const char* name) { return dialog.findChild<QCheckBox*>(QString::fromLatin1(name)); }
    QComboBox* combo(const char* name) { return dialog.findChild<QComboBox*>(QString::fromLatin1(name)); }
};

// The ticked entries as "kind:args" words, for comparing.
std::string Ticked(const PrintDialog& dialog) {
    // Entries are joined by commas and each argument follows a colon: the standings and then day 3
    // give "standings,matchday:3". The order is that of requests(), so comparisons check it too.
    std::string out;
    for (const ExportRequest& r : dialog.requests()) {
        if (!out.empty()) out += ',';
        out += r.kind;
        for (const std::string& a : r.args) out += ':' + a;
    }
    return out;
}

// Goes from the first focus to the preview by keys alone, then counts the pages the two ticked
// entries produced.
TEST(PrintDialog, KeyboardChoosesTheEntriesAndOkShowsThePreviewWithTheirPages) {
    PrintFixture f;
    EXPECT_EQ(QApplication::focusWidget(), f.box("standings"));
    EXPECT_EQ(Ticked(f.dialog), "standings");                   // the standings are ticked already
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to "&Spieltag ..."
    EXPECT_EQ(QApplication::focusWidget(), f.box("matchday"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(&f.dialog, Qt::Key_N, Qt::AltModifier);  // "Spieltag-&Nr.:" reaches the day list
    EXPECT_EQ(QApplication::focusWidget(), f.dialog.findChild<QComboBox*>("day"));
    // The list holds only days with games, so one step up from 5 lands on 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(Ticked(f.dialog), "standings,matchday:3");

    // Stays -1 when no preview appears, which no real page count can match.
    int pages = -1;
    QTimer catchPreview;
    catchPreview.setSingleShot(true);
    // The preview is modal and holds up the key click that opens it, so the timer has to be
    // started beforehand. It fires inside the preview's own event loop, reads the page count there
    // and closes the preview so that the test can go on.
    QObject::connect(&catchPreview, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!preview) return;
        pages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
        // Rejecting the preview does not reject the print dialog, which must still end as
        // accepted.
        preview->reject();
    });
    catchPreview.start(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // "&Ok" is the default
    EXPECT_EQ(pages, 2);                                           // standings, then the day
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(f.scripted.messages.shown.empty());
}

// Space clears the one entry that is ticked at the start. Return on a check box is passed on to
// the default button, so "&Ok" is tried with nothing chosen.
TEST(PrintDialog, NothingTickedSaysSoAndStaysOpenAndHelpHasItsTopic) {
    PrintFixture f;
    QTest::keyClick(f.box("standings"), Qt::Key_Space);
    QTest::keyClick(f.box("standings"), Qt::Key_Return);
    EXPECT_EQ(f.scripted.messages.lastText(), "Bitte wählen Sie aus, was gedruckt werden soll.");
    EXPECT_TRUE(f.dialog.isVisible());
    QTest::keyClick(f.dialog.control<QPushButton>(kHelpButton), Qt::Key_Space);
    // Comparing the whole list also proves that help was opened just once.
    EXPECT_EQ(f.scripted.help.topics, std::vector<int>{cmd::Print});
}

// Checks both ends: a season with planned days enables the listed entries, a document without a
// season disables every check box.
TEST(PrintDialog, EveryEntryIsEnabledWithASeason) {
    PrintFixture f;
    // Object name of the check box, then the kind of its request; the kind only makes a failure
    // easier to read.
    const std::pair<const char*, const char*> entries[] = {
        {"standings", "standings"},    {"matchday", "matchday"}, {"scorers", "scorers"},
        {"scorersDay", "scorers-day"}, {"general", "general"},   {"qualification", "qualification"}};
    for (const auto& [box, kind] : entries) EXPECT_TRUE(f.box(box)->isEnabled()) << box << " " << kind;

    // Without a season there is nothing to print.
    Document none;
    test::ScriptedServices scripted;
    PrintDialog empty(none, scripted.services);
    for (QCheckBox* box : empty.findChildren<QCheckBox*>()) EXPECT_FALSE(box->isEnabled());
    // "&Ok" still responds without a season and explains itself with a message.
    QTest::keyClick(empty.control<QPushButton>(kOkButton), Qt::Key_Space);
    EXPECT_EQ(scripted.messages.lastText(), "Es ist keine Tabelle geladen, die gedruckt werden könnte.");
}

// Two dialogs in turn: the first has its file question cancelled and must stay open, the second
// gets a path and must close as accepted.
TEST(PrintDialog, SavesThePagesAsPdfOrNothingWhenCancelled) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tabelle.pdf"));
    {
        PrintFixture f;
        // An empty optional plays the user cancelling the file dialog.
        f.scripted.files.answers = {std::nullopt};
        QTest::keyClick(f.dialog.findChild<QPushButton*>("pdf"), Qt::Key_Space);
        EXPECT_TRUE(f.dialog.isVisible());
        EXPECT_EQ(f.scripted.files.asked.at(0).second, FileMode::Save);
    }
    {
        PrintFixture f;
        f.scripted.files.answers = {ss(path)};
        QTest::keyClick(f.dialog.findChild<QPushButton*>("pdf"), Qt::Key_Space);
        EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    }
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    // Exactly one file may be in the directory, so a leftover temporary file would fail here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("tabelle.pdf")});
}

// Catches Qt's warnings while the dialog is built, walks the buttons by Tab, then opens a second
// dialog on the same document to see the choice again.
TEST(PrintDialog, TabFollowsTheButtonsWithoutWarningsAndTheChoiceIsRemembered) {
    // Static because a message handler is a plain function pointer: the lambda may capture
    // nothing, yet it can use a static. The clear below drops what an earlier run in the same
    // process left.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    Document doc = Season();
    {
        test::ScriptedServices scripted;
        PrintDialog dialog(doc, scripted.services);
        // The old handler returns as soon as the dialog is built, so later messages take their
        // usual way.
        qInstallMessageHandler(previous);
        EXPECT_TRUE(warnings.filter(QStringLiteral("setTabOrder")).isEmpty()) << ss(warnings.join('\n'));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.control<QPushButton>(kOkButton)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QPushButton*>("pdf"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog.control<QPushButton>(kCancelButton));

        // Tick the season's scorers and the window's colours, save as PDF: the
        // file dialog offers the table's name.
        QTest::keyClick(&dialog, Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(
            dialog.findChild<QCheckBox*>("scorers")->isChecked());  // a mnemonic clicks a moment later
        QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(dialog.findChild<QCheckBox*>("windowColours")->isChecked());
        // The save is cancelled on purpose: the choice must be remembered even when no file was
        // written.
        scripted.files.answers = {std::nullopt};
        QTest::keyClick(dialog.findChild<QPushButton*>("pdf"), Qt::Key_Space);
        EXPECT_EQ(scripted.files.proposals, std::vector<std::string>{"Liga.pdf"});
    }
    test::ScriptedServices scripted;
    PrintDialog again(doc, scripted.services);
    EXPECT_EQ(Ticked(again), "standings,scorers");
    // Checked apart because the window's colours are an option and never appear among the
    // requests.
    EXPECT_TRUE(again.findChild<QCheckBox*>("windowColours")->isChecked());
}

// Ticking every entry asks for every view that exports, each with the
// arguments it takes from the choosers, and all of them print.
TEST(PrintDialog, OffersEveryExportedViewWithTheArgumentsItTakes) {
    PrintFixture f;
    for (QCheckBox* box : f.dialog.findChildren<QCheckBox*>()) {
        // An option, not an entry. The boxes "tips" and "wideOnA3" do get ticked here, but they
        // add no request of their own to the list below.
        if (box->objectName() == QStringLiteral("windowColours")) continue;
        EXPECT_TRUE(box->isEnabled()) << ss(box->objectName());
        box->setChecked(true);
    }
    // Untouched choosers supply the arguments: the current day 5, its game 1 and the first two
    // teams. A game needs day and number, hence "scorers-match:5:1".
    EXPECT_EQ(
        Ticked(f.dialog),
        "standings,matchday:5,scorers,scorers-day:5,scorers-match:5:1,general,qualification,"
        "remaining:Eintracht Überall:T02,standings-after:5,home-table,away-table,cross-table,place-curve,"
        "goal-chart,spectator-chart");
    // Compares kinds and order with the registry, so a view registered with an item fails here
    // until the dialog offers it in the same place. Views without an item are not expected.
    std::vector<std::string> offered, exported;
    for (const ExportRequest& r : f.dialog.requests()) offered.push_back(r.kind);
    for (const ViewEntry& e : ViewEntries())
        if (e.item) exported.push_back(e.name);
    EXPECT_EQ(offered, exported);
    EXPECT_TRUE(f.dialog.document().has_value());
    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
}

// Ticks one entry at a time and reads which choosers open, then follows the list of games through
// changes of the day.
TEST(PrintDialog, EachChooserIsOpenOnlyWhileAnEntryNeedingItIsTicked) {
    struct Case {
        const char* box;
        bool day, pairing, teams;
    };
    // The flags are the expected state of the day list, the game list and both team lists. Only
    // "scorersMatch" needs two kinds of chooser, the day and one of its games.
    const Case cases[] = {{"standings", false, false, false},     {"matchday", true, false, false},
                          {"standingsAfter", true, false, false}, {"scorersMatch", true, true, false},
                          {"remaining", false, false, true},      {"placeCurve", false, false, false}};
    PrintFixture f;
    // Ticked from the start, so it has to go before single entries can be tested.
    f.box("standings")->setChecked(false);
    for (const Case& c : cases) {
        f.box(c.box)->setChecked(true);
        EXPECT_EQ(f.combo("day")->isEnabled(), c.day) << c.box;
        EXPECT_EQ(f.combo("pairing")->isEnabled(), c.pairing) << c.box;
        EXPECT_EQ(f.combo("team1")->isEnabled(), c.teams) << c.box;
        EXPECT_EQ(f.combo("team2")->isEnabled(), c.teams) << c.box;
        // Cleared again, or its choosers would stay open and spoil the next case.
        f.box(c.box)->setChecked(false);
    }

    // The games are the chosen day's.
    QComboBox* games = f.combo("pairing");
    // Day 5 is current, so its nine games are listed although the chooser is closed at this point.
    EXPECT_EQ(games->count(), 9);
    f.combo("day")->setCurrentIndex(f.combo("day")->findText(QStringLiteral("3")));
    games->setCurrentIndex(1);
    f.doc.season->day(3).resize(2);  // a shorter day 3, to see the list refilled
    // The dialog is not told of the shortened day. Leaving day 3 and coming back makes it read the
    // games again, and 2 instead of 9 entries proves that it did.
    f.combo("day")->setCurrentIndex(f.combo("day")->findText(QStringLiteral("5")));
    f.combo("day")->setCurrentIndex(f.combo("day")->findText(QStringLiteral("3")));
    EXPECT_EQ(games->count(), 2);
    EXPECT_EQ(games->itemText(0), QStringLiteral("Eintracht Überall – T02"));

    // Without a planned day, what needs one cannot be ticked; the teams' entries can.
    Document unplanned = test::NewSeason(4);
    // Teams but no games on any day: "remaining" takes two teams and no day, so it stays
    // available.
    test::ScriptedServices scripted;
    PrintDialog dialog(unplanned, scripted.services);
    for (const char* name : {"matchday", "scorersDay", "scorersMatch", "standingsAfter"})
        EXPECT_FALSE(dialog.findChild<QCheckBox*>(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(dialog.findChild<QCheckBox*>(QStringLiteral("remaining"))->isEnabled());
}

// Tab runs down the left column of entries, then down the right one, as
// they are seen.
TEST(PrintDialog, TabRunsDownOneColumnThenTheOther) {
    PrintFixture f;
    test::ShowActive(&f.dialog);
    QStringList order{QApplication::focusWidget()->objectName()};
    // The starting focus and 15 steps make 16 names: the 15 entries and then the window's colours.
    for (int k = 0; k < 15; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(
        order.join(' '),
        QStringLiteral("standings matchday scorers scorersDay scorersMatch general qualification remaining "
                       "standingsAfter homeTable awayTable crossTable placeCurve goalChart spectatorChart "
                       "windowColours"));
    // The ninth name starts the right column: it lies beyond the middle of "standings" and at the
    // same height. So the order above runs down eight entries on the left before seven on the
    // right.
    EXPECT_GT(f.box("standingsAfter")->x(), f.box("standings")->x() + f.box("standings")->width() / 2);
    EXPECT_EQ(f.box("standingsAfter")->y(), f.box("standings")->y());
}

// Gathers the texts of all buttons and of the labels that lead to a chooser, and lets no two of
// them claim the same letter.
TEST(PrintDialog, EveryEntryChooserAndButtonHasItsOwnAltLetter) {
    PrintFixture f;
    QStringList texts;
    for (QAbstractButton* button : f.dialog.findChildren<QAbstractButton*>()) texts << button->text();
    int labels = 0;
    // Only a label with a buddy passes its Alt letter on to another widget.
    for (QLabel* label : f.dialog.findChildren<QLabel*>())
        if (label->buddy()) {
            texts << label->text();
            ++labels;
        }
    // Guards the loop above: a label that lost its buddy would otherwise drop out unnoticed.
    EXPECT_EQ(labels, 4);  // day, game, two teams
    std::map<QChar, QString> taken;
    for (const QString& text : texts) {
        const QChar letter = test::AltLetterOf(text);
        EXPECT_FALSE(letter.isNull()) << "no Alt letter in " << ss(text);
        // Without this, two texts lacking a letter would also be reported as sharing one.
        if (letter.isNull()) continue;
        // emplace keeps the first holder of a letter, so on a clash the message can name both
        // texts.
        const auto [it, fresh] = taken.emplace(letter, text);
        EXPECT_TRUE(fresh) << ss(text) << " and " << ss(it->second) << " share " << ss(QString(letter));
    }
}

// By keys alone: the scorers of the second game of day 3 into a PDF; the
// choice with its day and game is offered again next time.
TEST(PrintDialog, KeysAloneSaveTheScorersOfAChosenGameAsPdf) {
    // The PDF's text is read with an outside program; without it the test is skipped, not failed.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("spiel.pdf"));
    Document doc = Season();
    doc.season->teams[3].name = "Borussia Vier";  // day 3, game 2: T03 - Borussia Vier
    {
        test::ScriptedServices scripted;
        PrintDialog dialog(doc, scripted.services);
        test::ShowActive(&dialog);
        // The focus starts on the standings, so Space clears them and leaves the scorers as the
        // only request.
        test::Press(Qt::Key_Space);  // the standings off
        test::PressMnemonic(dialog.findChild<QCheckBox*>(QStringLiteral("scorersMatch")), Qt::Key_C);
        test::Press(Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QComboBox*>(QStringLiteral("day")));
        test::Press(Qt::Key_Up);  // day 3
        test::Press(Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QComboBox*>(QStringLiteral("pairing")));
        test::Press(Qt::Key_Down);  // the second game
        EXPECT_EQ(Ticked(dialog), "scorers-match:3:2");
        // The answer has to be in place before the key that opens the file question.
        scripted.files.answers = {ss(path)};
        test::PressMnemonic(dialog.findChild<QPushButton*>(QStringLiteral("pdf")), Qt::Key_P);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(scripted.messages.shown.empty()) << scripted.messages.lastText();
    }
    QProcess text;
    // The dash sends the text to standard output, so no second file is needed.
    text.start(pdftotext, {path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    // Both names must reach the page: day 3, game 2 is team 3 against team 4, and index 3 was
    // renamed above.
    EXPECT_TRUE(pages.contains(QStringLiteral("Torschützen: T03 – Borussia Vier"))) << ss(pages);

    test::ScriptedServices scripted;
    PrintDialog again(doc, scripted.services);
    // A new dialog on the same document restores the entry together with its day and game.
    EXPECT_EQ(Ticked(again), "scorers-match:3:2");
}

// Tips and A3 only when ticked, by their Alt letters; neither is offered
// ticked the next time.
TEST(PrintDialog, TipsAndA3OnlyWhenTickedAndNeverRemembered) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdftotext.isEmpty() || pdfinfo.isEmpty()) GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    // Shared by both passes, since the second one relies on the entries remembered from the first.
    Document doc = Season();
    const auto output = [](const QString& program, const QString& path) {
        QProcess run;
        run.start(program, {path, QStringLiteral("-")});
        EXPECT_TRUE(run.waitForFinished());
        return QString::fromUtf8(run.readAllStandardOutput());
    };
    // The order matters: the plain pass chooses the entries, and the pass with tips and A3 finds
    // them ticked and only adds the two options.
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        const QString path = dir.filePath(asked ? QStringLiteral("mit.pdf") : QStringLiteral("ohne.pdf"));
        test::ScriptedServices scripted;
        PrintDialog dialog(doc, scripted.services);
        test::ShowActive(&dialog);
        EXPECT_FALSE(dialog.findChild<QCheckBox*>(QStringLiteral("tips"))->isChecked());
        EXPECT_FALSE(dialog.findChild<QCheckBox*>(QStringLiteral("wideOnA3"))->isChecked());
        if (!asked) {
            test::Press(Qt::Key_Space);  // the standings off
            test::PressMnemonic(dialog.findChild<QCheckBox*>(QStringLiteral("matchday")), Qt::Key_S);
            test::PressMnemonic(dialog.findChild<QCheckBox*>(QStringLiteral("crossTable")), Qt::Key_K);
        } else {
            test::PressMnemonic(dialog.findChild<QCheckBox*>(QStringLiteral("tips")), Qt::Key_T);
            test::PressMnemonic(dialog.findChild<QCheckBox*>(QStringLiteral("wideOnA3")), Qt::Key_3);
        }
        // The same in both passes: remembered entries in the second one, and options that do not
        // show up as requests.
        EXPECT_EQ(Ticked(dialog), "matchday:5,cross-table");
        scripted.files.answers = {ss(path)};
        test::PressMnemonic(dialog.findChild<QPushButton*>(QStringLiteral("pdf")), Qt::Key_P);
        EXPECT_TRUE(scripted.messages.shown.empty()) << scripted.messages.lastText();
        const QString text = output(pdftotext, path);
        // Shows that the day's page is there at all, so that a missing "Tipp" below means
        // something.
        EXPECT_TRUE(text.contains(QStringLiteral("5. Spieltag"))) << ss(text);
        EXPECT_EQ(text.contains(QStringLiteral("Tipp")), asked) << ss(text);
        QProcess info;
        // Given a last page, pdfinfo lists the size of each page instead of the first one's only.
        info.start(pdfinfo, {QStringLiteral("-l"), QStringLiteral("9"), path});
        ASSERT_TRUE(info.waitForFinished());
        const QString pages = QString::fromUtf8(info.readAllStandardOutput());
        // Sizes are in points of 1/72 inch: A3 across is 420 mm wide, 420 / 25.4 * 72 = 1191, and
        // A4 across is 297 mm, which gives 842. One page of the expected size is enough.
        EXPECT_TRUE(pages.contains(asked ? QStringLiteral("1191 x 842 pts (A3)")
                                         : QStringLiteral("842 x 595 pts (A4)")))
            << ss(pages);
    }
}

}  // namespace
}  // namespace rzk
