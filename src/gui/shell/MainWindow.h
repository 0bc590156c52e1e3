// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's frame: the menu, the command table, the standings window of
// the open season inside a QMdiArea, and the close check before the end.

#include <QIcon>
#include <QMainWindow>
#include <map>

#include "core/data/Document.h"
#include "gui/shell/DialogCommands.h"
#include "gui/shell/FileCommands.h"
#include "gui/shell/RecentFiles.h"
#include "gui/shell/UndoHistory.h"
#include "gui/widgets/Services.h"

class QAction;
class QMdiArea;
class QMenu;
class QStackedWidget;

namespace rzk {

class StandingsWindow;
class StartPanel;

inline constexpr const char* kDemoResource = ":/demo/beispielsaison.tab";
inline constexpr const char* kRecentMenuText = "&Zuletzt geöffnet";
inline constexpr const char* kEditMenuText = "&Bearbeiten";
inline constexpr const char* kWindowTitle = "Rasenchronist";
inline constexpr const char* kUntitledTitle = "Unbenannt";
inline constexpr const char* kGeometryKey = "mainWindowGeometry";  // in ProgramSettings()
inline constexpr const char* kFileGoneText =
    "Die Datei gibt es nicht mehr; sie wird aus der Liste entfernt:\n";

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    Document& document() { return doc_; }
    StandingsWindow* standingsWindow() const { return standings_; }
    QAction* action(int command) const;  // objectName "cmd<number>"
    UndoHistory& history() { return history_; }
    StartPanel* startPanel() const { return start_; }

    // Opens the table file as the load command does after its file dialog
    // (the open season is closed first, asking when it is modified).
    bool loadFile(const QString& path);

    // Opens the demo season that comes with the program, untitled and unsaved.
    bool openDemo();

    // Runs a menu command as if it had been chosen.
    void runCommand(int command);

    // Replaces the dialog of a command (tests).
    void setDialogCommand(int command, DialogCommand run) { dialogs_[command] = std::move(run); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    QAction* addCommand(class QMenu* menu, int command);
    void syncMenu();
    void syncEditMenu();
    void syncTitle();
    void fillRecentMenu();
    void openRecent(const QString& path);
    void showStart();
    void restoreWindowGeometry();
    void fitStandings();

    void newTable();
    void load();
    void importFixtures();
    void save(bool askPath);
    void runDialog(int command);
    void newSeason();

    bool closeOpenSeason();
    bool openTable(const std::string& path);
    void showStandings(const QString& caption);
    void destroyStandings();
    void standingsGone(StandingsWindow* window);

    Services& services_;
    Document doc_;
    FileCommands files_;
    UndoHistory history_;
    RecentFiles recent_;
    QStackedWidget* central_ = nullptr;
    StartPanel* start_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    StandingsWindow* standings_ = nullptr;
    std::map<int, QAction*> actions_;
    std::map<int, DialogCommand> dialogs_;
};

}  // namespace rzk
