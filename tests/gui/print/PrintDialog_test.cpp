// Printing: the choice in "Druckausgabe", the preview's pages, the PDF file.
#include "gui/print/PrintDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/data/SeasonFixtures.h"
#include "gui/season/NewSeason.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// 18 teams, days 3 and 5 planned, the current day 5.
Document Season() {
    Document doc = test::NewSeason(18);
    for (int day : {3, 5})
        for (int k = 1; k <= 9; ++k)
            doc.season->day(day).push_back(test::MakePairing(2 * k - 1, 2 * k, k, 0));
    doc.season->header.currentDay = 5;
    doc.season->teams[0].name = "Eintracht Überall";
    return doc;
}

struct PrintFixture {
    Document doc = Season();
    test::ScriptedServices scripted;
    PrintDialog dialog{doc, scripted.services, nullptr};

    PrintFixture() {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    QCheckBox* box(const char* name) { return dialog.findChild<QCheckBox*>(QString::fromLatin1(name)); }
};

// The ticked entries as "kind:args" words, for comparing.
std::string Ticked(const PrintDialog& dialog) {
    std::string out;
    for (const ExportRequest& r : dialog.requests()) {
        if (!out.empty()) out += ',';
        out += r.kind;
        for (const std::string& a : r.args) out += ':' + a;
    }
    return out;
}

TEST(PrintDialog, KeyboardChoosesTheEntriesAndOkShowsThePreviewWithTheirPages) {
    PrintFixture f;
    EXPECT_EQ(QApplication::focusWidget(), f.box("standings"));
    EXPECT_EQ(Ticked(f.dialog), "standings");                   // the standings are ticked already
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to "&Spieltag ..."
    EXPECT_EQ(QApplication::focusWidget(), f.box("matchday"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(&f.dialog, Qt::Key_N, Qt::AltModifier);  // "Spieltag-&Nr.:" reaches the day list
    EXPECT_EQ(QApplication::focusWidget(), f.dialog.findChild<QComboBox*>("day"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(Ticked(f.dialog), "standings,matchday:3");

    int pages = -1;
    QTimer catchPreview;
    catchPreview.setSingleShot(true);
    QObject::connect(&catchPreview, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!preview) return;
        pages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
        preview->reject();
    });
    catchPreview.start(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // "&Ok" is the default
    EXPECT_EQ(pages, 2);                                           // standings, then the day
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(f.scripted.messages.shown.empty());
}

TEST(PrintDialog, NothingTickedSaysSoAndStaysOpenAndHelpHasItsTopic) {
    PrintFixture f;
    QTest::keyClick(f.box("standings"), Qt::Key_Space);
    QTest::keyClick(f.box("standings"), Qt::Key_Return);
    EXPECT_EQ(f.scripted.messages.lastText(), "Bitte wählen Sie aus, was gedruckt werden soll.");
    EXPECT_TRUE(f.dialog.isVisible());
    QTest::keyClick(f.dialog.control<QPushButton>(kHelpButton), Qt::Key_Space);
    EXPECT_EQ(f.scripted.help.topics, std::vector<int>{cmd::Print});
}

TEST(PrintDialog, EveryEntryIsEnabledWithASeason) {
    PrintFixture f;
    const std::pair<const char*, const char*> entries[] = {
        {"standings", "standings"},    {"matchday", "matchday"}, {"scorers", "scorers"},
        {"scorersDay", "scorers-day"}, {"general", "general"},   {"qualification", "qualification"}};
    for (const auto& [box, kind] : entries) EXPECT_TRUE(f.box(box)->isEnabled()) << box << " " << kind;

    // Without a season there is nothing to print.
    Document none;
    test::ScriptedServices scripted;
    PrintDialog empty(none, scripted.services);
    for (QCheckBox* box : empty.findChildren<QCheckBox*>()) EXPECT_FALSE(box->isEnabled());
    QTest::keyClick(empty.control<QPushButton>(kOkButton), Qt::Key_Space);
    EXPECT_EQ(scripted.messages.lastText(), "Es ist keine Tabelle geladen, die gedruckt werden könnte.");
}

TEST(PrintDialog, SavesThePagesAsPdfOrNothingWhenCancelled) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tabelle.pdf"));
    {
        PrintFixture f;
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
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("tabelle.pdf")});
}

TEST(PrintDialog, TabFollowsTheButtonsWithoutWarningsAndTheChoiceIsRemembered) {
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    Document doc = Season();
    {
        test::ScriptedServices scripted;
        PrintDialog dialog(doc, scripted.services);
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
        scripted.files.answers = {std::nullopt};
        QTest::keyClick(dialog.findChild<QPushButton*>("pdf"), Qt::Key_Space);
        EXPECT_EQ(scripted.files.proposals, std::vector<std::string>{"Liga.pdf"});
    }
    test::ScriptedServices scripted;
    PrintDialog again(doc, scripted.services);
    EXPECT_EQ(Ticked(again), "standings,scorers");
    EXPECT_TRUE(again.findChild<QCheckBox*>("windowColours")->isChecked());
}

}  // namespace
}  // namespace rzk
