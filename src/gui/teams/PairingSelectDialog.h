#pragma once
// Choosing a pairing of a planned match day for an event dialog. A click on a
// row's check box runs the purpose's dialog for that pairing; the selection
// stays open for the next one.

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

private:
    void dayChosen(int index);
    void showRows(int firstRow);
    void chosen(int screenRow);
    int pairingCount() const;

    Document& doc_;
    PairingPurpose purpose_;
    Open open_;
    QComboBox* days_ = nullptr;
    RowScroller* scroller_ = nullptr;
    int day_ = 0;
    QList<std::array<QLabel*, 4>> texts_;  // home, guest, home goals, guest goals
    QList<QCheckBox*> boxes_;
};

}  // namespace rzk
