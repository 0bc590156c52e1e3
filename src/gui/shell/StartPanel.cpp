// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/StartPanel.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/data/Texts.h"

namespace rzk {

// The order of building matters at the end: setRecentFiles() fills recentLayout_ and
// rebuildOrder() copies newTable_, load_ and demo_, so all four must exist before the closing call
// with an empty list.
StartPanel::StartPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("startPanel"));
    auto* outer = new QHBoxLayout(this);
    auto* column = new QVBoxLayout;
    outer->addStretch(1);
    outer->addLayout(column);
    outer->addStretch(1);

    column->addStretch(1);
    auto* title = new QLabel(QString::fromUtf8(kProgramTitle), this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    column->addWidget(title);
    column->addSpacing(12);

    newTable_ = addEntry(column, QString::fromUtf8(kStartNewTableText), QStringLiteral("startNewTable"));
    load_ = addEntry(column, QString::fromUtf8(kStartLoadText), QStringLiteral("startLoad"));
    connect(newTable_, &QPushButton::clicked, this, &StartPanel::newTableChosen);
    connect(load_, &QPushButton::clicked, this, &StartPanel::loadChosen);

    column->addSpacing(12);
    auto* recentTitle = new QLabel(QString::fromUtf8(kStartRecentTitle), this);
    QFont bold = recentTitle->font();
    bold.setBold(true);
    recentTitle->setFont(bold);
    column->addWidget(recentTitle);
    recentLayout_ = new QVBoxLayout;
    column->addLayout(recentLayout_);

    column->addSpacing(12);
    demo_ = addEntry(column, QString::fromUtf8(kStartDemoText), QStringLiteral("startDemo"));
    connect(demo_, &QPushButton::clicked, this, &StartPanel::demoChosen);
    column->addStretch(2);
    setRecentFiles({});
}

QPushButton* StartPanel::addEntry(QVBoxLayout* into, const QString& text, const QString& name) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 12px;"));
    // The filter brings the arrow keys to eventFilter(), but a button takes part only once
    // rebuildOrder() has put it into order_.
    button->installEventFilter(this);
    into->addWidget(button);
    return button;
}

void StartPanel::setRecentFiles(const QStringList& files) {
    // Later, as the click that changed the list may still be running in one of them.
    for (QPushButton* b : recent_) {
        // Deletion waits for the event loop, so the old button is hidden now and gives up its
        // object name; otherwise a lookup of "startRecent1" could still find it beside its
        // successor.
        b->hide();
        b->setObjectName(QString());
        b->deleteLater();
    }
    recent_.clear();
    // takeAt() hands over the layout item, hence the delete. The buttons were already dealt with
    // above, so only the "(keine)" label still needs deleteLater().
    while (QLayoutItem* item = recentLayout_->takeAt(0)) {
        if (QWidget* w = item->widget(); w && !qobject_cast<QPushButton*>(w)) w->deleteLater();
        delete item;
    }
    int number = 1;
    for (const QString& path : files) {
        // The number goes in first and the path last, so a "%1" inside a path is left as it is.
        // The ampersand makes the digit after it the Alt key.
        const QString text = QStringLiteral("&%1  %2").arg(number).arg(QDir::toNativeSeparators(path));
        QPushButton* b = addEntry(recentLayout_, text, QStringLiteral("startRecent%1").arg(number));
        if (!QFileInfo::exists(path)) {
            // Still clickable, so the entry can be taken off the list.
            b->setStyleSheet(b->styleSheet() + QStringLiteral(" color: gray;"));
            b->setToolTip(QStringLiteral("Die Datei gibt es nicht mehr."));
            b->setProperty("gone", true);
        }
        // The path is captured by value because the list belongs to the caller and may be gone
        // when the click comes.
        connect(b, &QPushButton::clicked, this, [this, path] { emit recentChosen(path); });
        recent_.push_back(b);
        ++number;
    }
    if (files.isEmpty()) {
        auto* none = new QLabel(QStringLiteral("(keine)"), this);
        none->setEnabled(false);
        recentLayout_->addWidget(none);
    }
    // Until this runs, order_ still holds the buttons just given up for deletion.
    rebuildOrder();
}

void StartPanel::rebuildOrder() {
    order_ = {newTable_, load_};
    order_.insert(order_.end(), recent_.begin(), recent_.end());
    order_.push_back(demo_);
}

void StartPanel::focusFirst() { newTable_->setFocus(Qt::OtherFocusReason); }

bool StartPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const auto it = std::find(order_.begin(), order_.end(), watched);
    // Keys from the numeric pad carry KeypadModifier and count as plain ones; with Shift, Ctrl or
    // Alt held the event goes on to the button.
    if (it == order_.end() || key->modifiers() & ~Qt::KeypadModifier)
        return QWidget::eventFilter(watched, event);
    const auto at = it - order_.begin();
    const auto count = static_cast<long>(order_.size());
    switch (key->key()) {
    case Qt::Key_Down:
        // Wraps at the end: with two recent files there are five entries, so Down on the last
        // gives (4 + 1) % 5 = 0.
        order_[static_cast<std::size_t>((at + 1) % count)]->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Up:
        // Adding count first keeps the dividend from going negative: Up on the first of five gives
        // (0 + 5 - 1) % 5 = 4.
        order_[static_cast<std::size_t>((at + count - 1) % count)]->setFocus(Qt::BacktabFocusReason);
        return true;
    case Qt::Key_Home: order_.front()->setFocus(Qt::TabFocusReason); return true;
    case Qt::Key_End: order_.back()->setFocus(Qt::TabFocusReason); return true;
    case Qt::Key_Return:
    // The click may lead to a new recent list and so a new order_, which is why the iterator isn't
    // used after it.
    case Qt::Key_Enter: (*it)->click(); return true;
    default: return QWidget::eventFilter(watched, event);
    }
}

}  // namespace rzk
