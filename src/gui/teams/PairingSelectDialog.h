// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing a pairing of a planned match day for an event dialog. A click on a
// row's check box runs the purpose's dialog for that pairing; the selection
// stays open for the next one. The day and pairing opened last are offered
// again the next time, and Tab from the day list goes to the offered pairing,
// the first one that can be chosen when the day is new.

#include <QList>
#include <array>
#include <functional>

#include "core/teams/PairingChoice.h"
#include "gui/widgets/RzkDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace rzk {

class RowScroller;

class PairingSelectDialog : public RzkDialog {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 10;
    // Runs the purpose's dialog for the pairing; true when it ended with OK.
    using Open = std::function<bool(const PairingRef&)>;

    PairingSelectDialog(Document& doc, Services& services, PairingPurpose purpose, Open open,
                        QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dayChosen(int index);
    void offerPairing(int row);
    QCheckBox* offeredBox() const;
    void showRows(int firstRow);
    void chosen(int screenRow);
    int pairingCount() const;

    Document& doc_;
    PairingPurpose purpose_;
    Open open_;
    QComboBox* days_ = nullptr;
    RowScroller* scroller_ = nullptr;
    int day_ = 0;
    int offered_ = 0;                      // the pairing (1-based) Tab from the day list reaches; 0 = none
    QList<std::array<QLabel*, 4>> texts_;  // home, guest, home goals, guest goals
    QList<QCheckBox*> boxes_;
};

}  // namespace rzk
