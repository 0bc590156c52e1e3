// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standings of the open season inside the main window: header lines,
// diagonal column titles, one row per team with place and trend.

#include <QColor>
#include <QFont>
#include <QMdiSubWindow>
#include <QString>
#include <functional>
#include <vector>

#include "core/data/Document.h"
#include "paint/FontList.h"
#include "paint/StandingsPainter.h"

namespace rzk {

class StandingsWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    StandingsWindow(Document& doc, const QString& caption, QWidget* parent = nullptr);
    // With a given list of faces instead of the installed ones (tests).
    StandingsWindow(Document& doc, const QString& caption, FontList fonts, QWidget* parent = nullptr);

    // Asked when the window is closed (close box or close()); true lets the
    // season close. The window then emits closedByUser() and deletes itself.
    void setCloseCheck(std::function<bool()> check) { closeCheck_ = std::move(check); }

    // Remake fonts and colours from the header and repaint (after settings,
    // font or any change of the season).
    void refresh();

    // Draws the standings exactly as the window shows them (for tests and printing later),
    // the painter's device standing for the window's content area.
    using QMdiSubWindow::render;
    void render(QPainter& painter) const;

    const FontList& fontList() const { return fonts_; }
    TrendStyle trendStyle() const { return painter_.trendStyle(); }
    const QFont& normalFont() const { return painter_.normalFont(); }

signals:
    void closedByUser();  // the close check passed; the season is gone

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void paintStandings(QPainter& painter, const QRect& area) const;
    int fontSize() const;

    Document& doc_;
    std::function<bool()> closeCheck_;
    class Canvas;
    Canvas* canvas_ = nullptr;
    FontList fonts_;
    StandingsPainter painter_;
};

}  // namespace rzk
