#pragma once
// The standings of the open season inside the main window: header lines,
// diagonal column titles, one row per team with place and trend.

#include <QMdiSubWindow>
#include <functional>

#include "data/Document.h"

namespace rzk {

class StandingsWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    StandingsWindow(Document& doc, const QString& caption, QWidget* parent = nullptr);

    // Asked when the user closes the window; true lets the season close.
    void setCloseCheck(std::function<bool()> check) { closeCheck_ = std::move(check); }

    // Remake fonts and colours from the header and repaint (after settings,
    // font or any change of the season).
    void refresh();

    // Draws the standings exactly as the window shows them (for tests and printing later).
    void render(QPainter& painter) const;

signals:
    void closedByUser();  // the close check passed; the season is gone

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Document& doc_;
    std::function<bool()> closeCheck_;
    class Canvas;
    Canvas* canvas_ = nullptr;
};

}  // namespace rzk
