// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/scorers/AttendanceChartDialog.h"

#include <QBoxLayout>

#include "core/scorers/Charts.h"
#include "gui/scorers/ChartArea.h"
#include "gui/widgets/QtText.h"

namespace rzk {

// Builds the chart of spectators per match day once, in the constructor, and keeps no data: the
// figure goes to the heading and the panel, and without an open document a default-made chart is
// shown.
AttendanceChartDialog::AttendanceChartDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Zuschauerverteilung über die Saison"), cmd::SpectatorChart,
                parent) {
    const SpectatorChart chart = doc.isOpen() ? MakeSpectatorChart(*doc.season) : SpectatorChart{};
    auto* top = new QVBoxLayout(this);
    AddChartHeading(this, top, chart.figure);
    std::vector<std::pair<int, QString>> days;
    // Position in the list decides the place under the axis, so k = 2 gets control number 20 and
    // lies two label steps right.
    for (int k = 0; k < kDayLabels; ++k)
        days.emplace_back(18 + k, qs(chart.dayLabels[static_cast<std::size_t>(k)]));
    top->addWidget(MakeChartPanel(this, chart.figure, 98, QStringLiteral("Zuschauer"), days,
                                  QStringLiteral("Spieltag"), 10));
    top->addLayout(makeButtonRow({kOkButton, kHelpButton}));
    button(kOkButton)->setFocus();
}

}  // namespace rzk
