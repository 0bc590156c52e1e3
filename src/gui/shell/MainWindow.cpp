#include "gui/shell/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include "gui/print/PrintDialog.h"
#include "gui/season/NewTableDialog.h"
#include "gui/shell/AboutDialog.h"
#include "gui/widgets/QtText.h"
#include "gui/shell/Resources.h"
#include "gui/shell/StandingsWindow.h"

namespace rzk {

namespace {

constexpr int kSeparator = 0;
constexpr int kScorerListsPopup = -1;  // "&Torschützen anzeigen" with 1621..1623

struct Popup {
    const char* title;
    std::initializer_list<int> items;
};

const Popup kPopups[] = {
    {"&Datei", {111, kSeparator, 112, 113, 114, kSeparator, 115, kSeparator, 116, kSeparator, 117}},
    {"&Spieltag", {121, 122, kSeparator, 123, kSeparator, 124}},
    {"&Tabelle", {131, kSeparator, 132, kSeparator, 133, 134, 135, 136}},
    {"&Mannschaft", {141, kSeparator, 142, kSeparator, 143, kSeparator, 144}},
    {"&Verwarnungen", {151}},
    {"St&atistik",
     {161, kScorerListsPopup, 163, kSeparator, 164, 165, kSeparator, 166, kSeparator, 167,
      kSeparator, 168}},
    {"&Info", {171}},
};
const Popup kHelpPopup{"&Hilfe", {181, 182, kSeparator, 183}};

}  // namespace

QIcon AppIcon() {
    EnsureResources();
    QIcon icon;
    for (int size : {16, 32, 48, 128})
        icon.addFile(QStringLiteral(":/icons/appicon-%1.png").arg(size), QSize(size, size));
    return icon;
}

MainWindow::MainWindow(Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services), files_(doc_, services_, this),
      dialogs_(DialogCommands()) {
    setObjectName(QStringLiteral("Rasenchronist"));
    setWindowTitle(QStringLiteral("Rasenchronist 1.0"));
    setWindowIcon(AppIcon());
    mdi_ = new QMdiArea(this);
    setCentralWidget(mdi_);
    buildMenu();
    syncMenu();
    move(0, 0);
    resize(800, 527);
}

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
    menu->addAction(action);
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
        if (!text.empty()) action->setText(qs(text));
    }
}

void MainWindow::runCommand(int command) {
    switch (command) {
    case cmd::NewTable: newTable(); break;
    case cmd::LoadTable: load(); break;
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
    syncMenu();
}

void MainWindow::runDialog(int command) {
    auto it = dialogs_.find(command);
    if (it == dialogs_.end() || !doc_.isOpen()) return;
    if (it->second(doc_, services_, this) && standings_) standings_->refresh();
}

void MainWindow::newTable() {
    if (doc_.isOpen() || standings_) {
        if (!files_.seasonCloseCheck()) return;
        destroyStandings();
    }
    NewTableDialog dialog(doc_, services_, this);
    if (dialog.exec() != QDialog::Accepted || !doc_.isOpen()) return;
    doc_.modified = true;
    doc_.untitled = true;
    showStandings(QString::fromUtf8(kUntitledCaption));
}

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
    if (!closeOpenSeason()) return;
    const auto path = services_.files.choose(this, kLoadTitle, FileMode::Open);
    if (path) openTable(*path);
}

bool MainWindow::loadFile(const QString& path) {
    const bool loaded = closeOpenSeason() && openTable(ss(path));
    syncMenu();
    return loaded;
}

bool MainWindow::openTable(const std::string& path) {
    if (!files_.readTable(path)) return false;
    showStandings(qs(path));
    return true;
}

void MainWindow::save(bool askPath) {
    const SaveResult result = askPath ? files_.saveAs() : files_.save();
    if (result == SaveResult::Saved && standings_) standings_->setWindowTitle(qs(doc_.tablePath));
}

void MainWindow::showStandings(const QString& caption) {
    auto* window = new StandingsWindow(doc_, caption);
    window->setAttribute(Qt::WA_DeleteOnClose);
    EnsureResources();
    window->setWindowIcon(QIcon(QStringLiteral(":/icons/fenstericon.png")));
    window->setCloseCheck([this] { return files_.seasonCloseCheck(); });
    connect(window, &StandingsWindow::closedByUser, this, [this, window] { standingsGone(window); });
    connect(window, &QObject::destroyed, this, [this, window] { standingsGone(window); });
    mdi_->addSubWindow(window);
    window->show();
    standings_ = window;
}

void MainWindow::destroyStandings() {
    StandingsWindow* window = standings_;
    standingsGone(window);
    delete window;
}

// Whichever way the window goes, the menu returns to the no-season state.
void MainWindow::standingsGone(StandingsWindow* window) {
    if (!window || window != standings_) return;
    standings_ = nullptr;
    ResetMenu(doc_.menu);
    syncMenu();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!files_.mainCloseCheck()) {
        event->ignore();
        return;
    }
    services_.help.quit();
    event->accept();
}

}  // namespace rzk
