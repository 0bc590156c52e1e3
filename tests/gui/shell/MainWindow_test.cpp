// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: menu at start and through a season's life, the file
// commands with their close checks, the print dialog and the help commands.
#include "gui/shell/MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "gui/widgets/ScriptedServices.h"
#include "core/season/KickoffTimes.h"
#include "core/data/TableFile.h"
#include "core/season/FontChoice.h"
#include "core/season/NewTable.h"
#include "gui/print/PrintDialog.h"
#include "gui/season/NewTableDialog.h"
#include "gui/widgets/AltLetter.h"
#include "gui/widgets/QtText.h"
#include "gui/shell/StandingsWindow.h"

namespace rzk {
namespace {

using Answer = Messages::Answer;

// Runs `trigger`; once a modal dialog of type D runs inside it, `drive` works
// on it, and the dialog is rejected afterwards if still open. Returns whether
// such a dialog ran.
template <class D>
bool WithModal(const std::function<void()>& trigger, const std::function<void(D&)>& drive) {
    bool reached = false;
    QTimer timer;  // dies with this call, so it never fires into a later test
    timer.setSingleShot(true);
    // The lambda captures by reference, which holds because the timer and everything it refers to
    // end with this call.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        // With no modal dialog, or one of another type, the cast gives null and the result stays
        // false.
        if (!dialog) return;
        reached = true;
        drive(*dialog);
        // A dialog left open would keep trigger() waiting in its event loop, and the test would
        // hang.
        if (dialog->isVisible()) dialog->reject();
    });
    // The timer has to start before trigger(), which blocks while the dialog runs; the timeout
    // then fires inside the dialog's own event loop.
    timer.start(0);
    trigger();
    // If trigger() came back without running an event loop, the timeout is still pending. It fires
    // here, finds no dialog and leaves the result false.
    QCoreApplication::processEvents();
    return reached;
}

// The text and state of every command of the menu at program start.
struct MenuRow {
    int command;
    const char* text;
    bool enabled;
};
// These texts hold for a fresh window only. After a season was closed, 113 reads "Tabelle
// &speichern..." and 117 "&Beenden...", as ClosingTheSeasonWindowResetsTheMenu checks.
const MenuRow kStartMenu[] = {
    {111, "Tabelle &neu...", true},
    {112, "Tabelle &laden...", true},
    {119, "&Importieren...", true},
    {113, "Tabelle &speichern", false},
    {114, "Tabelle speichern &unter...", false},
    {115, "&Druckausgabe...", true},
    {116, "&Vorgaben...", false},
    {117, "&Beenden", true},
    {118, "Neue S&aison...", false},
    {121, "&Planen...", false},
    {122, "&Anzeigen...", false},
    {123, "Ergebnisse &eintragen...", false},
    {131, "&Manipulation...", false},
    {132, "&Schriftart...", false},
    {141, "&Aufstellung festlegen...", false},
    {142, "Auswechslung &eingeben...", false},
    {143, "&Kader festlegen...", false},
    {151, "&Eingeben...", false},
    {161, "Torschützen &eingeben...", false},
    {1621, "&Saison...", false},
    {1622, "Spiel&tag...", false},
    {1623, "S&piel...", false},
    {163, "Tor&verteilung...", false},
    {164, "&Zuschauerzahlen eingeben...", false},
    {165, "Z&uschauerverteilung...", false},
    {166, "&Restprogramm...", false},
    {167, "&Allgemeines...", false},
    {168, "&Qualifikation...", false},
    {171, "Über &Rasenchronist 1.0...", true},
    {181, "Inde&x", true},
    {182, "&Hilfe verwenden", true},
    {183, "&Info über...", true},
};

// Commands that have to be off while no season is open. The test of a new table also walks this
// list, to check both those that come on and those that stay off.
const int kSeasonCommands[] = {113, 114, 116,  121,  122,  123, 131, 132, 141, 142, 143,
                               151, 161, 1621, 1622, 1623, 163, 164, 165, 166, 167, 168};

