// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recording the goals of one pairing: five of the 20 goal rows at a time,
// each with the running score, a scorer from either team and the minute.
// What is typed lives in a work list of all 20 rows until OK.

#include <QList>
#include <array>

#include "core/scorers/GoalScorer.h"
#include "core/data/PairingRef.h"
#include "gui/widgets/RzkDialog.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace rzk {

class RowScroller;

class GoalScorerDialog : public RzkDialog {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 5;

    GoalScorerDialog(Document& doc, Services& services, const PairingRef& pairing, QWidget* parent = nullptr);

protected:
    void confirm() override;

private:
    struct RowControls {
        QLineEdit* homeScore;
        QLineEdit* guestScore;
        QComboBox* homeScorer;
        QComboBox* guestScorer;
        QLineEdit* minute;
    };

    const MatchEntry* match() const;
    ScorerSource source() const;
    void sourceClicked();
    void saveRows(int firstRow);
    void showRows(int firstRow);
    void fillScorers(QComboBox* list, Side side, int k, std::int16_t chosen);

    Document& doc_;
    PairingRef pairing_;
    GoalRows work_;
    RowScroller* scroller_ = nullptr;
    QRadioButton* lineup_ = nullptr;
    QRadioButton* squad_ = nullptr;
    QList<RowControls> rows_;
};

}  // namespace rzk
