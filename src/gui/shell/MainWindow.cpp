// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QUndoStack>

#include "core/data/Texts.h"
#include "gui/print/PrintDialog.h"
#include "core/season/NewSeason.h"
#include "gui/season/NewSeasonDialog.h"
#include "gui/shell/ImportCommand.h"
#include "gui/season/NewTableDialog.h"
#include "gui/shell/AboutDialog.h"
#include "gui/shell/AppIcon.h"
#include "gui/widgets/QtText.h"
#include "gui/shell/Resources.h"
#include "gui/shell/StandingsWindow.h"
#include "gui/shell/StartPanel.h"
#include "core/data/CompetitionCommands.h"

namespace rzk {

namespace {

// Builds the frame around one document: a stack showing either the start panel or the MDI area
// with the standings window, and a menu generated from tables of command numbers. Ordinary menu
// items lead to runCommand, which handles file and help commands itself, hands the rest to
// dialogs_ and ends with syncMenu. The ways to open a season first let go of the old one, then
// fill doc_, restart the history and call showStandings, in that order. When the standings window
// goes, standingsGone resets the menu and history and brings the start panel back.
constexpr int kSeparator = 0;
constexpr int kScorerListsPopup = -1;  // "&Torschützen anzeigen" with 1621..1623
constexpr int kUndo = -2;
constexpr int kRedo = -3;
constexpr int kRecentPopup = -4;  // "&Zuletzt geöffnet"

// The items are command numbers or the markers above, in menu order. An initializer_list owns
// nothing; it works here because the tables are static and the arrays behind their braces live as
// long.
struct Popup {
    const char* title;
    std::initializer_list<int> items;
};

const Popup kPopups[] = {
    {"&Datei",
     {111, 118, kSeparator, 112, kRecentPopup, 119, 113, 114, kSeparator, 115, kSeparator, 116, kSeparator,
      117}},
    {"&Bearbeiten", {kUndo, kRedo}},
    {"&Spieltag", {121, 122, 125, kSeparator, 123, cmd::AwardResult, kSeparator, 124}},
    {"&Tabelle",
     {131, 138, 139, cmd::WithdrawTeam, kSeparator, 132, kSeparator, 133, 134, 135, 136, kSeparator, 137}},
    {"&Mannschaft", {141, kSeparator, 142, kSeparator, 143, kSeparator, 144}},
    {"&Verwarnungen", {151}},
    {"St&atistik",
     {161, kScorerListsPopup, 163, kSeparator, 164, 165, kSeparator, 166, kSeparator, 167, kSeparator, 168}},
    {"&Info", {171}},
};
const Popup kHelpPopup{"&Hilfe", {181, 182, kSeparator, 183}};

// The desktop's keys for the usual commands, shown in the menu; where the
// desktop has none (Quit and Save As under some schemes), the common one.
struct StandardKey {
    int command;
    QKeySequence::StandardKey key;
    QKeySequence fallback;
};
const StandardKey kStandardKeys[] = {
    {cmd::NewTable, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)},
    {cmd::LoadTable, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
    {cmd::SaveTable, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
    {cmd::SaveTableAs, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
    {cmd::Print, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)},
    {cmd::Exit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    {cmd::HelpIndex, QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)},
};

// A menu text as a name for the undo menu: "Ergebnisse &eintragen..." -> "Ergebnisse eintragen".
QString CommandName(const std::string& text) {
    QString name = qs(text);
    name.remove(QLatin1Char('&'));
    while (name.endsWith(QLatin1Char('.'))) name.chop(1);
    return name;
}

}  // namespace

MainWindow::MainWindow(Services& services, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      files_(doc_, services_, this),
      history_(doc_),
      dialogs_(DialogCommands()) {
    setObjectName(QStringLiteral("Rasenchronist"));
    setWindowIcon(AppIcon());
    central_ = new QStackedWidget(this);
    start_ = new StartPanel(central_);
    mdi_ = new QMdiArea(central_);
    central_->addWidget(start_);
    central_->addWidget(mdi_);
    setCentralWidget(central_);
    connect(start_, &StartPanel::newTableChosen, this, [this] { runCommand(cmd::NewTable); });
    connect(start_, &StartPanel::loadChosen, this, [this] { runCommand(cmd::LoadTable); });
    connect(start_, &StartPanel::recentChosen, this, &MainWindow::openRecent);
    connect(start_, &StartPanel::demoChosen, this, [this] { openDemo(); });
    // Needs start_, because filling the recent menu also hands the list to the start panel. It has
    // to run before the first syncMenu, which uses undo_ and redo_ without a null check.
    buildMenu();
    // Undo and redo change the season behind the window's back, so the table is redrawn and the
    // commands are enabled anew.
    connect(&history_, &UndoHistory::restored, this, [this] {
        if (standings_) standings_->refresh();
        syncMenu();
    });
    QUndoStack& stack = history_.stack();
    // The stack's own signals keep step names and title up to date, also when a step is added
    // outside syncMenu's reach.
    connect(&stack, &QUndoStack::indexChanged, this, &MainWindow::syncEditMenu);
    connect(&stack, &QUndoStack::cleanChanged, this, &MainWindow::syncEditMenu);
    syncMenu();
    showStart();
    restoreWindowGeometry();
}

// Deleting the window emits destroyed, whose handler would run standingsGone and rework the menu
// and start panel during teardown. The connections are therefore cut before the delete.
MainWindow::~MainWindow() {
    // The standings window refers to doc_, which goes before the children do.
    for (auto* w : findChildren<StandingsWindow*>()) disconnect(w, nullptr, this, nullptr);
    delete standings_;
}

void MainWindow::buildMenu() {
    const auto fill = [this](QMenu* menu, const Popup& popup) {
        for (int item : popup.items) {
            if (item == kSeparator) {
                menu->addSeparator();
            } else if (item == kUndo || item == kRedo) {
                // Undo and redo are kept in undo_ and redo_, not in actions_, so the loop in
                // syncMenu passes them by and syncEditMenu sets their state and text.
                auto* a = new QAction(QString::fromUtf8(item == kUndo ? kUndoText : kRedoText), this);
                a->setObjectName(item == kUndo ? QStringLiteral("cmdUndo") : QStringLiteral("cmdRedo"));
                if (item == kUndo) {
                    a->setShortcut(QKeySequence::Undo);
                    connect(a, &QAction::triggered, this, [this] { history_.stack().undo(); });
                    undo_ = a;
                } else {
                    a->setShortcuts(
                        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
                    connect(a, &QAction::triggered, this, [this] { history_.stack().redo(); });
                    redo_ = a;
                }
                menu->addAction(a);
            } else if (item == kRecentPopup) {
                recentMenu_ = menu->addMenu(QString::fromUtf8(kRecentMenuText));
                recentMenu_->setObjectName(QStringLiteral("menuRecent"));
                connect(recentMenu_, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
                fillRecentMenu();
            } else if (item == kScorerListsPopup) {
                QMenu* sub = menu->addMenu(QStringLiteral("&Torschützen anzeigen"));
                sub->setObjectName(QStringLiteral("menuScorerLists"));
                for (int c : {1621, 1622, 1623}) addCommand(sub, c);
            } else {
                addCommand(menu, item);
            }
        }
    };
    for (const Popup& popup : kPopups) fill(menuBar()->addMenu(QString::fromUtf8(popup.title)), popup);

    // The help popup sits at the right end of the menu bar.
    auto* right = new QMenuBar(menuBar());
    right->setObjectName(QStringLiteral("helpMenuBar"));
    fill(right->addMenu(QString::fromUtf8(kHelpPopup.title)), kHelpPopup);
    menuBar()->setCornerWidget(right, Qt::TopRightCorner);
}

QAction* MainWindow::addCommand(QMenu* menu, int command) {
    auto* action = new QAction(qs(doc_.menu.text(command)), this);
    action->setObjectName(QStringLiteral("cmd%1").arg(command));
    connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
    for (const StandardKey& k : kStandardKeys) {
        if (k.command != command) continue;
        // The desktop's keys come first because Qt shows an action's first shortcut in the menu.
        // The fallback is appended only if it is not among them, so it works everywhere and
        // becomes the shown key where the desktop has none.
        QList<QKeySequence> keys = QKeySequence::keyBindings(k.key);
        if (!keys.contains(k.fallback)) keys.append(k.fallback);
        action->setShortcuts(keys);
    }
    menu->addAction(action);
    // The map holds one action per command: a command listed in two menus would have only its last
    // action kept up to date by syncMenu.
    actions_[command] = action;
    return action;
}

QAction* MainWindow::action(int command) const {
    auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::syncMenu() {
    for (auto [command, action] : actions_) {
        action->setEnabled(doc_.commandEnabled(command));
        const std::string text = doc_.menu.text(command);
        // A command without a text in doc_.menu keeps the label it has.
        if (!text.empty()) action->setText(qs(text));
    }
    syncEditMenu();
}

// "&Rückgängig: Ergebnisse 26. Spieltag", or only "&Rückgängig" when there is nothing to undo.
void MainWindow::syncEditMenu() {
    const QUndoStack& stack = history_.stack();
    const auto named = [](const char* verb, bool can, const QString& what) {
        QString text = QString::fromUtf8(verb);
        if (can && !what.isEmpty()) text += QStringLiteral(": ") + what;
        return text;
    };
    // Done here because the stack's signals end in this method, so the modified mark follows each
    // undo step and each save.
    syncTitle();
    undo_->setEnabled(stack.canUndo());
    undo_->setText(named(kUndoText, stack.canUndo(), stack.undoText()));
    redo_->setEnabled(stack.canRedo());
    redo_->setText(named(kRedoText, stack.canRedo(), stack.redoText()));
}

// "Rasenchronist – liga.tab" with the desktop's modified mark while changes are unsaved.
void MainWindow::syncTitle() {
    if (!doc_.isOpen()) {
        setWindowTitle(QString::fromUtf8(kWindowTitle));
        setWindowModified(false);
        return;
    }
    QString name = doc_.untitled || doc_.tablePath.empty() ? QString::fromUtf8(kUntitledTitle)
                                                           : QFileInfo(qs(doc_.tablePath)).fileName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));  // a literal one in a file name
    // Qt shows the modified mark in place of this last "[*]", or nothing while the flag is off.
    // The title is set before the flag because Qt warns when a window is marked modified without
    // the placeholder.
    setWindowTitle(QString::fromUtf8(kWindowTitle) + QStringLiteral(" \u2013 ") + name +
                   QStringLiteral("[*]"));
    setWindowModified(doc_.modified);
}

void MainWindow::fillRecentMenu() {
    recentMenu_->clear();
    const QStringList files = recent_.files();
    int number = 1;
    for (const QString& path : files) {
        // "&" in a path is text, not a second Alt letter.
        QAction* a = recentMenu_->addAction(QStringLiteral("&%1  %2").arg(number).arg(
            QString(path).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        // The number goes up only here, after the label has used it: the first entry is "&1" and
        // "recent1", the second "&2" and "recent2".
        a->setObjectName(QStringLiteral("recent%1").arg(number++));
        a->setEnabled(QFileInfo::exists(path));  // a file that is gone is greyed
        // The path is captured by value, as the list is gone by the time the action fires.
        connect(a, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    if (files.isEmpty()) recentMenu_->addAction(QStringLiteral("(&keine)"))->setEnabled(false);
    // The start panel gets the same list, so a change to recent_ followed by this method shows up
    // in both places.
    start_->setRecentFiles(files);
}

void MainWindow::openRecent(const QString& path) {
    // Checked again on the click, since a file can vanish after the list was filled.
    if (!QFileInfo::exists(path)) {
        services_.messages.inform(this, Notice{kHintCaption, kFileGoneText + ss(path), Icon::Exclamation});
        recent_.remove(path);
        fillRecentMenu();
        return;
    }
    loadFile(path);
}

// The start panel while no season is open, the standings otherwise.
void MainWindow::showStart() {
    fillRecentMenu();
    central_->setCurrentWidget(start_);
    start_->focusFirst();
}

// Where the user left it; the first time two thirds of the screen, in its middle.
void MainWindow::restoreWindowGeometry() {
    // Without a stored value the byte array is empty and restoreGeometry returns false, which
    // leads to the first-run size below.
    if (restoreGeometry(ProgramSettings().value(QLatin1String(kGeometryKey)).toByteArray())) return;
    const QScreen* shownOn = screen();
    if (!shownOn) {
        resize(800, 527);
        return;
    }
    const QRect room = shownOn->availableGeometry();
    // On a work area of 1920 by 1040 at the origin this gives 1280 by 693, placed at (319, 173):
    // the centre (959, 519) less half the size.
    resize(room.size() * 2 / 3);
    move(room.center() - QPoint(width() / 2, height() / 2));
}

// A season shows every row of its standings where the screen has room: the
// window grows (never shrinks) and stays on the screen.
void MainWindow::fitStandings() {
    if (!standings_) return;
    // A hidden, maximized or full-screen window keeps its size; the standings are then only fitted
    // into the room there is.
    if (isVisible() && !isMaximized() && !isFullScreen() && screen()) {
        const QRect room = screen()->availableGeometry();
        // Title bar and borders count against the screen but not in resize, so they are taken off
        // the room below.
        const QSize frame = frameGeometry().size() - size();
        const QSize missing = (standings_->wantedSize() - mdi_->viewport()->size()).expandedTo(QSize(0, 0));
        // Grows by what is missing, up to the screen; the last expandedTo keeps a window that is
        // already too large from shrinking. With size 1000 by 600, wanted 900 by 750, viewport 980
        // by 540, screen 1920 by 1040 and a frame of 0 by 30, missing is 0 by 210 and the result
        // 1000 by 810.
        const QSize grown = (size() + missing).boundedTo(room.size() - frame).expandedTo(size());
        if (grown != size()) {
            resize(grown);
            const QRect placed = frameGeometry();
            // Pulls the window back if growing pushed it over the right or lower edge; the +1 is
            // there because QRect::right() is left plus width minus 1. A frame 1000 wide at 1200
            // on a 1920 screen moves to 920. If it does not fit at all, the left and top edges
            // win.
            move(std::max(room.left(), std::min(placed.left(), room.right() + 1 - placed.width())),
                 std::max(room.top(), std::min(placed.top(), room.bottom() + 1 - placed.height())));
            // Applies the new size to the children now, so that the viewport size read below is
            // the grown one.
            if (layout()) layout()->activate();
        }
    }
    standings_->fitInto(mdi_->viewport()->size());
}

void MainWindow::runCommand(int command) {
    switch (command) {
    case cmd::NewTable: newTable(); break;
    case cmd::NewSeason: newSeason(); break;
    case cmd::LoadTable: load(); break;
    case cmd::Import: importFixtures(); break;
    case cmd::SaveTable: save(false); break;
    case cmd::SaveTableAs: save(true); break;
    case cmd::Print: {
        PrintDialog print(doc_, services_, this);
        print.exec();
        break;
    }
    case cmd::Exit: close(); break;
    case cmd::About: {
        AboutDialog about(this);
        about.exec();
        break;
    }
    case cmd::HelpIndex: services_.help.showContents(); break;
    case cmd::HelpOnHelp: services_.help.showHelpOnHelp(); break;
    case cmd::HelpInfo: services_.help.showTopic(cmd::About); break;
    default: runDialog(command); break;
    }
    // Runs after every command, whatever it did, so the branches can return early without syncing
    // the menu themselves.
    syncMenu();
}

void MainWindow::runDialog(int command) {
    auto it = dialogs_.find(command);
    // A command without an entry in dialogs_, or one chosen while no season is open, does nothing.
    if (it == dialogs_.end() || !doc_.isOpen()) return;
    history_.setFallbackName(CommandName(doc_.menu.text(command)));
    const bool confirmed = it->second(doc_, services_, this);
    // Called whatever the dialog returned, while the standings are redrawn only after a confirmed
    // one.
    history_.recordUnconfirmed();
    if (confirmed && standings_) standings_->refresh();
}

void MainWindow::newTable() {
    if (doc_.isOpen() || standings_) {
        // The old season goes before the dialog opens, so cancelling the dialog does not bring its
        // window back.
        if (!files_.seasonCloseCheck()) return;
        destroyStandings();
    }
    NewTableDialog dialog(doc_, services_, this);
    if (dialog.exec() != QDialog::Accepted || !doc_.isOpen()) return;
    doc_.modified = true;
    doc_.untitled = true;
    // In this file start gets false for a season that is new and unsaved, and true for one just
    // read or for the empty state.
    history_.start(false);
    showStandings(QString::fromUtf8(kUntitledCaption));
}

// The next season replaces the open one once that is saved or let go.
void MainWindow::newSeason() {
    if (!doc_.isOpen()) return;
    if (const auto question = UnfinishedSeasonQuestion(*doc_.season))
        if (!services_.messages.askYesNo(this, *question, true)) return;
    NewSeasonDialog dialog(doc_, services_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const Date today = services_.today();
    // Built while the old season is still there, since closeOpenSeason may discard what it is
    // computed from. If the user then declines to close, only this result is dropped and the open
    // season stays.
    LeagueTable next = NextSeason(*doc_.season, dialog.input(), today);
    if (!closeOpenSeason()) return;
    OpenNextSeason(doc_, std::move(next), today);
    history_.start(false);
    showStandings(QString::fromUtf8(kUntitledCaption));
}

bool MainWindow::openDemo() {
    QFile file(QString::fromUtf8(kDemoResource));
    // A resource that cannot be opened yields empty bytes, and readUntitled decides about them
    // like about any other content.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!closeOpenSeason()) return false;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const bool opened = files_.readUntitled({data, static_cast<std::size_t>(bytes.size())});
    if (opened) {
        history_.start(true);
        showStandings(QString::fromUtf8(kUntitledCaption));
    }
    // The start panel calls this method directly, not through runCommand, so it syncs the menu
    // itself.
    syncMenu();
    return opened;
}

// Returns false only when the user is asked about a modified season and the check fails; the
// caller must then stop and leave doc_ alone. An unmodified season is discarded without a
// question, and with nothing open it simply returns true.
bool MainWindow::closeOpenSeason() {
    if (doc_.modified) {
        if (!files_.seasonCloseCheck()) return false;
        destroyStandings();
    } else if (doc_.isOpen() || standings_) {
        doc_.DiscardSeason();
        destroyStandings();
    }
    return true;
}

void MainWindow::load() {
    // The season is let go before the file dialog, so cancelling that dialog ends on the start
    // panel.
    if (!closeOpenSeason()) return;
    const auto path = services_.files.choose(this, kLoadTitle, FileMode::Open);
    if (path) openTable(*path);
}

// The file is read and checked before the open season is let go.
void MainWindow::importFixtures() {
    std::optional<ImportedSeason> season = ChooseImport(services_, this);
    if (!season || !closeOpenSeason()) return;
    OpenImportedSeason(doc_, std::move(season->table), services_.today());
    history_.start(false);
    showStandings(QString::fromUtf8(kUntitledCaption));
}

bool MainWindow::loadFile(const QString& path) {
    const bool loaded = closeOpenSeason() && openTable(ss(path));
    syncMenu();
    return loaded;
}

bool MainWindow::openTable(const std::string& path) {
    // Expects the old season to be closed already. A file that cannot be read leaves the history
    // and the recent list as they were.
    if (!files_.readTable(path)) return false;
    history_.start(true);
    recent_.add(qs(path));
    fillRecentMenu();
    showStandings(qs(path));
    return true;
}

void MainWindow::save(bool askPath) {
    const SaveResult result = askPath ? files_.saveAs() : files_.save();
    // After a cancelled or failed save the history must not count as saved, and the path must not
    // enter the recent list.
    if (result != SaveResult::Saved) return;
    history_.markSaved();
    recent_.add(qs(doc_.tablePath));
    fillRecentMenu();
    // The caption follows the path, which matters after the first save of an untitled season and
    // after saving under another name.
    if (standings_) standings_->setWindowTitle(qs(doc_.tablePath));
}

void MainWindow::showStandings(const QString& caption) {
    auto* window = new StandingsWindow(doc_, caption);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The icon path below resolves only once the resources are registered.
    EnsureResources();
    window->setWindowIcon(QIcon(QStringLiteral(":/icons/fenstericon.png")));
    // Asked when the window is closed through its close event; a plain delete, as in
    // destroyStandings, does not ask.
    window->setCloseCheck([this] { return files_.seasonCloseCheck(); });
    connect(window, &StandingsWindow::closedByUser, this, [this, window] { standingsGone(window); });
    // A user's close reaches standingsGone twice, by closedByUser and again by destroyed; the
    // second call finds standings_ changed and returns. On destroyed the pointer may only be
    // compared, as the StandingsWindow part is already gone.
    connect(window, &QObject::destroyed, this, [this, window] { standingsGone(window); });
    mdi_->addSubWindow(window);
    central_->setCurrentWidget(mdi_);
    window->show();
    // Must be set before fitStandings, which returns at once without it.
    standings_ = window;
    fitStandings();
}

void MainWindow::destroyStandings() {
    // Copied because standingsGone clears the member. That call comes before the delete, so the
    // destroyed signal finds nothing left to do.
    StandingsWindow* window = standings_;
    standingsGone(window);
    delete window;
}

// Whichever way the window goes, the menu returns to the no-season state.
void MainWindow::standingsGone(StandingsWindow* window) {
    // Lets only the current window reset the state; null and repeated calls end here.
    if (!window || window != standings_) return;
    standings_ = nullptr;
    ResetMenu(doc_.menu);
    history_.start(true);
    syncMenu();
    showStart();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!files_.mainCloseCheck()) {
        event->ignore();
        return;
    }
    // Only after the check has passed: a refused close leaves the help window open and the stored
    // geometry unchanged.
    services_.help.quit();
    ProgramSettings().setValue(QLatin1String(kGeometryKey), saveGeometry());
    event->accept();
}

}  // namespace rzk
