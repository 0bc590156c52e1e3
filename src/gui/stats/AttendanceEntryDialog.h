#pragma once
// Entering the spectators of the pairings of one planned match day. What is
// typed lives in a work list of all the day's rows, so rows scrolled out of
// view keep their values until OK.

#include <QList>
#include <array>
#include <string>
#include <vector>

#include "gui/widgets/RzkDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace rzk {

class RowScroller;

class AttendanceEntryDialog : public RzkDialog {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 10;

    AttendanceEntryDialog(Document& doc, Services& services, QWidget* parent = nullptr);

protected:
    void confirm() override;

private:
    void dayChosen(int index);
    void saveRows(int firstRow);
    void showRows(int firstRow);
    int pairingCount() const;

    Document& doc_;
    QComboBox* days_ = nullptr;
    RowScroller* scroller_ = nullptr;
    int day_ = 0;
    std::vector<std::string> work_;  // one row per possible pairing; "-1" = empty
    QList<std::array<QLabel*, 2>> names_;
    QList<QLineEdit*> edits_;
};

}  // namespace rzk
