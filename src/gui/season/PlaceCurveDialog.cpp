#include "gui/season/PlaceCurveDialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <algorithm>
#include <array>

#include "gui/widgets/QtText.h"

namespace rzk {

namespace {
constexpr int kTeamListId = 9;
constexpr int kChartId = 20;
constexpr int kSwatch = 24;  // the legend's stroke and the gap after it

QColor CurveColour(std::size_t k) {
    static const std::array<QColor, 8> colours{QColor(0, 70, 200),   QColor(200, 30, 30), QColor(0, 140, 60),
                                               QColor(150, 60, 170), QColor(220, 120, 0), QColor(0, 150, 160),
                                               QColor(120, 80, 30),  QColor(90, 90, 90)};
    return colours[k % colours.size()];
}
}  // namespace

PlaceChart::PlaceChart(const LeagueTable& table, QWidget* parent)
    : QWidget(parent),
      places_(PlacesByDay(table, LastPlayedDay(table))),
      names_(kMaxTeams + 1),
      teamCount_(static_cast<int>(table.teams.size())),
      zones_(ZonesOf(table)) {
    for (const TeamEntry& team : table.teams)
        if (team.id >= 1 && team.id <= kMaxTeams) names_[static_cast<std::size_t>(team.id)] = team.name;
    setMinimumSize(640, 400);
}

void PlaceChart::setTeams(std::vector<int> ids) {
    teams_ = std::move(ids);
    update();
}

double PlaceChart::legendWidth() const {
    if (teams_.empty()) return 0;
    int widest = 0;
    for (int id : teams_)
        widest = std::max(widest, fontMetrics().horizontalAdvance(qs(names_[static_cast<std::size_t>(id)])));
    return widest + kSwatch + kMargin;
}

// Half a margin after the zones end, half a margin before the right edge.
double PlaceChart::legendLeft() const { return width() - legendWidth() + kMargin / 2.0; }

// The plot keeps clear of the legend, so no curve runs under a name.
double PlaceChart::dayStep() const {
    return std::max(0.0, double(width() - 3 * kMargin) - legendWidth()) / std::max(days() - 1, 1);
}

double PlaceChart::placeStep() const { return double(height() - 2 * kMargin) / std::max(teamCount_ - 1, 1); }

QPointF PlaceChart::pointOf(int day, int place) const {
    return {2 * kMargin + (day - 1) * dayStep(), kMargin + (place - 1) * placeStep()};
}

void PlaceChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    if (teamCount_ < 1) return;
    const double half = placeStep() / 2;
    const double left = 2 * kMargin - 4;
    const double right = pointOf(std::max(days(), 1), 1).x() + kMargin / 2.0;
    const auto band = [&](int first, int last, const QColor& colour) {
        if (first > last) return;
        const double top = pointOf(1, first).y() - half;
        const double bottom = pointOf(1, last).y() + half;
        p.fillRect(QRectF(left, top, right - left, bottom - top), colour);
    };
    band(1, zones_.leaderLast, leaderZoneColour());
    band(std::max(zones_.relegationFirst, zones_.leaderLast + 1), teamCount_, relegationZoneColour());

    // Places down the left, days along the bottom.
    p.setPen(palette().text().color());
    const int labelEvery = teamCount_ > 20 ? 5 : 1;
    for (int place = 1; place <= teamCount_; ++place)
        if (place == 1 || place % labelEvery == 0)
            p.drawText(QRectF(0, pointOf(1, place).y() - 8, 2 * kMargin - 8, 16),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(place));
    const int dayEvery = days() > 20 ? 5 : 1;
    for (int day = 1; day <= days(); ++day)
        if (day == 1 || day % dayEvery == 0)
            p.drawText(QRectF(pointOf(day, 1).x() - 15, height() - kMargin + 6, 30, 16), Qt::AlignCenter,
                       QString::number(day));

    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t k = 0; k < teams_.size(); ++k) {
        const auto id = static_cast<std::size_t>(teams_[k]);
        p.setPen(QPen(CurveColour(k), 2));
        QPolygonF curve;
        for (int day = 1; day <= days(); ++day)
            curve << pointOf(day, places_[static_cast<std::size_t>(day - 1)][id]);
        if (curve.size() == 1) p.drawEllipse(curve.front(), 3, 3);
        p.drawPolyline(curve);
        // The legend beside the plot, one line per team: a stroke in its colour, then its name.
        const double y = kMargin + 18 * double(k) + 8;
        const double x = legendLeft();
        p.drawLine(QPointF(x, y), QPointF(x + kSwatch - 6, y));
        p.drawText(QRectF(x + kSwatch, y - 8, width() - x - kSwatch, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   qs(names_[id]));
    }
}

PlaceCurveDialog::PlaceCurveDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Tabellenverlauf"), cmd::PlaceCurve, parent) {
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

    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        std::vector<int> ids;
        for (int row = 0; row < list_->count(); ++row)
            if (list_->item(row)->isSelected()) ids.push_back(list_->item(row)->data(Qt::UserRole).toInt());
        chart_->setTeams(std::move(ids));
    });
    if (list_->count() > 0) list_->item(0)->setSelected(true);  // the leader to begin with
    list_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    list_->setFocus();
}

}  // namespace rzk