// The window is made with the fixture, not in SetUp, but is not shown; tests that press keys in it
// show and activate it themselves. It comes after env, so it is destroyed before the services it
// was given.
class MainWindowTest : public ::testing::Test {
protected:
    test::ScriptedServices env;
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(env.services);

    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_TRUE(dir.isValid());
    }

    // A reference to the window's own document, so a test can set its flags and the next command
    // sees them.
    Document& doc() { return window->document(); }
    std::string path(const char* name) const { return ss(dir.filePath(QString::fromUtf8(name))); }
    // Actions are found by object name, such as "cmd113" for 113. An unknown number gives null.
    QAction* action(int command) const {
        return window->findChild<QAction*>(QStringLiteral("cmd%1").arg(command));
    }

    // A new table through the real dialog: name typed, OK without teams.
    void newTable(const QString& name = QStringLiteral("Bundesliga")) {
        const bool ran = WithModal<NewTableDialog>([&] { window->runCommand(cmd::NewTable); },
                                                   [&](NewTableDialog& d) {
                                                       d.control<QLineEdit>(9)->setText(name);
                                                       QTest::mouseClick(d.control<QPushButton>(kOkButton),
                                                                         Qt::LeftButton);
                                                   });
        // ASSERT in a helper ends the helper only; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(ran);
        // The season is now modified and untitled, and one message about the missing teams is
        // recorded. Tests that count messages have to clear or include it.
        ASSERT_TRUE(doc().isOpen());
    }

    // A table file with two teams, written as the program writes it.
    std::string tableFile(const char* name, const std::function<void(Document&)>& change = {}) {
        Document d;
        EXPECT_TRUE(CreateTable(d, {"Liga", {"Alpha", "Beta"}}, env.fixedToday).ok());
        // An empty std::function must not be called, hence the check. The change runs before the
        // menu is stored, so edits to d.menu reach the file too.
        if (change) change(d);
        // Only the season is written, so the menu state gets into the file by way of its header.
        StoreMenuState(d.menu, d.season->header);
        const std::string p = path(name);
        EXPECT_TRUE(SaveTableFile(p, *d.season));
        return p;
    }

    void expectNoSeasonMenu() {
        // The commands that work without a season; the loop below covers those that need one.
        for (int c : {111, 112, 115, 117, 171, 181, 182, 183}) EXPECT_TRUE(action(c)->isEnabled()) << c;
        for (int c : kSeasonCommands) EXPECT_FALSE(action(c)->isEnabled()) << c;
    }
};

TEST_F(MainWindowTest, StartsWithTheMenuOfNoSeason) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Rasenchronist"));
    EXPECT_NE(window->centralWidget()->findChild<QMdiArea*>(), nullptr);
    EXPECT_EQ(window->standingsWindow(), nullptr);
    for (const MenuRow& row : kStartMenu) {
        QAction* a = action(row.command);
        ASSERT_NE(a, nullptr) << row.command;
        EXPECT_EQ(a->text(), QString::fromUtf8(row.text)) << row.command;
        EXPECT_EQ(a->isEnabled(), row.enabled) << row.command;
    }
}

// Popups in order with their items and separators; "&Hilfe" at the right end.
TEST_F(MainWindowTest, MenuHasEveryPopupInOrder) {
    // Turns a menu into one line to compare: "-" for a separator, the object name for a command,
    // and the text with the first three object names in braces for a submenu. The list of recent
    // files appears by its text alone, so its entries do not matter here.
    const auto describe = [](QMenu* menu) {
        QStringList items;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                items << QStringLiteral("-");
            else if (a->menu() && a->menu()->objectName() == QStringLiteral("menuRecent"))
                items << a->text();
            else if (a->menu())
                items << a->text() + QStringLiteral("{") + a->menu()->actions().at(0)->objectName() +
                             QStringLiteral(",") + a->menu()->actions().at(1)->objectName() +
                             QStringLiteral(",") + a->menu()->actions().at(2)->objectName() +
                             QStringLiteral("}");
            else
                items << a->objectName();
        }
        return menu->title() + QStringLiteral(": ") + items.join(QLatin1Char(' '));
    };
    QStringList popups;
    for (QAction* a : window->menuBar()->actions()) popups << describe(a->menu());
    EXPECT_EQ(popups,
              (QStringList{
                  QString::fromUtf8(
                      "&Datei: cmd111 cmd118 - cmd112 &Zuletzt geöffnet cmd119 cmd113 cmd114 - cmd115 - "
                      "cmd116 - cmd117"),
                  "&Bearbeiten: cmdUndo cmdRedo",
                  "&Spieltag: cmd121 cmd122 cmd125 - cmd123 cmd126 - cmd124",
                  "&Tabelle: cmd131 cmd138 cmd139 cmd130 - cmd132 - cmd133 cmd134 cmd135 cmd136 - cmd137",
                  "&Mannschaft: cmd141 - cmd142 - cmd143 - cmd144",
                  "&Verwarnungen: cmd151",
                  QString::fromUtf8("St&atistik: cmd161 &Torschützen anzeigen{cmd1621,cmd1622,cmd1623} "
                                    "cmd163 - cmd164 cmd165 - cmd166 - cmd167 - cmd168"),
                  "&Info: cmd171",
              }));
    // "&Hilfe" sits in a menu bar of its own in the corner, so the actions of the main bar do not
    // include it.
    auto* right = qobject_cast<QMenuBar*>(window->menuBar()->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(right, nullptr);
    ASSERT_EQ(right->actions().size(), 1);
    EXPECT_EQ(describe(right->actions().at(0)->menu()), QStringLiteral("&Hilfe: cmd181 cmd182 - cmd183"));
}

