// SPDX-License-Identifier: GPL-3.0-or-later
// Our help: the topics of rzk.hlp in one help window, and a clear message
// when the file is missing.
#include "gui/shell/HelpWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// The path starts from __FILE__, so the tests read the help file of the source tree and not an
// installed copy. Three steps up lead from tests/gui/shell to the root. The ".." parts stay in the
// string, so comparing it with helpFilePath() needs the same spelling on both sides.
QString SourceHelpFile() {
    return QFileInfo(QStringLiteral(__FILE__))
        .dir()
        .filePath(QStringLiteral("../../../src/resources/rzk.hlp"));
}

TEST(HelpFileTest, ParsesTopicsWithTitlesAndIgnoresTheHead) {
    // Text before the first topic belongs to no topic. "@topicx" must not match, since the keyword
    // has to end there, and the "\r" before the line break must not end up in the title.
    const HelpTopics topics = ParseHelpFile(
        QStringLiteral("Kommentar\n@topicx kein Thema\n@topic 121 Spieltag planen\r\n<p>Planen</p>\n"
                       "@topic index\n<p>Inhalt</p>\n<p>@topic steht hier nicht am Anfang</p>\n"));
    ASSERT_EQ(topics.size(), 2);
    EXPECT_EQ(topics.value("121").title, QStringLiteral("Spieltag planen"));
    EXPECT_EQ(topics.value("121").html, QStringLiteral("<p>Planen</p>\n"));
    // value() also gives an empty title for a missing key; the check of the html below proves that
    // "index" was found.
    EXPECT_EQ(topics.value("index").title, QString());
    EXPECT_TRUE(topics.value("index").html.contains(QStringLiteral("nicht am Anfang")));
}

// Every topic the program opens has a text in the help file we ship.
TEST(HelpFileTest, ShippedFileHasEveryTopic) {
    QFile file(SourceHelpFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const HelpTopics topics = ParseHelpFile(QString::fromUtf8(file.readAll()));
    for (const char* key :
         {"index", "hilfe", "101", "102", "111", "112", "113", "115", "116", "121", "122", "123",
          "131",   "132",   "141", "142", "143", "144", "151", "161", "162", "163", "164", "165",
          "166",   "167",   "168", "171", "124", "133", "134", "135", "136", "137", "145"}) {
        // ASSERT stops at the first missing key, because the two checks after it would only look
        // at a default topic.
        ASSERT_TRUE(topics.contains(key)) << key;
        // More than 40 characters after trimming, so a topic with next to no text fails.
        EXPECT_GT(topics.value(key).html.trimmed().size(), 40) << key;
        EXPECT_FALSE(topics.value(key).title.isEmpty()) << key;
    }
    // Links lead to topics that exist.
    for (const HelpTopic& t : topics) {
        qsizetype at = 0;
        while ((at = t.html.indexOf(QStringLiteral("href=\"topic:"), at)) >= 0) {
            // The searched text is 12 characters long. With a match at 0 for topic:121, the key
            // starts at 12, the closing quote is at 15, and mid(12, 3) gives "121". The next
            // search goes on from there.
            at += 12;
            const QString key = t.html.mid(at, t.html.indexOf(QLatin1Char('"'), at) - at);
            EXPECT_TRUE(topics.contains(key)) << key.toStdString();
        }
    }
}

TEST(HelpWindowTest, OneWindowShowsTheAskedTopicsAndClosesOnQuit) {
    test::ScriptedMessages messages;
    // The first path does not exist, so the window has to pass over it without a message and take
    // the second.
    HelpWindow help(messages, {QStringLiteral("/nicht/da/rzk.hlp"), SourceHelpFile()});
    help.showTopic(121);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.currentKey(), QStringLiteral("121"));
    EXPECT_TRUE(help.toPlainText().contains(QStringLiteral("Spieltag planen")));
    EXPECT_TRUE(help.windowTitle().contains(QStringLiteral("Spieltag planen")));
    EXPECT_EQ(help.helpFilePath(), SourceHelpFile());

    help.showContents();
    EXPECT_EQ(help.currentKey(), QStringLiteral("index"));
    help.showHelpOnHelp();
    EXPECT_EQ(help.currentKey(), QStringLiteral("hilfe"));
    // A link of the page leads on; the way back works.
    help.setSource(QUrl(QStringLiteral("topic:171")));
    EXPECT_EQ(help.currentKey(), QStringLiteral("171"));
    // Going back needs the history entry that setSource() added; the page before the link was
    // "hilfe".
    help.backward();
    EXPECT_EQ(help.currentKey(), QStringLiteral("hilfe"));

    help.showTopic(999);  // not in the file: said so, the page stays
    // Exactly one message also proves that the steps before this one reported nothing.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.lastText().find("999"), std::string::npos);
    EXPECT_EQ(help.currentKey(), QStringLiteral("hilfe"));

    help.quit();
    EXPECT_FALSE(help.isVisible());
}

// The help opens beside the main window, not over it, and Escape or Ctrl+W
// close it.
TEST(HelpWindowTest, OpensBesideTheMainWindowAndClosesByKey) {
    QMainWindow main;
    // A narrow window at the left edge leaves free room on its right for the help.
    main.setGeometry(0, 0, 150, 200);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    test::ScriptedMessages messages;
    HelpWindow help(messages, {SourceHelpFile()});
    // The same help window serves both keys, so the second round also shows that it opens again
    // after being closed.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        help.showTopic(121);
        ASSERT_TRUE(help.isVisible());
        // right() is the last column inside the frame: a frame from 0 with width 150 ends at 149,
        // so the help has to start at 150 or later.
        EXPECT_GT(help.frameGeometry().left(), main.frameGeometry().right()) << key.toString().toStdString();
        QApplication::setActiveWindow(&help);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
        QTest::keySequence(&help, key);
        EXPECT_FALSE(help.isVisible()) << key.toString().toStdString();
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST(HelpWindowTest, MissingFileIsReportedAndLookedForAgain) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rzk.hlp"));
    test::ScriptedMessages messages;
    // The only candidate lies in a fresh temporary folder, so the first request cannot find it.
    HelpWindow help(messages, {path});
    help.showTopic(121);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].notice.caption, "Fehler");
    EXPECT_NE(messages.lastText().find("rzk.hlp"), std::string::npos);
    EXPECT_NE(messages.lastText().find(path.toStdString()), std::string::npos);
    EXPECT_FALSE(help.isVisible());

    // The file appears while the same window object lives on; a remembered failure would make the
    // next request fail.
    QFile::copy(SourceHelpFile(), path);
    help.showTopic(121);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(help.isVisible());
    help.quit();
}

TEST(HelpWindowTest, LooksBesideTheProgramThenInTheInstalledDataFolder) {
    const QStringList files = DefaultHelpFiles();
    ASSERT_EQ(files.size(), 2);
    const QString bin = QCoreApplication::applicationDirPath();
    // The order counts: the file beside the program comes before the installed one.
    EXPECT_EQ(files[0], bin + QStringLiteral("/rzk.hlp"));
    // The default install folders: bin/ and share/ side by side.
    EXPECT_EQ(files[1], QDir::cleanPath(bin + QStringLiteral("/../share/rasenchronist/rzk.hlp")));
}

}  // namespace
}  // namespace rzk
