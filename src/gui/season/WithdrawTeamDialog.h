// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Mannschaft zurückziehen": a team that leaves the league, from which day,
// and whether its results are annulled or its remaining games awarded.

#include "gui/widgets/RzkDialog.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace rzk {

class WithdrawTeamDialog : public RzkDialog {
    Q_OBJECT
public:
    WithdrawTeamDialog(Document& doc, Services& services, QWidget* parent);

protected:
    void confirm() override;

private:
    Document& doc_;
    QComboBox* teams_ = nullptr;     // id 10
    QLineEdit* day_ = nullptr;       // id 11
    QRadioButton* annul_ = nullptr;  // id 21
    QRadioButton* award_ = nullptr;  // id 22
};

}  // namespace rzk
