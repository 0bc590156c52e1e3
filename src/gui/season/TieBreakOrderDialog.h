// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Eigene Reihenfolge": the league's own tie-break order composed by keys.
// Return or Space moves a criterion from the list of those left to the end of
// the order and back; Ctrl+Up and Ctrl+Down move it within the order.

#include <vector>

#include "core/data/Competition.h"
#include "gui/widgets/RzkDialog.h"

class QCheckBox;
class QListWidget;

namespace rzk {

inline constexpr int kCriteriaLeftId = 10;
inline constexpr int kOrderListId = 11;
inline constexpr int kReapplyId = 12;

class TieBreakOrderDialog : public RzkDialog {
public:
    TieBreakOrderDialog(const std::vector<Criterion>& start, bool reapply, Services& services,
                        QWidget* parent);

    std::vector<Criterion> criteria() const;
    bool reapplyHeadToHead() const;

protected:
    void confirm() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take(QListWidget* from, QListWidget* to);
    void showLeft(const std::vector<Criterion>& chosen);

    QListWidget* left_ = nullptr;
    QListWidget* order_ = nullptr;
    QCheckBox* reapply_ = nullptr;
};

}  // namespace rzk
