// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Anstoßzeiten": the kick-off of each pairing of one planned day, typed as
// "22.8.2026 15:30". Return goes from pairing to pairing and from the last
// one to "&Ok"; all of the day is stored as one change, so once a kick-off
// is typed the day stays chosen.

#include <QList>

#include "gui/widgets/RzkDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace rzk {

class KickoffTimesDialog : public RzkDialog {
    Q_OBJECT
public:
    KickoffTimesDialog(Document& doc, Services& services, QWidget* parent);

protected:
    void confirm() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dayChosen(int index);

    Document& doc_;
    QComboBox* days_ = nullptr;
    int day_ = 0;
    int shown_ = 0;             // pairings of the day
    QList<QLabel*> pairings_;   // ids 31..50
    QList<QLineEdit*> fields_;  // ids 11..30
};

}  // namespace rzk
