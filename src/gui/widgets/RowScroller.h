// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows of a work list shown a few at a time: the vertical scroll bar (control
// 8) picks the first shown row, the row labels follow it, and the dialog is
// called back to keep what was typed before the rows change and to show the
// new rows afterwards.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QScrollBar;
class QWidget;

namespace rzk {

class RowScroller : public QObject {
    Q_OBJECT
public:
    // save(first): copy the shown rows (first .. first + visible - 1) into the work list.
    // show(first): fill the shown rows from the work list.
    using RowCallback = std::function<void(int firstRow)>;

    // `visible` rows of `capacity` (rows numbered 1..capacity). The scroll bar
    // is made as a child of `dialog` with control number 8; the dialog places it.
    RowScroller(QWidget* dialog, int visible, int capacity, RowCallback save, RowCallback show);

    QScrollBar* bar() const { return bar_; }
    int visible() const { return visible_; }
    int capacity() const { return capacity_; }
    int firstRow() const { return first_; }

    // Labels "f." .. "f+visible-1." (or another suffix after the number) kept
    // in step with the first row.
    void setLabels(std::vector<QLabel*> labels, const QString& suffix = QStringLiteral("."));

    // Back to the top without saving (another day was chosen); the dialog
    // fills its work list and shows the rows itself.
    void reset();
    // Enable scrolling, e.g. only when there are more rows than fit.
    void setScrollable(bool on);
    // Hand the shown rows to save() (before the work list is read on OK).
    void saveShown() const;
    // Scrolls as little as needed for row `row` (1-based) to be shown.
    void bringIntoView(int row);
    // Screen row k (0-based) shows work list row firstRow() + k.
    int rowAt(int screenRow) const { return first_ + screenRow; }

private:
    void moved(int value);
    void updateLabels();

    QScrollBar* bar_;
    int visible_;
    int capacity_;
    int first_ = 1;
    RowCallback save_;
    RowCallback show_;
    std::vector<QLabel*> labels_;
    QString suffix_;
};

}  // namespace rzk
