// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entering one kind of figure for every pairing of a planned match day: the
// results (two goal fields per pairing) or the spectators (one field). What
// is typed lives in a work list of all the day's rows, so rows scrolled out
// of view keep their values until OK.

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

// The kind of cell each pairing gets.
enum class DayCells { Results, Spectators };

class DayEntryDialog : public RzkDialog {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 10;

    struct Kind;  // caption, help topic, fields and the operation of one kind of cell
    // One pairing's texts as typed; results use both, spectators the first.
    using Row = std::array<std::string, 2>;

    DayEntryDialog(Document& doc, Services& services, DayCells cells, QWidget* parent = nullptr);

protected:
    void confirm() override;

private:
    void dayChosen(int index);
    void saveRows(int firstRow);
    void showRows(int firstRow);
    int pairingCount() const;

    Document& doc_;
    const Kind& kind_;
    QComboBox* days_ = nullptr;
    RowScroller* scroller_ = nullptr;
    int day_ = 0;
    std::vector<Row> work_;  // one row per possible pairing; "-1" = empty
    QList<std::array<QLabel*, 2>> names_;
    QList<std::array<QLineEdit*, 2>> edits_;  // the second is null for one field
};

}  // namespace rzk