// The first start opens at two thirds of the screen, in its middle; later
// starts where the window was left.
TEST_F(MainWindowTest, OpensAtTwoThirdsOfTheScreenThenWhereItWasLeft) {
    // Without stored geometry the next window takes the path of a first start.
    ProgramSettings().remove(QLatin1String(kGeometryKey));
    auto first = std::make_unique<MainWindow>(env.services);
    ASSERT_NE(first->screen(), nullptr);
    const QRect room = first->screen()->availableGeometry();
    // The division rounds: 800 by 600 gives 533 by 400.
    EXPECT_EQ(first->size(), room.size() * 2 / 3);
    // Halving odd sizes moves the middle by a pixel or so, hence the tolerance of 2.
    EXPECT_LE((first->geometry().center() - room.center()).manhattanLength(), 2);
    first->show();
    first->setGeometry(room.x() + 10, room.y() + 20, 500, 400);
    // Closing stores the geometry; the window made next already has the size in its constructor,
    // without being shown.
    EXPECT_TRUE(first->close());
    MainWindow second(env.services);
    EXPECT_EQ(second.size(), QSize(500, 400));
    // Later windows shall not start with the geometry of this test.
    ProgramSettings().remove(QLatin1String(kGeometryKey));
}

// A season shows all its rows where the screen has room: the window grows
// for forty teams, and the standings window takes what it needs.
TEST_F(MainWindowTest, TheStandingsOfFortyTeamsShowWithoutScrolling) {
    window->show();
    // tableFile() has already made a table of two teams, so the change replaces the whole document
    // before it creates the one with forty.
    const std::string forty = tableFile("vierzig.tab", [](Document& d) {
        std::vector<std::string> names;
        for (int i = 1; i <= 40; ++i) names.push_back("Mannschaft " + std::to_string(i));
        d = Document();
        EXPECT_TRUE(CreateTable(d, {"Liga", names}, Date{1, 8, 2026}).ok());
    });
    ASSERT_TRUE(window->loadFile(qs(forty)));
    StandingsWindow* standings = window->standingsWindow();
    ASSERT_NE(standings, nullptr);
    const QSize wanted = standings->wantedSize();
    const QRect room = window->screen()->availableGeometry();
    // The 100 pixels allow for what surrounds the standings inside the main window. On a smaller
    // screen the full height cannot be asked for, so the other branch checks the limits instead.
    if (wanted.height() + 100 < room.height()) {
        EXPECT_EQ(standings->size(), wanted);
    } else {
        EXPECT_GT(standings->height(), 481);  // as far as the screen goes
        EXPECT_LE(window->frameGeometry().bottom(), room.bottom());
    }
    // Guards the check above: a wantedSize() that asked for too little would match the window's
    // size and still cut off rows.
    EXPECT_GT(wanted.height(), 40 * QFontMetrics(standings->normalFont()).height());
}

// Every entry of every menu, and every menu of the bar, has its own Alt
// letter: before and after a season is loaded, whatever entries the menus hold.
TEST_F(MainWindowTest, EveryMenuEntryHasAUniqueAltLetter) {
    // A std::function captured by reference lets the check call itself for submenus, which a plain
    // auto lambda cannot do by its own name.
    std::function<void(const QString&, const QList<QAction*>&)> check = [&](const QString& where,
                                                                            const QList<QAction*>& actions) {
        std::map<QChar, QString> taken;
        for (QAction* a : actions) {
            // Hidden entries take no letter from the others.
            if (a->isSeparator() || !a->isVisible()) continue;
            const QChar letter = test::AltLetterOf(a->text());
            EXPECT_FALSE(letter.isNull()) << ss(where) << ": no Alt letter in " << ss(a->text());
            if (!letter.isNull()) {
                // emplace() keeps the first entry for a letter. If two entries both give P, the
                // second insert fails and "it" points at the first, so the message can name both.
                const auto [it, fresh] = taken.emplace(letter, a->text());
                EXPECT_TRUE(fresh) << ss(where) << ": " << ss(a->text()) << " and " << ss(it->second)
                                   << " share " << ss(QString(letter));
            }
            // Letters have to differ within one menu only, so each submenu starts with an empty
            // map. E may serve in "&Spieltag" and again in "&Mannschaft".
            if (a->menu()) check(a->text(), a->menu()->actions());
        }
    };
    const auto checkAll = [&] {
        QList<QAction*> bar = window->menuBar()->actions();
        // Alt letters of both bars work in the same window, so "&Hilfe" must not clash with the
        // popups of the main bar.
        if (auto* right = qobject_cast<QMenuBar*>(window->menuBar()->cornerWidget(Qt::TopRightCorner)))
            bar += right->actions();
        check(QStringLiteral("Menüleiste"), bar);
    };
    checkAll();
    ASSERT_TRUE(window->loadFile(qs(tableFile("geladen.tab"))));
    // Loading changes texts, such as "Tabelle &speichern" to "Tabelle &speichern...", so the
    // letters are checked a second time.
    checkAll();
}

