// Printing: the choice in "Druckausgabe", the preview's pages, the PDF file,
// and the standings on paper drawn as the window draws them.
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
        for (int k = 1; k <= 9; ++k) doc.season->day(day).push_back(test::MakePairing(2 * k - 1, 2 * k, k, 0));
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

// Pixels of the blue text on yellow, smoothed edges included.
int BlueInk(const QImage& image, QRect area = {}) {
    if (area.isNull()) area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() - c.red() > 100) ++n;
        }
    return n;
}

// How many pixels of an image have this colour.
int Count(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

TEST(PrintDialog, KeyboardChoosesTheEntriesAndOkShowsThePreviewWithTheirPages) {
    PrintFixture f;
    EXPECT_EQ(QApplication::focusWidget(), f.box("standings"));
    EXPECT_EQ(f.dialog.what(), QStringLiteral("standings"));  // the standings are ticked already
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to "&Spieltag ..."
    EXPECT_EQ(QApplication::focusWidget(), f.box("matchday"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(&f.dialog, Qt::Key_N, Qt::AltModifier);  // "Spieltag-&Nr.:" reaches the day list
    EXPECT_EQ(QApplication::focusWidget(), f.dialog.findChild<QComboBox*>("day"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(f.dialog.what(), QStringLiteral("standings,matchday:3"));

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
    EXPECT_EQ(pages, 2);  // standings, then the day
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(f.scripted.messages.shown.empty());
}

TEST(PrintDialog, NothingTickedSaysSoAndStaysOpenAndHelpHasItsTopic) {
    PrintFixture f;
    QTest::keyClick(f.box("standings"), Qt::Key_Space);
    QTest::keyClick(f.box("standings"), Qt::Key_Return);
    EXPECT_EQ(f.scripted.messages.lastText(), "Bitte wählen Sie aus, was gedruckt werden soll.");
    EXPECT_TRUE(f.dialog.isVisible());
    QTest::keyClick(f.dialog.control<QPushButton>(998), Qt::Key_Space);
    EXPECT_EQ(f.scripted.help.topics, std::vector<int>{cmd::Print});
}

TEST(PrintDialog, EntriesWithoutTheirViewAreDisabled) {
    PrintFixture f;
    const std::pair<const char*, const char*> entries[] = {
        {"standings", "standings"}, {"matchday", "matchday"},   {"scorers", "scorers"},
        {"scorersDay", "scorers-day"}, {"general", "general"}, {"qualification", "qualification"}};
    for (const auto& [box, kind] : entries) EXPECT_EQ(f.box(box)->isEnabled(), cli::ExportAvailable(kind)) << box;

    // Without a season there is nothing to print.
    Document none;
    test::ScriptedServices scripted;
    PrintDialog empty(none, scripted.services);
    for (QCheckBox* box : empty.findChildren<QCheckBox*>()) EXPECT_FALSE(box->isEnabled());
    QTest::keyClick(empty.control<QPushButton>(1), Qt::Key_Space);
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

TEST(PrintDocument, StandingsPageShowsTheWindowsColoursAndLongListsRepeatTheTitles) {
    Document doc = Season();
    doc.season->header.backgroundColour = 0x00FFFF;  // yellow
    doc.season->header.textColour = 0xFF0000;        // blue
    const QSize a4(794, 1123);                          // A4 at 96 dpi
    const PrintDocument one(*doc.season, cli::ExportItems(*doc.season, "standings"), FontList());
    QImage image(a4, QImage::Format_RGB32);
    EXPECT_EQ(one.pageCount(image, a4), 1);
    const QImage page = one.pageImage(0, a4);
    EXPECT_GT(Count(page, QColor(255, 255, 0)), a4.width() * 100);  // the background across the width
    EXPECT_GT(BlueInk(page), 500);                 // the text

    // 40 teams on a short page: several pages, each with the turned titles
    // above its rows.
    doc.season->teams.clear();
    for (int i = 1; i <= 40; ++i) doc.season->teams.push_back(test::MakeTeam(i, "Mannschaft " + std::to_string(i)));
    const PrintDocument many(*doc.season, cli::ExportItems(*doc.season, "standings"), FontList());
    const QSize shortPage(794, 350);
    const int pages = many.pageCount(image, shortPage);
    ASSERT_GE(pages, 3);
    const QImage first = many.pageImage(0, shortPage);
    const QImage last = many.pageImage(pages - 1, shortPage);
    // The titles rise to the upper right of the rows: ink there on every page.
    const QRect titles(shortPage.width() / 4, 0, shortPage.width() / 2, shortPage.height() * 3 / 8);
    EXPECT_GT(BlueInk(first, titles), 200);
    EXPECT_GT(BlueInk(last, titles), 200);
}

}  // namespace
}  // namespace rzk
