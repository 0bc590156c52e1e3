// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One team's squad: 30 rows of name, position and shirt number, ten shown at
// a time. What is typed lives in a work list until OK.

#include <QList>
#include <array>

#include "core/teams/Squad.h"
#include "gui/widgets/RzkDialog.h"

class QComboBox;
class QLineEdit;

namespace rzk {

class RowScroller;

class SquadDialog : public RzkDialog {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 10;

    SquadDialog(Document& doc, Services& services, QWidget* parent = nullptr);

protected:
    void confirm() override;

private:
    struct RowWidgets {
        QLineEdit* name;
        QComboBox* position;
        QLineEdit* shirt;
    };
    void teamChosen(int index);
    void saveRows(int firstRow);
    void showRows(int firstRow);

    Document& doc_;
    QComboBox* teams_ = nullptr;
    RowScroller* scroller_ = nullptr;
    int teamId_ = 0;
    std::array<SquadRow, kMaxPlayers> work_;
    QList<RowWidgets> rows_;
};

}  // namespace rzk
