// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Punktkorrekturen": the league's point corrections listed, added and
// removed. Each addition and removal is a change of its own; "Ok" closes.

#include "gui/widgets/RzkDialog.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace rzk {

class CorrectPointsDialog : public RzkDialog {
    Q_OBJECT
public:
    static constexpr int kListId = 10, kRemoveId = 11, kTeamId = 12, kPointsId = 13, kReasonId = 14,
                         kDayId = 15, kAddId = 16;

    CorrectPointsDialog(Document& doc, Services& services, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList();
    void add();
    void remove();

    Document& doc_;
    QListWidget* list_ = nullptr;
    QComboBox* team_ = nullptr;
    QSpinBox* points_ = nullptr;
    QLineEdit* reason_ = nullptr;
    QSpinBox* day_ = nullptr;
};

}  // namespace rzk
