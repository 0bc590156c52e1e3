// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/RulesChoice.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "core/data/Competition.h"
#include "gui/widgets/RzkDialog.h"

namespace rzk {

namespace {

// Builds the controls for a league's rules and turns what is chosen back into a Rules value.
// AddRulesChoice fills two lists by enum number, so list positions and enum values must agree, and
// hands out plain pointers to its widgets. rules() and roundsChosen() read those widgets later, so
// they need AddRulesChoice first and the widgets still alive.
template <std::size_t N>
QComboBox* ChoiceList(QWidget* parent, int id, const std::array<const char*, N>& names, int chosen) {
    auto* list = new QComboBox(parent);
    RzkDialog::setControlId(list, id);
    for (const char* name : names) list->addItem(QString::fromUtf8(name));
    list->setCurrentIndex(chosen);
    return list;
}

}  // namespace

// A list without a selection has index -1: the point rule then falls to TwoPoints, and the order
// is raised to 0 first, since -1 cast to a byte would be 255.
Rules RulesChoice::rules() const {
    return {points->currentIndex() == 1 ? PointRule::ThreePoints : PointRule::TwoPoints,
            TieBreakOfByte(static_cast<std::uint8_t>(std::max(order->currentIndex(), 0)))};
}

int RulesChoice::roundsChosen() const { return rounds->value(); }

RulesChoice AddRulesChoice(QWidget* parent, QBoxLayout* into, const Rules& start, int rounds) {
    auto* group = new QGroupBox(QStringLiteral("Wertung"), parent);
    auto* form = new QFormLayout(group);
    RulesChoice choice;
    choice.points = ChoiceList(group, kPointRuleId, kPointRuleNames, static_cast<int>(start.points));
    choice.order = ChoiceList(group, kTieBreakId, kTieBreakNames, static_cast<int>(start.order));
    form->addRow(QStringLiteral("&Punktregel:"), choice.points);
    form->addRow(QStringLiteral("Reihenfolge bei Punkt&gleichheit:"), choice.order);
    choice.rounds = new QSpinBox(group);
    RzkDialog::setControlId(choice.rounds, kRoundsId);
    // The range comes before the value, because a spin box clamps to the range in force: 6 rounds
    // would show as 4.
    choice.rounds->setRange(kMinRounds, kMaxRounds);
    choice.rounds->setValue(rounds);
    form->addRow(QStringLiteral("&Runden:"), choice.rounds);
    into->addWidget(group);
    return choice;
}

}  // namespace rzk
