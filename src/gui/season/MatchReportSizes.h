// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The group "Spielbericht" of the new-table and settings dialogs: how many
// substitutions a team makes (control 34) and how many substitutes sit on
// the bench (control 35), each a drop-down list reached with its Alt letter.

class QBoxLayout;
class QComboBox;
class QWidget;

namespace rzk {

inline constexpr int kSubstitutionCountId = 34;
inline constexpr int kBenchSizeId = 35;

struct MatchReportSizes {
    QComboBox* substitutions = nullptr;
    QComboBox* bench = nullptr;

    int substitutionCount() const;
    int benchSize() const;
};

MatchReportSizes AddMatchReportSizes(QWidget* parent, QBoxLayout* into, int substitutions, int bench);

}  // namespace rzk
