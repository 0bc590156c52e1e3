// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/TeamEntryDialog.h"

#include <QBoxLayout>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/data/Texts.h"
#include "gui/widgets/NameValidator.h"
#include "gui/widgets/ReturnMovesOn.h"

namespace rzk {

namespace {
// Collects the names of a new table's teams over up to four pages that reuse the same ten line
// edits. nextPage moves a full page into pending_, renumbers the labels and empties the fields;
// confirm joins pending_ with the fields still on screen into names_. Each text change passes
// through fieldChanged, which decides from the counts which buttons are usable and re-arms the
// duplicate check. That check runs from eventFilter when a field loses the focus, and only warns:
// a duplicate name is still accepted.
constexpr int kTableNameId = 9;
constexpr int kFirstEditId = 10;
constexpr int kFirstLabelId = 20;
constexpr int kNextId = 8;
// Number of the first team on the last page: pages start at 1, 11, 21 and 31, so the fourth one
// ends at team 40.
constexpr int kLastPageBase = 31;
}  // namespace

TeamEntryDialog::TeamEntryDialog(const QString& tableName, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Mannschaften eintragen"), cmd::TeamEntryHelp, parent) {
    auto* top = new QVBoxLayout(this);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Tabelle:"), this));
    auto* name = new QLabel(tableName, this);
    setControlId(name, kTableNameId);
    // With Qt's automatic format, a table name containing something like "<b>" would be shown as
    // rich text.
    name->setTextFormat(Qt::PlainText);
    nameRow->addWidget(name, 1);
    top->addLayout(nameRow);

    auto* grid = new QGridLayout;
    for (int k = 0; k < kFieldsPerPage; ++k) {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setControlId(label, kFirstLabelId + k);
        auto* edit = new QLineEdit(this);
        setControlId(edit, kFirstEditId + k);
        ApplyNameRules(edit);
        label->setBuddy(edit);
        edit->installEventFilter(this);
        AdvanceOnReturn(edit);
        // fieldChanged uses next_ and ok_, which are assigned further down, so no field may be
        // given text before then.
        connect(edit, &QLineEdit::textChanged, this, &TeamEntryDialog::fieldChanged);
        grid->addWidget(label, k, 0);
        grid->addWidget(edit, k, 1);
        labels_.append(label);
        edits_.append(edit);
    }
    grid->setColumnStretch(1, 1);
    top->addLayout(grid);

    QBoxLayout* buttons = makeButtonRow();
    next_ = new QPushButton(QStringLiteral("&Weiter..."), this);
    setControlId(next_, kNextId);
    // As an auto-default button it could become the one that Return presses while names are being
    // typed.
    next_->setAutoDefault(false);
    connect(next_, &QPushButton::clicked, this, &TeamEntryDialog::nextPage);
    buttons->insertWidget(1, next_);
    top->addLayout(buttons);
    ok_ = button(kOkButton);

    showPageNumbers();
    next_->setEnabled(false);
    ok_->setEnabled(false);
    edits_.first()->setFocus();
}

void TeamEntryDialog::showPageNumbers() {
    for (int k = 0; k < kFieldsPerPage; ++k)
        labels_[k]->setText(QStringLiteral("%1. Mannschaft:  ").arg(pageBase_ + k));
}

int TeamEntryDialog::emptyFields() const {
    int empty = 0;
    for (const QLineEdit* edit : edits_)
        if (edit->text().isEmpty()) ++empty;
    return empty;
}

// Names on stored pages plus filled fields here: with 10 pending and 3 of the 10 fields filled, 10
// + 10 - 7 = 13.
int TeamEntryDialog::teamCount() const {
    return static_cast<int>(pending_.size()) + static_cast<int>(edits_.size()) - emptyFields();
}

void TeamEntryDialog::fieldChanged() {
    const int empty = emptyFields();
    next_->setEnabled(empty == 0 && !lastPage_);
    ok_->setEnabled(teamCount() != 1);  // no teams at all, or a league of two or more
    // The text differs from what was last checked, so the next field left is checked again.
    checkDone_ = false;
}

// Only observes: the event goes on to the base class in every case, so the line edit still handles
// its own loss of focus.
bool TeamEntryDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Switching to another window or opening a context menu does not leave the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            const int index = edits_.indexOf(static_cast<QLineEdit*>(watched));
            if (index >= 0) fieldLeft(index);
        }
    }
    return RzkDialog::eventFilter(watched, event);
}

// Looks for an exact, case-sensitive match among the earlier pages and the other nine fields. It
// runs at most once per text change, so tabbing through unchanged fields does not repeat the
// question. A yes silences it for as long as the dialog lives.
void TeamEntryDialog::fieldLeft(int index) {
    if (checkDone_ || warningsOff_) return;
    const QString text = edits_[index]->text();
    bool duplicate = false;
    if (!text.isEmpty()) {
        duplicate = pending_.contains(text);
        for (int k = 0; !duplicate && k < kFieldsPerPage; ++k)
            duplicate = k != index && edits_[k]->text() == text;
    }
    // Set before the question opens, so focus changes around the message box cannot ask it a
    // second time.
    checkDone_ = true;
    if (!duplicate) return;
    const Notice question{kHintCaption,
                          "Dieses Team ist in der Tabelle schon vorhanden! Warnung ausschalten?",
                          Icon::Exclamation};
    if (askYesNo(question, /*defaultNo=*/true)) warningsOff_ = true;
}

void TeamEntryDialog::nextPage() {
    if (emptyFields() != 0 || lastPage_) return;
    // The fields hold the only copy of this page's names, so they are stored before being cleared
    // below.
    for (const QLineEdit* edit : edits_) pending_.append(edit->text());
    pageBase_ += kFieldsPerPage;
    showPageNumbers();
    // Must be settled before the fields are cleared, because each clear() runs fieldChanged, which
    // reads lastPage_.
    lastPage_ = pageBase_ >= kLastPageBase;
    for (QLineEdit* edit : edits_) edit->clear();
    next_->setEnabled(false);
    edits_.first()->setFocus();
}

void TeamEntryDialog::confirm() {
    if (teamCount() == 1) return;  // a league needs two teams
    // Earlier pages come first and the current one is appended, which keeps entry order. Blank
    // fields are skipped, so gaps on the final page do no harm.
    names_ = pending_;
    for (const QLineEdit* edit : edits_)
        if (!edit->text().isEmpty()) names_.append(edit->text());
    pending_.clear();
    accept();
}

}  // namespace rzk
