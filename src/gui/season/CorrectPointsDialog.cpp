// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/CorrectPointsDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "core/data/MenuState.h"
#include "core/data/PointCorrections.h"
#include "core/data/SeasonLength.h"
#include "core/data/Texts.h"
#include "core/season/CorrectPoints.h"
#include "gui/widgets/QtText.h"

namespace rzk {

// Lists the point corrections and lets the user add and remove them, each action going straight to
// the document instead of waiting for "Ok". After every successful change fillList() reads the
// list afresh, since its items carry the team name and index by which remove() names a correction.
// The button and the Del key, caught by the event filter on the list, both end in remove(). A
// refused change shows its notice and leaves list and fields as they were.
CorrectPointsDialog::CorrectPointsDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Punktkorrekturen"), cmd::PointCorrections, parent), doc_(doc) {
    auto* top = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    setControlId(list_, kListId);
    list_->installEventFilter(this);
    auto* listLabel = new QLabel(QStringLiteral("&Korrekturen:"), this);
    listLabel->setBuddy(list_);
    top->addWidget(listLabel);
    top->addWidget(list_);
    auto* remove = new QPushButton(QStringLiteral("&Entfernen"), this);
    setControlId(remove, kRemoveId);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then remove
    // a correction; the add button is set the same way.
    remove->setAutoDefault(false);
    connect(remove, &QPushButton::clicked, this, &CorrectPointsDialog::remove);
    top->addWidget(remove, 0, Qt::AlignLeft);

    auto* form = new QFormLayout;
    team_ = new QComboBox(this);
    setControlId(team_, kTeamId);
    points_ = new QSpinBox(this);
    setControlId(points_, kPointsId);
    points_->setRange(-kMaxCorrectionPoints, kMaxCorrectionPoints);
    // Starts at a deduction of one point; the range allows as many points to be added as taken
    // away.
    points_->setValue(-1);
    reason_ = new QLineEdit(this);
    setControlId(reason_, kReasonId);
    reason_->setMaxLength(kCorrectionReasonChars);
    day_ = new QSpinBox(this);
    setControlId(day_, kDayId);
    // addRow() with a text makes the field the label's buddy, which the & shortcuts rely on.
    form->addRow(QStringLiteral("&Mannschaft:"), team_);
    form->addRow(QStringLiteral("&Punkte:"), points_);
    form->addRow(QStringLiteral("&Begründung:"), reason_);
    form->addRow(QStringLiteral("ab &Spieltag:"), day_);
    top->addLayout(form);
    auto* addButton = new QPushButton(QStringLiteral("Hin&zufügen"), this);
    setControlId(addButton, kAddId);
    addButton->setAutoDefault(false);
    connect(addButton, &QPushButton::clicked, this, &CorrectPointsDialog::add);
    top->addWidget(addButton, 0, Qt::AlignLeft);
    top->addLayout(makeButtonRow({kOkButton, kHelpButton}));

    if (doc_.isOpen()) {
        for (const TeamEntry& team : doc_.season->teams) team_->addItem(qs(team.name));
        // The range is set before the value because a spin box clamps to its range: in a season of
        // 34 days, a current day of 40 would show as 34.
        day_->setRange(0, std::min(SeasonDays(*doc_.season), kMaxDays));
        day_->setValue(doc_.season->header.currentDay);
    }
    fillList();
    team_->setFocus();
}

// Clearing deletes the items, so a QListWidgetItem pointer taken earlier must not be used after
// this call.
void CorrectPointsDialog::fillList() {
    list_->clear();
    if (!doc_.isOpen()) return;
    for (const CorrectionEntry& e : CorrectionEntries(*doc_.season)) {
        // Passing the list to the constructor appends the item and hands its ownership to the
        // list.
        auto* item = new QListWidgetItem(qs(e.text), list_);
        // Team and index together identify the correction for RemoveCorrection(); the visible text
        // is never parsed.
        item->setData(Qt::UserRole, qs(e.team));
        item->setData(Qt::UserRole + 1, e.index);
    }
}

void CorrectPointsDialog::add() {
    CorrectPointsInput input;
    input.team = ss(team_->currentText());
    input.points = points_->value();
    input.reason = ss(reason_->text());
    input.fromDay = day_->value();
    const Outcome outcome = CorrectPoints(doc_, input, services_.today());
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        return;
    }
    // Only the reason is emptied; team, points and day stay for the next entry. After a refusal
    // the reason stays too, so that it can be corrected.
    reason_->clear();
    fillList();
    list_->setCurrentRow(list_->count() - 1);
}

void CorrectPointsDialog::remove() {
    const QListWidgetItem* item = list_->currentItem();
    // There is no current item when the list is empty or no row has been chosen yet.
    if (item == nullptr) {
        showNotice({kHintCaption, kChooseCorrectionText, Icon::Exclamation});
        return;
    }
    // Remembered now, because fillList() below empties the list and loses the current row.
    const int row = list_->currentRow();
    const Outcome outcome = RemoveCorrection(doc_, ss(item->data(Qt::UserRole).toString()),
                                             item->data(Qt::UserRole + 1).toInt(), services_.today());
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        return;
    }
    fillList();
    // Keeps the selection near the removed row: removing row 2 of three selects row 1, and
    // removing the only row gives -1, which selects nothing.
    list_->setCurrentRow(std::min(row, list_->count() - 1));
    list_->setFocus();
}

// Del on the list removes the chosen correction.
bool CorrectPointsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        remove();
        // Returning true ends the handling of the key here; the list itself does not see it.
        return true;
    }
    return RzkDialog::eventFilter(watched, event);
}

}  // namespace rzk
