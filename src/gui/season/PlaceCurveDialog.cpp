// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/PlaceCurveDialog.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include "gui/widgets/QtText.h"

namespace rzk {

namespace {
// Draws the place curves of the teams selected in a list. PlaceChart takes all curves from the
// export once, in its constructor, and setTeams() copies the wanted ones into shown_, which both
// the painting and chartGeometry() use. The dialog fills the list with team ids and passes the
// selected ones to the chart after each change of selection.
constexpr int kTeamListId = 9;
constexpr int kChartId = 20;
}  // namespace

PlaceChart::PlaceChart(const LeagueTable& table, QWidget* parent)
    : QWidget(parent), curve_(ExportItemsOf(table, {{"place-curve", {}}}).front()), series_(kMaxTeams + 1) {
    // The export has a curve for every team with a valid id, in the table's order.
    std::size_t k = 0;
    // k advances only for valid ids, in step with the exported curves. Teams with the ids 7, 0 and
    // 2 give series_[7] = 0 and series_[2] = 1; counting the 0 would point team 2 at the wrong
    // curve.
    for (const TeamEntry& team : table.teams)
        if (team.id >= 1 && team.id <= kMaxTeams) series_[static_cast<std::size_t>(team.id)] = k++;
    // Copying the whole chart keeps its other settings; only the curves and their names are
    // emptied.
    shown_ = curve_.chart;
    shown_.series.clear();
    shown_.seriesNames.clear();
    setMinimumSize(640, 400);
}

// Each id must belong to a team that has a curve: series_ is indexed unchecked, and its unused
// entries hold 0, which is also the index of the first curve.
void PlaceChart::setTeams(std::vector<int> ids) {
    teams_ = std::move(ids);
    shown_.series.clear();
    shown_.seriesNames.clear();
    for (int id : teams_) {
        const std::size_t k = series_[static_cast<std::size_t>(id)];
        shown_.series.push_back(curve_.chart.series[k]);
        shown_.seriesNames.push_back(curve_.chart.seriesNames[k]);
    }
    update();
}

QRectF PlaceChart::area() const { return QRectF(rect()).adjusted(8, 8, -8, -8); }

// Uses the same area and font as paintEvent(), so the positions reported match the drawing.
ChartGeometry PlaceChart::chartGeometry() const {
    return ChartGeometryOf(shown_, area(), QFontMetricsF(font(), this));
}

void PlaceChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    p.setPen(palette().text().color());
    PaintChart(p, shown_, curve_.legend, area(), font());
}

PlaceCurveDialog::PlaceCurveDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Tabellenverlauf"), cmd::PlaceCurve, parent) {
    // A lasting empty table lets the reference bind to either case without copying the season.
    static const LeagueTable kNoSeason;
    const LeagueTable& table = doc.isOpen() ? *doc.season : kNoSeason;
    auto* top = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* side = new QVBoxLayout;
    auto* heading = new QLabel(QStringLiteral("&Mannschaften:"), this);
    list_ = new QListWidget(this);
    setControlId(list_, kTeamListId);
    list_->setSelectionMode(QAbstractItemView::MultiSelection);  // Space adds or removes a team
    heading->setBuddy(list_);
    for (const TeamEntry& team : table.teams) {
        if (team.id < 1 || team.id > kMaxTeams) continue;  // a damaged file's team has no curve
        auto* item = new QListWidgetItem(qs(team.name), list_);
        item->setData(Qt::UserRole, team.id);
    }
    side->addWidget(heading);
    side->addWidget(list_);
    body->addLayout(side);
    chart_ = new PlaceChart(table, this);
    setControlId(chart_, kChartId);
    body->addWidget(chart_, 1);
    top->addLayout(body);
    top->addLayout(makeButtonRow({kOkButton, kHelpButton}));

    // The rows are walked from the top, so curves follow the list order and not the order of
    // clicking.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        std::vector<int> ids;
        for (int row = 0; row < list_->count(); ++row)
            if (list_->item(row)->isSelected()) ids.push_back(list_->item(row)->data(Qt::UserRole).toInt());
        chart_->setTeams(std::move(ids));
    });
    // Must come after the connect above, as this selection is what brings up the first curve.
    if (list_->count() > 0) list_->item(0)->setSelected(true);  // the leader to begin with
    // NoUpdate moves only the keyboard position; a plain setCurrentRow() could toggle the
    // selection just made.
    list_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    list_->setFocus();
}

}  // namespace rzk
