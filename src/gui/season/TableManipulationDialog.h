// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Overwriting the points and goals of one team by hand.

#include <QList>

#include "gui/widgets/RzkDialog.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace rzk {

class TableManipulationDialog : public RzkDialog {
    Q_OBJECT
public:
    TableManipulationDialog(Document& doc, Services& services, QWidget* parent);

protected:
    void confirm() override;

private:
    void teamChosen();

    Document& doc_;
    QListWidget* teams_ = nullptr;
    QLabel* chosenName_ = nullptr;
    QString chosen_;           // empty until a team is chosen
    QList<QLineEdit*> edits_;  // plus points, minus points, goals scored, goals conceded
};

}  // namespace rzk
