#pragma once
// "Tabellenverlauf": the place of one or more teams after each match day as a
// line chart, place 1 at the top, the leader's and the relegated places shaded.

#include <QWidget>
#include <vector>

#include "core/season/SeasonAnalysis.h"
#include "gui/widgets/RzkDialog.h"

class QListWidget;

namespace rzk {

class PlaceChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMargin = 30;
    static QColor leaderZoneColour() { return {200, 235, 200}; }
    static QColor relegationZoneColour() { return {245, 205, 205}; }

    PlaceChart(const LeagueTable& table, QWidget* parent);
    void setTeams(std::vector<int> ids);
    const std::vector<int>& teams() const { return teams_; }
    // Where the curve passes on `day` (1..) at `place` (1 = top).
    QPointF pointOf(int day, int place) const;
    int days() const { return static_cast<int>(places_.size()); }
    // Where the legend of the chosen teams begins, right of the plot.
    double legendLeft() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double dayStep() const;
    double placeStep() const;
    double legendWidth() const;  // 0 without chosen teams

    std::vector<std::vector<int>> places_;  // [day - 1][team id]
    std::vector<std::string> names_;        // by team id
    int teamCount_ = 0;
    PlaceZones zones_;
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
