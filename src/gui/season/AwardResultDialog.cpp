// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/AwardResultDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/data/CountedResult.h"
#include "core/data/Lookups.h"
#include "core/season/MatchDayView.h"
#include "gui/widgets/QtText.h"
#include "core/data/CompetitionCommands.h"

namespace rzk {

namespace {
// Records an awarded result with its reason for one pairing, or changes it. Control runs
// downwards: dayChosen() refills the pairing list and calls pairingChosen(), which loads the
// stored award into the fields. confirm() collects the fields through typed(), compares them with
// the stored award and passes a changed one to AwardResult(). typed() takes the pairing from the
// current selection of both combo boxes, so these must be set before it is called.
constexpr int kDayListId = 10;
constexpr int kPairingListId = 11;
constexpr int kPlayedId = 12;
constexpr int kHomeGoalsId = 21;
constexpr int kGuestGoalsId = 22;
constexpr int kReasonId = 23;
}  // namespace

AwardResultDialog::AwardResultDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Spielwertung"), cmd::AwardResult, parent), doc_(doc) {
    auto* top = new QVBoxLayout(this);
    days_ = addComboRow(top, QStringLiteral("&Spieltag:"), kDayListId);
    pairings_ = addComboRow(top, QStringLiteral("&Begegnung:"), kPairingListId);
    played_ = new QLabel(this);
    played_->setTextFormat(Qt::PlainText);
    setControlId(played_, kPlayedId);
    top->addWidget(played_);

    auto* grid = new QGridLayout;
    // Builds one labelled field per grid row. The buddy link is what makes the & shortcut in the
    // label move the focus to the field.
    const auto field = [&](const QString& label, int id, int maxLength, int row) {
        auto* text = new QLabel(label, this);
        auto* edit = new QLineEdit(this);
        setControlId(edit, id);
        edit->setMaxLength(maxLength);
        text->setBuddy(edit);
        grid->addWidget(text, row, 0);
        grid->addWidget(edit, row, 1);
        return edit;
    };
    homeGoals_ = field(QStringLiteral("Tore Hei&m:"), kHomeGoalsId, 2, 0);
    guestGoals_ = field(QStringLiteral("Tore &Gast:"), kGuestGoalsId, 2, 1);
    reason_ = field(QStringLiteral("G&rund:"), kReasonId, kAwardReasonChars, 2);
    homeGoals_->setFixedWidth(50);
    guestGoals_->setFixedWidth(50);
    reason_->setMinimumWidth(360);
    top->addLayout(grid);
    top->addWidget(new QLabel(QStringLiteral("Beide Tore leer: die Wertung wird aufgehoben."), this));
    top->addLayout(makeButtonRow());

    if (doc_.isOpen())
        for (int d : PlannedDays(*doc_.season)) days_->addItem(QString::number(d), d);
    connect(days_, &QComboBox::currentIndexChanged, this, &AwardResultDialog::dayChosen);
    connect(pairings_, &QComboBox::currentIndexChanged, this, &AwardResultDialog::pairingChosen);
    int start = 0;
    // findData() gives -1 when the current day is not in the list; max() turns that into the first
    // entry.
    if (doc_.isOpen()) start = std::max(0, days_->findData(static_cast<int>(doc_.season->header.currentDay)));
    days_->setCurrentIndex(days_->count() > 0 ? start : -1);
    // Called directly because setCurrentIndex() emits nothing if the index is already current, as
    // with the first day, which became current when it was added.
    dayChosen(days_->currentIndex());
    days_->setFocus();
}

void AwardResultDialog::dayChosen(int index) {
    // Clearing and refilling would emit index changes and run pairingChosen() on a half-built
    // list; the single call at the end replaces them.
    const QSignalBlocker quiet(pairings_);
    pairings_->clear();
    const int day = index < 0 ? 0 : days_->itemData(index).toInt();
    // Entries are added in stored order and none is skipped, because typed() uses the combo
    // position as the pairing's index within the day.
    if (doc_.isOpen() && day > 0)
        for (const MatchEntry& m : doc_.season->day(day))
            pairings_->addItem(qs(TeamNameById(doc_.season->teams, m.homeTeam) + " – " +
                                  TeamNameById(doc_.season->teams, m.guestTeam)));
    pairings_->setCurrentIndex(pairings_->count() > 0 ? 0 : -1);
    pairingChosen(pairings_->currentIndex());
}

void AwardResultDialog::pairingChosen(int index) {
    const AwardInput input = typed();
    // The index only tells whether something is chosen; the pairing itself comes from typed(),
    // which reads both combo boxes.
    const MatchEntry* m = index >= 0 && doc_.isOpen() ? PairingOf(*doc_.season, input.pairing) : nullptr;
    // Without a pairing the default input stands in, so the fields do not keep the previous
    // pairing's award.
    const AwardInput stored = m ? StoredAward(*doc_.season, input.pairing) : AwardInput{};
    // Built from the match entry's own goals, so a played 2:1 reads "Gespielt: 2:1" whatever award
    // is stored.
    played_->setText(!m               ? QString()
                     : m->hasResult() ? QStringLiteral("Gespielt: %1:%2").arg(m->homeGoals).arg(m->guestGoals)
                                      : QStringLiteral("Noch nicht gespielt"));
    homeGoals_->setText(qs(stored.homeGoals));
    guestGoals_->setText(qs(stored.guestGoals));
    reason_->setText(qs(stored.reason));
}

// Day 0 and index -1 stand for no selection. Trimming makes a field of blanks count as empty; the
// goals stay text and are not converted here.
AwardInput AwardResultDialog::typed() const {
    AwardInput input;
    input.pairing.day = days_->currentIndex() < 0 ? 0 : days_->currentData().toInt();
    input.pairing.index = pairings_->currentIndex();
    input.homeGoals = ss(homeGoals_->text().trimmed());
    input.guestGoals = ss(guestGoals_->text().trimmed());
    input.reason = ss(reason_->text().trimmed());
    return input;
}

void AwardResultDialog::confirm() {
    const AwardInput input = typed();
    // Unchanged: no change to undo.
    if (doc_.isOpen() && PairingOf(*doc_.season, input.pairing)) {
        // Compares trimmed texts, so " 2" typed over a stored "2" counts as unchanged and the
        // dialog closes without calling AwardResult().
        const AwardInput stored = StoredAward(*doc_.season, input.pairing);
        if (input.homeGoals == stored.homeGoals && input.guestGoals == stored.guestGoals &&
            input.reason == stored.reason) {
            accept();
            return;
        }
    }
    const Outcome outcome = AwardResult(doc_, input, services_.today());
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        // The text of the refusal decides which field gets the focus; other refusals leave it
        // where it was. The dialog stays open with the input intact.
        if (outcome.refusal->text == kAwardReasonText)
            reason_->setFocus(Qt::OtherFocusReason);
        else if (outcome.refusal->text == kCheckAwardGoalsText)
            homeGoals_->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

}  // namespace rzk