// The match report needs a planned day, and leaves the stored menu bytes alone.
TEST_F(MainWindowTest, MatchReportFollowsThePlannedDays) {
    EXPECT_EQ(action(cmd::MatchReport)->text(), QStringLiteral("&Spielbericht..."));
    EXPECT_FALSE(action(cmd::MatchReport)->isEnabled());
    ASSERT_TRUE(window->loadFile(qs(tableFile("ohne.tab"))));
    // An open season alone is not enough: this one has teams but no pairing on any day.
    EXPECT_FALSE(action(cmd::MatchReport)->isEnabled());
    const std::string planned = tableFile("geplant.tab", [](Document& d) {
        MatchEntry pairing;
        pairing.homeTeam = 1;
        pairing.guestTeam = 2;
        // One pairing makes day 3 a planned day. d.menu is left as it was, so the command has to
        // be enabled from the days of the season and not from the stored menu bytes.
        d.season->day(3).push_back(pairing);
    });
    ASSERT_TRUE(window->loadFile(qs(planned)));
    EXPECT_TRUE(action(cmd::MatchReport)->isEnabled());
    EXPECT_TRUE(action(cmd::KickoffTimes)->isEnabled());  // "Anstoßzeiten..." as well
}

// The menus are reached from the keyboard, the help menu at the right too.
TEST_F(MainWindowTest, MenusOpenWithAltAndTheirLetter) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* right = qobject_cast<QMenuBar*>(window->menuBar()->cornerWidget(Qt::TopRightCorner));
    QMenu* help = right->actions().at(0)->menu();
    // The key goes to the main window, yet it has to open a menu of the corner bar.
    QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(help->isVisible());
    // An open popup takes the keyboard, so it has to be closed before the next Alt key.
    help->close();
    QMenu* file = window->menuBar()->actions().at(0)->menu();
    QTest::keyClick(window.get(), Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(file->isVisible());
    file->close();
}

TEST_F(MainWindowTest, NewTableOpensUntitledWindowAndEnablesItsCommands) {
    newTable();
    ASSERT_NE(window->standingsWindow(), nullptr);
    EXPECT_EQ(window->standingsWindow()->windowTitle(), QStringLiteral("Ohne Namen"));
    EXPECT_TRUE(doc().modified);
    EXPECT_TRUE(doc().untitled);
    // The loop below checks both directions: 113 is in the set and has to be on, 122 is not and
    // has to be off.
    const std::set<int> enabled{113, 114, 116, 121, 131, 132, 143, 166, 167};
    for (int c : kSeasonCommands) EXPECT_EQ(action(c)->isEnabled(), enabled.count(c) == 1) << c;
    // Still the texts the menu started with.
    EXPECT_EQ(action(113)->text(), QStringLiteral("Tabelle &speichern"));
    EXPECT_EQ(action(151)->text(), QStringLiteral("&Eingeben..."));
}

TEST_F(MainWindowTest, ClosingTheSeasonWindowResetsTheMenu) {
    newTable();
    // A new table counts as modified, so closing asks; No throws it away.
    env.messages.answers = {Answer::No};
    EXPECT_TRUE(window->standingsWindow()->close());
    EXPECT_EQ(window->standingsWindow(), nullptr);
    EXPECT_FALSE(doc().isOpen());
    EXPECT_FALSE(doc().modified);
    expectNoSeasonMenu();
    EXPECT_EQ(action(115)->text(), QStringLiteral("&Druckausgabe..."));
    // The closed season leaves the texts with dots behind, unlike those at program start in
    // kStartMenu.
    EXPECT_EQ(action(113)->text(), QStringLiteral("Tabelle &speichern..."));
    EXPECT_EQ(action(117)->text(), QStringLiteral("&Beenden..."));
    EXPECT_EQ(action(151)->text(), QStringLiteral("&Verwarnungen eingeben..."));
    // The window really goes.
    QTRY_COMPARE(window->findChildren<StandingsWindow*>().size(), 0);
}

TEST_F(MainWindowTest, SaveOfUntitledSeasonAsksForTheFileAndTakesItsPath) {
    newTable();
    const std::string file = path("liga.tab");
    env.files.answers = {file};
    window->runCommand(cmd::SaveTable);
    ASSERT_EQ(env.files.asked.size(), 1u);
    // The record holds the title and the mode of the file dialog, which shows that saving did not
    // ask for a file to open.
    EXPECT_EQ(env.files.asked[0], std::make_pair(std::string("Tabelle speichern"), FileMode::Save));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(doc().modified);
    EXPECT_FALSE(doc().untitled);
    EXPECT_EQ(window->standingsWindow()->windowTitle(), qs(file));

    // A titled season saves without asking.
    doc().modified = true;
    window->runCommand(cmd::SaveTable);
    // The count is still 1 from the first save, so the second one took the known path.
    EXPECT_EQ(env.files.asked.size(), 1u);
    EXPECT_FALSE(doc().modified);
}

