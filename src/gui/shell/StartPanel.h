// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the empty main window shows: a new table, loading one, the last files
// opened (greyed when gone) and the demo season. Alt letters and the arrow
// keys reach every entry.

#include <QStringList>
#include <QWidget>
#include <vector>

class QPushButton;
class QVBoxLayout;

namespace rzk {

inline constexpr const char* kStartNewTableText = "&Neue Tabelle...";
inline constexpr const char* kStartLoadText = "Tabelle &laden...";
inline constexpr const char* kStartRecentTitle = "Zuletzt geöffnet";
inline constexpr const char* kStartDemoText = "B&eispielsaison öffnen";

class StartPanel : public QWidget {
    Q_OBJECT
public:
    explicit StartPanel(QWidget* parent = nullptr);

    // The recent files, most recent first; a file that is gone is greyed.
    void setRecentFiles(const QStringList& files);
    // Focus on the first entry, so the keyboard starts there.
    void focusFirst();

signals:
    void newTableChosen();
    void loadChosen();
    void recentChosen(const QString& path);
    void demoChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addEntry(QVBoxLayout* into, const QString& text, const QString& name);
    void rebuildOrder();

    QVBoxLayout* recentLayout_ = nullptr;
    QPushButton* newTable_ = nullptr;
    QPushButton* load_ = nullptr;
    QPushButton* demo_ = nullptr;
    std::vector<QPushButton*> recent_;
    std::vector<QPushButton*> order_;  // the entries top to bottom, for the arrow keys
};

}  // namespace rzk
