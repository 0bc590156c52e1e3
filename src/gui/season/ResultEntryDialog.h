#pragma once
// Entering or changing the results of one planned match day. What is typed
// lives in a work list of all the day's rows, so rows scrolled out of view
// keep their values until OK.

#include <QList>
#include <array>
#include <vector>

#include "core/season/EnterResults.h"
#include "gui/widgets/RzkDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace rzk {

class RowScroller;

class ResultEntryDialog : public RzkDialog {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 10;

    ResultEntryDialog(Document& doc, Services& services, QWidget* parent);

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
    std::vector<ResultTexts> work_;  // one row per possible pairing; "-1" = empty
    QList<std::array<QLabel*, 2>> names_;
    QList<std::array<QLineEdit*, 2>> edits_;
};

}  // namespace rzk