// The usual keys reach their commands and the menus show them; the title
// names the file and carries the modified mark while changes are unsaved.
TEST_F(MainWindowTest, StandardKeysAndTheTitleWithItsModifiedMark) {
    const struct {
        int command;
        QKeySequence key;
    } keys[] = {
        {cmd::NewTable, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {cmd::LoadTable, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {cmd::SaveTable, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {cmd::SaveTableAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {cmd::Print, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {cmd::Exit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {cmd::HelpIndex, QKeySequence(Qt::Key_F1)},
    };
    // contains() and not equality, because a command may have further keys.
    for (const auto& k : keys) EXPECT_TRUE(action(k.command)->shortcuts().contains(k.key)) << k.command;
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    newTable();
    // "[*]" is Qt's place for the modified mark. windowTitle() returns it unreplaced; whether the
    // mark shows depends on isWindowModified().
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Rasenchronist \u2013 Unbenannt[*]"));
    EXPECT_TRUE(window->isWindowModified());
    env.messages.shown.clear();  // the new table's hint about having no teams
    // The dialog of the new table took the focus, and Ctrl+S needs the main window to be active
    // again.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    env.files.answers = {path("liga.tab")};
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(env.files.asked.size(), 1u);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Rasenchronist \u2013 liga.tab[*]"));
    EXPECT_FALSE(window->isWindowModified());

    // A change marks the title, undoing it clears the mark again.
    ASSERT_TRUE(ChangeFont(doc(), {"Arial", "20", {"Arial"}}, env.fixedToday).outcome.ok());
    // The font was changed on the document directly and not by a command of the window, so the
    // mark has to follow the document itself.
    EXPECT_TRUE(window->isWindowModified());
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(window->isWindowModified());

    QTest::keyClick(window.get(), Qt::Key_F1);
    // F1 arrives at the help service as topic 0, the contents.
    EXPECT_EQ(env.help.topics, std::vector<int>{0});
    EXPECT_TRUE(WithModal<PrintDialog>([&] { QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier); },
                                       [](PrintDialog&) {}));
    // The list was cleared after the new table, so this covers saving, undo, help and printing.
    EXPECT_TRUE(env.messages.shown.empty()) << env.messages.lastText();
}

TEST_F(MainWindowTest, SaveAsCancelledChangesNothing) {
    newTable();
    // An empty optional stands for a file dialog that was cancelled.
    env.files.answers = {std::nullopt};
    window->runCommand(cmd::SaveTableAs);
    EXPECT_TRUE(doc().modified);
    EXPECT_TRUE(doc().untitled);
    EXPECT_EQ(window->standingsWindow()->windowTitle(), QStringLiteral("Ohne Namen"));
}

TEST_F(MainWindowTest, FailedSaveKeepsTheFlagAndSaysWhy) {
    newTable();
    const std::string bad = path("fehlt/liga.tab");  // the directory does not exist
    env.files.answers = {bad};
    window->runCommand(cmd::SaveTable);
    ASSERT_EQ(env.messages.shown.size(), 2u);  // no teams; then the failure
    const Notice& n = env.messages.shown.back().notice;
    EXPECT_EQ(n.caption, "Fehler");
    EXPECT_EQ(n.icon, Icon::Stop);
    EXPECT_NE(n.text.find("nicht gespeichert"), std::string::npos) << n.text;
    EXPECT_NE(n.text.find(bad), std::string::npos) << n.text;
    // The flag has to stay, or closing would drop the unsaved season without a question.
    EXPECT_TRUE(doc().modified);
    EXPECT_TRUE(doc().untitled);
    EXPECT_EQ(window->standingsWindow()->windowTitle(), QStringLiteral("Ohne Namen"));
    EXPECT_FALSE(std::filesystem::exists(bad));
}

// The menu state travels with the file: what was enabled at saving is
// enabled after loading, with the texts of a loaded season.
TEST_F(MainWindowTest, MenuStateSurvivesSaveAndLoad) {
    newTable();
    window->setDialogCommand(cmd::PlanDay, [](Document& d, Services& s, QWidget*) {
        d.confirmChange(s.today(), followup::DayPlanned);
        return true;
    });
    window->runCommand(cmd::PlanDay);
    EXPECT_TRUE(action(cmd::ShowDay)->isEnabled());
    std::map<int, bool> before;
    // The recorded commands may include numbers without an action in the menu; those are skipped.
    for (int c : kRecordedCommands)
        if (action(c)) before[c] = action(c)->isEnabled();

    const std::string file = path("geplant.tab");
    env.files.answers = {file};
    window->runCommand(cmd::SaveTableAs);
    ASSERT_FALSE(doc().modified);
    // Copied after saving, because the save is what brings the header's bytes up to date with the
    // menu.
    const std::array<std::uint8_t, kMenuStateBytes> stored = doc().season->header.menuState;

    // A second window shares the services but not the document, so its menu state can come from
    // the file alone.
    MainWindow other(env.services);
    ASSERT_TRUE(other.loadFile(qs(file)));
    EXPECT_EQ(other.document().season->header.menuState, stored);
    EXPECT_EQ(other.standingsWindow()->windowTitle(), qs(file));
    EXPECT_FALSE(other.document().modified);
    for (auto [c, enabled] : before) {
        QAction* a = other.findChild<QAction*>(QStringLiteral("cmd%1").arg(c));
        EXPECT_EQ(a->isEnabled(), enabled) << c;
    }
    // A loaded season shows the text with dots, while a new one keeps the text from program start.
    EXPECT_EQ(other.findChild<QAction*>("cmd113")->text(), QStringLiteral("Tabelle &speichern..."));
    EXPECT_EQ(other.findChild<QAction*>("cmd117")->text(), QStringLiteral("&Beenden..."));
    EXPECT_EQ(stored[4], 1);  // the bytes of 1151..1154
    EXPECT_EQ(stored[7], 1);
    EXPECT_EQ(stored[29], 0);
}

// The schedule and analysis commands follow the open season alone and never
// reach the stored menu bytes.
TEST_F(MainWindowTest, SeasonOpenCommandsNeedOnlyAnOpenSeason) {
    const std::pair<int, const char*> texts[] = {
        {124, "&Spielplan erstellen..."},       {133, "&Tabelle nach Spieltag..."},
        {134, "&Heim- und Auswärtstabelle..."}, {135, "&Kreuztabelle..."},
        {136, "Tabellen&verlauf..."},           {137, "Saison &prüfen..."}};
    for (auto [c, text] : texts) {
        EXPECT_EQ(action(c)->text(), QString::fromUtf8(text)) << c;
        EXPECT_FALSE(action(c)->isEnabled()) << c;
    }
    // A loaded file whose menu bytes enable nothing at all.
    const std::string file = tableFile("leer.tab", [](Document& d) { ResetMenu(d.menu); });
    ASSERT_TRUE(window->loadFile(qs(file)));
    // The bytes in the file enable nothing, so these commands must be on for the open season
    // alone.
    for (auto [c, text] : texts) EXPECT_TRUE(action(c)->isEnabled()) << c;
    // Storing the live menu into an empty header and comparing it with the loaded bytes shows that
    // enabling the six commands left the recorded state alone.
    TableHeader stored;
    StoreMenuState(doc().menu, stored);
    EXPECT_EQ(stored.menuState, doc().season->header.menuState);

    env.messages.answers = {Answer::No};
    EXPECT_TRUE(window->standingsWindow()->close());
    for (auto [c, text] : texts) EXPECT_FALSE(action(c)->isEnabled()) << c;
}

TEST_F(MainWindowTest, LoadOfDamagedFileLeavesNoSeason) {
    const std::string good = tableFile("gut.tab");
    // An open season first, to see that a failed load does not bring it back.
    ASSERT_TRUE(window->loadFile(qs(good)));
    const std::string bad = path("kaputt.tab");
    {
        // The inner block closes the file, so its bytes are written before the load reads them.
        QFile f(qs(bad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The text starts like a program file but breaks off, so a check of its first words alone
        // would let it through.
        f.write("Rasenchronist 1.0 but nothing else");
    }
    env.files.answers = {bad};
    window->runCommand(cmd::LoadTable);
    ASSERT_EQ(env.files.asked.size(), 1u);
    EXPECT_EQ(env.files.asked[0], std::make_pair(std::string("Tabelle laden"), FileMode::Open));
    ASSERT_EQ(env.messages.shown.size(), 1u);  // the old, unchanged season went without a question
    EXPECT_EQ(env.messages.shown[0].notice,
              (Notice{"Fehler", "Die angewählte Datei ist beschädigt oder besitzt kein korrektes Format",
                      Icon::Stop}));
    EXPECT_FALSE(doc().isOpen());
    EXPECT_FALSE(doc().modified);
    EXPECT_EQ(window->standingsWindow(), nullptr);
    expectNoSeasonMenu();
}

TEST_F(MainWindowTest, LoadCancelledInTheFileDialogLeavesTheOldSeasonClosed) {
    ASSERT_TRUE(window->loadFile(qs(tableFile("a.tab"))));
    env.files.answers = {std::nullopt};
    window->runCommand(cmd::LoadTable);
    // The old season is closed before the file dialog appears, so cancelling leaves no season
    // rather than the old one.
    EXPECT_FALSE(doc().isOpen());
    EXPECT_EQ(window->standingsWindow(), nullptr);
    expectNoSeasonMenu();
}

TEST_F(MainWindowTest, PrintOpensThePrintDialogAndChangesNothing) {
    newTable();
    // Drops the hint about missing teams, so the later check sees messages from printing only.
    env.messages.shown.clear();
    EXPECT_TRUE(WithModal<PrintDialog>([&] { window->runCommand(cmd::Print); },
                                       [](PrintDialog& d) {
                                           // Untouched, the dialog asks for a single print job,
                                           // the standings.
                                           ASSERT_EQ(d.requests().size(), 1u);
                                           EXPECT_EQ(d.requests()[0].kind, "standings");
                                       }));
    EXPECT_TRUE(env.messages.shown.empty());
    EXPECT_TRUE(doc().isOpen());
    EXPECT_TRUE(doc().modified);
}

TEST_F(MainWindowTest, HelpCommandsReachTheViewer) {
    window->runCommand(cmd::HelpIndex);
    window->runCommand(cmd::HelpOnHelp);
    window->runCommand(cmd::HelpInfo);
    // The viewer gets 0 for the contents, -1 for the help on help and 171 for the info topic, in
    // the order of the calls.
    EXPECT_EQ(env.help.topics, (std::vector<int>{0, -1, 171}));
}

TEST_F(MainWindowTest, AboutBoxShowsTitlePictureAndOk) {
    const bool ran = WithModal<QDialog>([&] { window->runCommand(cmd::About); },
                                        [](QDialog& d) {
                                            EXPECT_EQ(d.windowTitle(),
                                                      QStringLiteral("Informationen zu Rasenchronist 1.0"));
                                            auto* picture = d.findChild<QLabel*>(QStringLiteral("c99"));
                                            // ASSERT leaves the lambda only; WithModal then
                                            // rejects the dialog, so the test still ends.
                                            ASSERT_NE(picture, nullptr);
                                            EXPECT_EQ(picture->pixmap().size(), QSize(140, 180));
                                            QStringList labels;
                                            for (auto* l : d.findChildren<QLabel*>()) labels << l->text();
                                            EXPECT_TRUE(labels.contains(QStringLiteral("Rasenchronist 1.0")));
                                            auto* ok = d.findChild<QPushButton*>(ControlName(kOkButton));
                                            ASSERT_NE(ok, nullptr);
                                            EXPECT_EQ(ok->text(), QStringLiteral("&Ok"));
                                            // The click has to close the dialog itself, since
                                            // WithModal would reject it only afterwards.
                                            QTest::mouseClick(ok, Qt::LeftButton);
                                            EXPECT_FALSE(d.isVisible());
                                        });
    EXPECT_TRUE(ran);
}

TEST_F(MainWindowTest, ConfirmedDialogUpdatesMenuAndUnconfirmedChangesNothing) {
    newTable();
    bool confirm = false;
    // The lambda captures "confirm" by reference, so the same replacement acts as cancelled in the
    // first run and as confirmed in the second.
    window->setDialogCommand(cmd::EnterResults, [&](Document& d, Services& s, QWidget* parent) {
        EXPECT_EQ(parent, window.get());
        if (confirm) d.confirmChange(s.today(), followup::ResultsEntered);
        return confirm;
    });
    window->runCommand(cmd::EnterResults);
    // Without a confirmed change the menu stays as it was, although the dialog command ran.
    EXPECT_FALSE(action(cmd::EnterScorers)->isEnabled());
    confirm = true;
    window->runCommand(cmd::EnterResults);
    EXPECT_TRUE(action(cmd::EnterScorers)->isEnabled());
    EXPECT_TRUE(action(cmd::Qualification)->isEnabled());
}

TEST_F(MainWindowTest, ClosingUnmodifiedAsksNothingAndQuitsHelp) {
    ASSERT_TRUE(window->loadFile(qs(tableFile("a.tab"))));
    window->show();
    window->runCommand(cmd::Exit);
    EXPECT_FALSE(window->isVisible());
    // An unmodified season must not bring up the question about saving.
    EXPECT_TRUE(env.messages.shown.empty());
    // The help window would otherwise stay open after the program's main window is gone.
    EXPECT_TRUE(env.help.quitCalled);
}

TEST_F(MainWindowTest, TitledSeasonIsSavedToItsPathOnClose) {
    const std::string file = tableFile("a.tab");
    ASSERT_TRUE(window->loadFile(qs(file)));
    // Changed directly in the document, so the flag has to be set by hand as well.
    doc().season->header.tableName = "Geändert";
    doc().modified = true;
    env.messages.answers = {Answer::Yes};
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(env.files.asked.empty());
    // Reads the file back from disk, so a cleared flag without a real save would not pass.
    const auto saved = LoadTableFile(file);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->header.tableName, "Geändert");
}

// Every way of closing a modified, untitled season, with every answer.
enum class Trigger { MainWindow, SeasonWindow, Load, NewTable };
// The first three all answer Yes and differ in the file step: a path that works, a cancelled
// dialog, and a path that cannot be written.
enum class Reply { YesSaved, YesChooserCancelled, YesSaveFails, No, Cancel };

struct CloseCase {
    Trigger trigger;
    Reply reply;
};

// The enum values index the two arrays, so their order has to match Trigger and Reply. Load with
// No becomes "Load_No". GoogleTest needs unique names of letters, digits and underscores here.
std::string Name(const ::testing::TestParamInfo<CloseCase>& info) {
    static const char* triggers[] = {"MainWindow", "SeasonWindow", "Load", "NewTable"};
    static const char* replies[] = {"YesSaved", "YesChooserCancelled", "YesSaveFails", "No", "Cancel"};
    return std::string(triggers[static_cast<int>(info.param.trigger)]) + "_" +
           replies[static_cast<int>(info.param.reply)];
}

class CloseCheckTest : public MainWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseCheckTest, AsksAndClosesOnlyWhenNothingIsLost) {
    const CloseCase c = GetParam();
    newTable();
    // Drops the hint from the new table, so shown[0] below is the question about saving.
    env.messages.shown.clear();
    // The folder "fehlt" does not exist, so saving to it fails; the other path lies directly in
    // the temporary folder.
    const std::string target = c.reply == Reply::YesSaveFails ? path("fehlt/x.tab") : path("x.tab");
    switch (c.reply) {
    case Reply::YesSaved:
    case Reply::YesSaveFails:
        env.messages.answers = {Answer::Yes};
        env.files.answers = {target};
        break;
    case Reply::YesChooserCancelled:
        env.messages.answers = {Answer::Yes};
        env.files.answers = {std::nullopt};
        break;
    case Reply::No: env.messages.answers = {Answer::No}; break;
    case Reply::Cancel: env.messages.answers = {Answer::Cancel}; break;
    }
    // The season may go only if it was saved or given up on purpose. A cancelled file dialog or a
    // failed save counts as a refusal, even after Yes.
    const bool passes = c.reply == Reply::YesSaved || c.reply == Reply::No;
    // Once the old season is gone, loading asks for a file of its own. With YesSaved the answers
    // are then the target and a cancel; with No just the cancel.
    if (passes && c.trigger == Trigger::Load)
        env.files.answers.push_back(std::nullopt);  // then cancel the load

    bool newTableRan = false;
    bool closed = false;
    switch (c.trigger) {
    case Trigger::MainWindow: closed = window->close(); break;
    case Trigger::SeasonWindow: closed = window->standingsWindow()->close(); break;
    case Trigger::Load: window->runCommand(cmd::LoadTable); break;
    case Trigger::NewTable:
        // The new dialog is rejected, so no second season hides the state left by closing the
        // first.
        newTableRan = WithModal<NewTableDialog>([&] { window->runCommand(cmd::NewTable); },
                                                [](NewTableDialog& d) { d.reject(); });
        break;
    }

    ASSERT_GE(env.messages.shown.size(), 1u);
    const Notice& question = env.messages.shown[0].notice;
    EXPECT_EQ(env.messages.shown[0].kind, test::Shown::YesNoCancel);
    EXPECT_EQ(question.text, "Tabellendaten wurden geändert. Speichern?");
    EXPECT_EQ(question.caption, "Hinweis");
    // Closing the main window asks with the exclamation icon, the other three ways with the
    // question icon.
    EXPECT_EQ(question.icon, c.trigger == Trigger::MainWindow ? Icon::Exclamation : Icon::Question);
    // Leftover answers mean a file dialog that never came, for example a load that stopped too
    // early.
    EXPECT_TRUE(env.files.answers.empty()) << "file dialog not asked as scripted";
    // The file exists only after a successful save, so neither No nor a refusal may write
    // anything.
    EXPECT_EQ(std::filesystem::exists(target), c.reply == Reply::YesSaved);
    // A failed save adds its error message to the question.
    EXPECT_EQ(env.messages.shown.size(), c.reply == Reply::YesSaveFails ? 2u : 1u);
    if (c.reply == Reply::YesSaveFails) {
        EXPECT_EQ(env.messages.shown[1].notice.caption, "Fehler");
    }
    // Only these two ways call close() and so have a result to compare; loading and a new table
    // are judged by the state they leave.
    if (c.trigger == Trigger::MainWindow || c.trigger == Trigger::SeasonWindow) {
        EXPECT_EQ(closed, passes);
    }
    if (c.trigger == Trigger::MainWindow) {
        // The help goes with the main window, so a refused close has to leave it open.
        EXPECT_EQ(env.help.quitCalled, passes);
    }
    if (c.trigger == Trigger::NewTable) {
        // The dialog for a new table may appear only after the old season was let go.
        EXPECT_EQ(newTableRan, passes);
    }
    if (passes) {
        EXPECT_FALSE(doc().isOpen());
        EXPECT_FALSE(doc().modified);
        // After the main window itself has closed, its season window and menu are not looked at.
        if (c.trigger != Trigger::MainWindow) {
            EXPECT_EQ(window->standingsWindow(), nullptr);
            expectNoSeasonMenu();
        }
    } else {
        // Refused: the season, its flag and its window stay as they were.
        EXPECT_TRUE(doc().isOpen());
        EXPECT_TRUE(doc().modified);
        EXPECT_TRUE(doc().untitled);
        ASSERT_NE(window->standingsWindow(), nullptr);
        EXPECT_EQ(window->standingsWindow()->windowTitle(), QStringLiteral("Ohne Namen"));
        EXPECT_TRUE(action(cmd::SaveTable)->isEnabled());
    }
}

// Four ways times five replies give 20 cases, so a new value in either enum also has to be added
// here and in Name().
std::vector<CloseCase> AllCloseCases() {
    std::vector<CloseCase> cases;
    for (Trigger t : {Trigger::MainWindow, Trigger::SeasonWindow, Trigger::Load, Trigger::NewTable})
        for (Reply r :
             {Reply::YesSaved, Reply::YesChooserCancelled, Reply::YesSaveFails, Reply::No, Reply::Cancel})
            cases.push_back({t, r});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, CloseCheckTest, ::testing::ValuesIn(AllCloseCases()), Name);

}  // namespace
}  // namespace rzk
