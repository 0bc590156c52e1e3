// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Tabellenverlauf": the place of one or more teams after each match day as a
// line chart, place 1 at the top, the zones of the settings shaded, drawn as
// the print draws it.

#include <QWidget>
#include <vector>

#include "core/data/Records.h"
#include "core/views/Export.h"
#include "gui/widgets/RzkDialog.h"
#include "paint/ChartPainter.h"

class QListWidget;

namespace rzk {

class PlaceChart : public QWidget {
    Q_OBJECT
public:
    PlaceChart(const LeagueTable& table, QWidget* parent);
    void setTeams(std::vector<int> ids);
    const std::vector<int>& teams() const { return teams_; }
    // The curves of the chosen teams, as the print draws them.
    const ExportChart& chart() const { return shown_; }
    // Where the plot, the legend and a (day, place) lie on the widget.
    ChartGeometry chartGeometry() const;
    int days() const { return static_cast<int>(curve_.table.rows.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF area() const;

    ExportItem curve_;                 // every team's curve
    std::vector<std::size_t> series_;  // by team id: its curve in curve_
    ExportChart shown_;                // the chosen teams' curves
    std::vector<int> teams_;
};

class PlaceCurveDialog : public RzkDialog {
    Q_OBJECT
public:
    PlaceCurveDialog(Document& doc, Services& services, QWidget* parent = nullptr);

private:
    QListWidget* list_ = nullptr;
    PlaceChart* chart_ = nullptr;
};

}  // namespace rzk
