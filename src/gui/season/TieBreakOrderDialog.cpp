// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/TieBreakOrderDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <algorithm>

#include "core/data/MenuState.h"
#include "core/data/Texts.h"
#include "core/data/TieBreakOrder.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {

// Splits the criteria between two lists, left_ for the unused ones and order_ for the chosen
// sequence. The lists themselves are the state: each item carries its Criterion under this role,
// and criteria() reads the order back from the rows of order_. Key presses reach eventFilter
// first, which moves items through take or shifts them within order_. confirm closes the dialog
// only if OrderFault finds nothing wrong with the result.
constexpr int kCriterionRole = Qt::UserRole;

// The item is created without a parent and belongs to the list once inserted. A row equal to the
// list's count appends.
void AddCriterion(QListWidget* list, Criterion c, int row) {
    auto* item = new QListWidgetItem(qs(CriterionName(c)));
    item->setData(kCriterionRole, static_cast<int>(c));
    list->insertItem(row, item);
}

Criterion CriterionOf(const QListWidgetItem* item) {
    return static_cast<Criterion>(item->data(kCriterionRole).toInt());
}

QListWidget* LabelledList(QWidget* parent, QBoxLayout* into, const QString& label, int id) {
    auto* column = new QVBoxLayout;
    auto* caption = new QLabel(label, parent);
    auto* list = new QListWidget(parent);
    RzkDialog::setControlId(list, id);
    list->setMinimumWidth(260);
    // The buddy lets the caption's Alt shortcut put the focus on the list.
    caption->setBuddy(list);
    column->addWidget(caption);
    column->addWidget(list, 1);
    into->addLayout(column);
    return list;
}

}  // namespace

TieBreakOrderDialog::TieBreakOrderDialog(const std::vector<Criterion>& start, bool reapply,
                                         Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Eigene Reihenfolge"), cmd::Settings, parent) {
    auto* top = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    left_ = LabelledList(this, lists, QStringLiteral("&Kriterien:"), kCriteriaLeftId);
    order_ = LabelledList(this, lists, QStringLiteral("&Reihenfolge bei Punktgleichheit:"), kOrderListId);
    top->addLayout(lists);
    reapply_ = new QCheckBox(QStringLiteral("Direkten Vergleich &wiederholen"), this);
    setControlId(reapply_, kReapplyId);
    reapply_->setChecked(reapply);
    top->addWidget(reapply_);
    top->addLayout(makeButtonRow());

    for (Criterion c : start) AddCriterion(order_, c, order_->count());
    showLeft(start);
    // Row -1 means no current item, which take() treats as nothing to move.
    left_->setCurrentRow(left_->count() > 0 ? 0 : -1);
    order_->setCurrentRow(order_->count() > 0 ? 0 : -1);
    // Return must move a criterion, never press "&Ok".
    left_->installEventFilter(this);
    order_->installEventFilter(this);
    left_->setFocus();
}

// Rebuilds the unused list from scratch in enum order, whatever order the criteria were chosen in.
// It relies on the enum values running from 0 to kCriteria - 1: with four criteria and {2, 0}
// chosen, the list shows 1 and 3.
void TieBreakOrderDialog::showLeft(const std::vector<Criterion>& chosen) {
    left_->clear();
    for (int k = 0; k < kCriteria; ++k) {
        const auto c = static_cast<Criterion>(k);
        if (std::find(chosen.begin(), chosen.end(), c) == chosen.end())
            AddCriterion(left_, c, left_->count());
    }
}

std::vector<Criterion> TieBreakOrderDialog::criteria() const {
    std::vector<Criterion> chosen;
    for (int row = 0; row < order_->count(); ++row) chosen.push_back(CriterionOf(order_->item(row)));
    return chosen;
}

bool TieBreakOrderDialog::reapplyHeadToHead() const { return reapply_->isChecked(); }

// Moves the current item of one list to the other. Into order_ it goes to the end; into left_ it
// reappears at its enum position, since that list is rebuilt.
void TieBreakOrderDialog::take(QListWidget* from, QListWidget* to) {
    const int row = from->currentRow();
    if (row < 0) return;
    // takeItem hands ownership to the caller, so the criterion is read out and the item deleted
    // here. The removal must also come before criteria() is read below, or showLeft would still
    // count the criterion as chosen and leave it out.
    QListWidgetItem* item = from->takeItem(row);
    const Criterion c = CriterionOf(item);
    delete item;
    if (to == order_) {
        AddCriterion(order_, c, order_->count());
    } else {
        showLeft(criteria());  // back in its place among the others
    }
    // Keeps the selection at the same place so that repeated key presses move several criteria.
    // After taking row 4 of five, min(4, 3) selects the new last row.
    if (from->count() > 0) from->setCurrentRow(std::min(row, from->count() - 1));
}

bool TieBreakOrderDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != left_ && watched != order_))
        return RzkDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    if (enter) {
        if (watched == left_) {
            take(left_, order_);
        } else {
            take(order_, left_);
        }
        // Consuming the key keeps it from reaching the dialog's default button.
        return true;
    }
    const bool up = key->key() == Qt::Key_Up, down = key->key() == Qt::Key_Down;
    if (watched == order_ && (key->modifiers() & Qt::ControlModifier) && (up || down)) {
        const int row = order_->currentRow();
        const int to = row + (up ? -1 : 1);
        if (row >= 0 && to >= 0 && to < order_->count()) {
            // The target index applies after the removal, so no correction is needed when moving
            // down: taking row 2 and inserting at 3 puts the item at row 3, behind its former
            // successor.
            order_->insertItem(to, order_->takeItem(row));
            // Removing the item moved the current row elsewhere; setting it again lets a held
            // Ctrl+Down carry the same criterion further.
            order_->setCurrentRow(to);
        }
        // Consumed at the ends of the list too, where nothing moves, so the list does not treat
        // the key as plain navigation.
        return true;
    }
    return RzkDialog::eventFilter(watched, event);
}

void TieBreakOrderDialog::confirm() {
    // A faulty order keeps the dialog open with both lists unchanged, so it can be corrected.
    if (auto fault = OrderFault(criteria())) {
        showNotice({kErrorCaption, *fault, Icon::Exclamation});
        return;
    }
    accept();
}

}  // namespace rzk
