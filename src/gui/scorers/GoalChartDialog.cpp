// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/scorers/GoalChartDialog.h"

#include <QBoxLayout>

#include "gui/scorers/ChartArea.h"

namespace rzk {

// Builds the goals-per-minute chart once, in the constructor, from the open season or, without
// one, from a default-made chart.
GoalChartDialog::GoalChartDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Torverteilung über 90 Minuten"), cmd::GoalChart, parent) {
    const GoalChart chart = doc.isOpen() ? MakeGoalChart(*doc.season) : GoalChart{};
    auto* top = new QVBoxLayout(this);
    AddChartHeading(this, top, chart.figure);
    std::vector<std::pair<int, QString>> minutes;
    // Labels are 15 minutes and one label step apart: "30." is the third entry and lands two steps
    // from the origin.
    for (int m = 0; m <= kChartMinutes; m += 15) minutes.emplace_back(0, QStringLiteral("%1.").arg(m));
    top->addWidget(
        MakeChartPanel(this, chart.figure, 97, QStringLiteral("Tore"), minutes, QStringLiteral("Minute"), 0));
    top->addLayout(makeButtonRow({kOkButton, kHelpButton}));
    button(kOkButton)->setFocus();
}

}  // namespace rzk
