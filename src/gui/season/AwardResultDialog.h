// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Spielwertung": the result the league awards a pairing, with its reason.
// The played result stays; empty goal fields take an award back.

#include "core/season/AwardResult.h"
#include "gui/widgets/RzkDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace rzk {

class AwardResultDialog : public RzkDialog {
    Q_OBJECT
public:
    AwardResultDialog(Document& doc, Services& services, QWidget* parent);

protected:
    void confirm() override;

private:
    void dayChosen(int index);
    void pairingChosen(int index);
    AwardInput typed() const;

    Document& doc_;
    QComboBox* days_ = nullptr;        // id 10
    QComboBox* pairings_ = nullptr;    // id 11
    QLabel* played_ = nullptr;         // id 12
    QLineEdit* homeGoals_ = nullptr;   // id 21
    QLineEdit* guestGoals_ = nullptr;  // id 22
    QLineEdit* reason_ = nullptr;      // id 23
};

}  // namespace rzk
