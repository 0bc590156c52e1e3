// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The group "Wertung" of the new-table and settings dialogs: the point rule
// (control 30) and the tie-break order (control 31), each a drop-down list,
// and the rounds (control 32, 1..4), each reached with its Alt letter.

#include "core/data/Rules.h"

class QBoxLayout;
class QComboBox;
class QSpinBox;
class QWidget;

namespace rzk {

inline constexpr int kPointRuleId = 30;
inline constexpr int kTieBreakId = 31;
inline constexpr int kRoundsId = 32;

struct RulesChoice {
    QComboBox* points = nullptr;
    QComboBox* order = nullptr;
    QSpinBox* rounds = nullptr;

    Rules rules() const;
    int roundsChosen() const;
};

RulesChoice AddRulesChoice(QWidget* parent, QBoxLayout* into, const Rules& start, int rounds);

}  // namespace rzk
