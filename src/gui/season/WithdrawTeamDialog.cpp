// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/WithdrawTeamDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/data/CompetitionCommands.h"
#include "core/season/WithdrawTeam.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {
// Gathers a team, a first day and one of two rules, and hands them to WithdrawTeam, which decides
// whether the withdrawal is accepted. The constructor fills the team list from the open season and
// proposes a day. Switching to a team that already has a withdrawal loads its stored day and rule
// for editing. A refusal is shown as a notice and leaves the dialog open with the input intact.
constexpr int kTeamListId = 10;
constexpr int kDayId = 11;
constexpr int kAnnulId = 21;
constexpr int kAwardId = 22;
}  // namespace

WithdrawTeamDialog::WithdrawTeamDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Mannschaft zurückziehen"), cmd::WithdrawTeam, parent), doc_(doc) {
    auto* top = new QVBoxLayout(this);
    teams_ = addComboRow(top, QStringLiteral("&Mannschaft:"), kTeamListId);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Ab &Spieltag:"), this);
    day_ = new QLineEdit(this);
    setControlId(day_, kDayId);
    day_->setMaxLength(2);
    day_->setFixedWidth(50);
    label->setBuddy(day_);
    row->addWidget(label);
    row->addWidget(day_);
    row->addStretch(1);
    top->addLayout(row);
    annul_ = new QRadioButton(QStringLiteral("Alle Ergebnisse a&nnullieren"), this);
    award_ = new QRadioButton(
        QStringLiteral("Gespielte Ergebnisse behalten, restliche Spiele dem Gegner &werten"), this);
    setControlId(annul_, kAnnulId);
    setControlId(award_, kAwardId);
    // Both radio buttons share this dialog as parent, so Qt keeps them mutually exclusive, and
    // checking one here means that one is always set.
    annul_->setChecked(true);
    top->addWidget(annul_);
    top->addWidget(award_);
    top->addLayout(makeButtonRow());

    // Without an open document there is no season to read, so the list and the day stay empty.
    if (doc_.isOpen()) {
        for (const TeamEntry& t : doc_.season->teams) teams_->addItem(qs(t.name));
        // The next day to play is the likeliest first day without the team.
        day_->setText(QString::number(std::min<int>(doc_.season->header.currentDay + 1, kMaxDays)));
    }
    connect(teams_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The combo box was filled in the order of season->teams, so its index is also the team's
        // index there. Sorting or filtering the list would break this.
        const TeamEntry* t =
            doc_.isOpen() && index >= 0 ? &doc_.season->teams[static_cast<std::size_t>(index)] : nullptr;
        const Withdrawal* w = t ? WithdrawalOf(*doc_.season, t->id) : nullptr;
        // A team without a withdrawal leaves day and rule as they are, so values already entered
        // survive the switch.
        if (!w) return;
        day_->setText(QString::number(w->day));
        (w->rule == WithdrawalRule::Annul ? annul_ : award_)->setChecked(true);
    });
    teams_->setCurrentIndex(teams_->count() > 0 ? 0 : -1);
    teams_->setFocus();
}

void WithdrawTeamDialog::confirm() {
    WithdrawInput input;
    input.team = ss(teams_->currentText());
    // The day is passed on as trimmed text; the dialog does not parse it or check its range.
    input.day = ss(day_->text().trimmed());
    input.rule = award_->isChecked() ? WithdrawalRule::Award : WithdrawalRule::Annul;
    const Outcome outcome = WithdrawTeam(doc_, input, services_.today());
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        // The refusal is matched by its text to tell whether the day was the cause; only then does
        // the focus move to that field.
        if (outcome.refusal->text == kWithdrawDayText) day_->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

}  // namespace rzk
