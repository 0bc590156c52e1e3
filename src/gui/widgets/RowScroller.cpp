// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/RowScroller.h"

#include <QLabel>
#include <QPushButton>  // RzkDialog.h needs it complete
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "gui/widgets/RzkDialog.h"

namespace rzk {

// Keeps a window of rows in step with a scroll bar. A change of the bar's value runs moved(),
// which saves the old rows, shifts the window, renumbers the labels and then shows the new rows.
// The signal is connected last, so setting up the bar calls neither callback.
RowScroller::RowScroller(QWidget* dialog, int visible, int capacity, RowCallback save, RowCallback show)
    : QObject(dialog),
      bar_(new QScrollBar(Qt::Vertical, dialog)),
      visible_(std::max(1, visible)),
      capacity_(std::max(visible_, capacity)),
      save_(std::move(save)),
      show_(std::move(show)) {
    RzkDialog::setControlId(bar_, 8);
    // The last position still fills the window: 20 rows, 8 visible, gives 1 to 13, and 13 shows
    // rows 13 to 20.
    bar_->setRange(1, capacity_ - visible_ + 1);
    bar_->setSingleStep(1);
    bar_->setPageStep(visible_);
    bar_->setValue(1);
    bar_->setEnabled(false);
    bar_->setFocusPolicy(Qt::StrongFocus);  // arrows and page keys reach the hidden rows
    connect(bar_, &QScrollBar::valueChanged, this, &RowScroller::moved);
}

void RowScroller::setLabels(std::vector<QLabel*> labels, const QString& suffix) {
    labels_ = std::move(labels);
    suffix_ = suffix;
    updateLabels();
}

void RowScroller::reset() {
    {
        // Unblocked, the bar would run moved() and save the old rows.
        const QSignalBlocker block(bar_);
        bar_->setValue(1);
    }
    first_ = 1;
    updateLabels();
}

void RowScroller::setScrollable(bool on) { bar_->setEnabled(on); }

void RowScroller::saveShown() const {
    if (save_) save_(first_);
}

// With rows 1 to 8 shown, row 10 sets the bar to 3; moved() does the rest.
void RowScroller::bringIntoView(int row) {
    if (row < first_)
        bar_->setValue(row);
    else if (row >= first_ + visible_)
        bar_->setValue(row - visible_ + 1);
}

void RowScroller::moved(int value) {
    if (value == first_) return;
    // Must come before first_ changes, since the fields still hold the old rows.
    if (save_) save_(first_);
    first_ = value;
    updateLabels();
    if (show_) show_(first_);
}

void RowScroller::updateLabels() {
    for (std::size_t k = 0; k < labels_.size(); ++k)
        labels_[k]->setText(QString::number(first_ + static_cast<int>(k)) + suffix_);
}

}  // namespace rzk
