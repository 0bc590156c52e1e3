// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/KickoffTimesDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/data/Lookups.h"
#include "core/season/KickoffTimes.h"
#include "core/season/MatchDayView.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {
// Edits the kick-off texts of one planned day, one field per pairing, and stores them together
// through SetKickoffTimes. The constructor creates rows for the largest possible day, and
// dayChosen fills and shows as many as the selected day has. day_ and shown_ record what is on
// screen; the Return handling and confirm rely on them, so they have to change together with the
// fields.
constexpr int kDayListId = 10;
constexpr int kFirstFieldId = 11;
// The field ids begin 20 lower, so more than 20 pairings would make the two id ranges overlap.
constexpr int kFirstPairingId = 31;
constexpr int kKickoffChars = 16;  // "22.8.2026 15:30"
}  // namespace

KickoffTimesDialog::KickoffTimesDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Anstoßzeiten"), cmd::KickoffTimes, parent), doc_(doc) {
    auto* top = new QVBoxLayout(this);
    days_ = addComboRow(top, QStringLiteral("&Spieltag:"), kDayListId);
    top->addWidget(new QLabel(QStringLiteral("Anstoß je Begegnung, etwa 22.8.2026 15:30 oder 22.8.26; "
                                             "leer = keiner"),
                              this));
    auto* grid = new QGridLayout;
    for (int r = 0; r < kMaxPairings; ++r) {
        auto* pairing = new QLabel(this);
        // Team names are shown literally, even if they contain something that looks like markup.
        pairing->setTextFormat(Qt::PlainText);
        setControlId(pairing, kFirstPairingId + r);
        auto* field = new QLineEdit(this);
        setControlId(field, kFirstFieldId + r);
        field->setMaxLength(kKickoffChars);
        field->setFixedWidth(140);
        pairing->setBuddy(field);
        field->installEventFilter(this);
        // A typed kick-off belongs to this day: the day is kept until "&Ok".
        connect(field, &QLineEdit::textEdited, days_, [this] { days_->setEnabled(false); });
        grid->addWidget(pairing, r, 0);
        grid->addWidget(field, r, 1);
        pairings_.append(pairing);
        fields_.append(field);
    }
    grid->setColumnStretch(0, 1);
    top->addLayout(grid);
    top->addLayout(makeButtonRow());

    if (doc_.isOpen())
        for (int d : PlannedDays(*doc_.season)) days_->addItem(QString::number(d), d);
    connect(days_, &QComboBox::currentIndexChanged, this, &KickoffTimesDialog::dayChosen);
    // The day last played on is the likeliest to be changed, else the first.
    int start = 0;
    // findData gives -1 when the current day is not among the planned ones; max turns that into
    // the first entry.
    if (doc_.isOpen()) start = std::max(0, days_->findData(static_cast<int>(doc_.season->header.currentDay)));
    days_->setCurrentIndex(days_->count() > 0 ? start : -1);
    // Called directly because the first added item may already be current, and then
    // setCurrentIndex(0) emits no signal and the rows would stay unfilled.
    dayChosen(days_->currentIndex());
    days_->setFocus();
}

void KickoffTimesDialog::dayChosen(int index) {
    // Day 0 stands for no day: nothing is then read from the season and every row is hidden.
    day_ = index < 0 ? 0 : days_->itemData(index).toInt();
    const std::vector<std::string> kickoffs =
        doc_.isOpen() && day_ > 0 ? StoredKickoffs(*doc_.season, day_) : std::vector<std::string>{};
    // Dereferenced below only for shown rows, and a row is shown only when a day supplied
    // kick-offs. Entry k of the day and kick-off k must belong to the same pairing.
    const MatchDayList* day = doc_.isOpen() && day_ > 0 ? &doc_.season->day(day_) : nullptr;
    shown_ = static_cast<int>(kickoffs.size());
    for (int r = 0; r < fields_.size(); ++r) {
        const auto k = static_cast<std::size_t>(r);
        const bool shown = k < kickoffs.size();
        pairings_[r]->setVisible(shown);
        fields_[r]->setVisible(shown);
        // setText does not emit textEdited, so filling the fields leaves the day list enabled.
        // Hidden rows are emptied, so no text of a longer day remains in them.
        fields_[r]->setText(shown ? qs(kickoffs[k]) : QString());
        if (shown)
            pairings_[r]->setText(qs(TeamNameById(doc_.season->teams, (*day)[k].homeTeam) + " – " +
                                     TeamNameById(doc_.season->teams, (*day)[k].guestTeam)));
    }
}

// Return from one pairing to the next, from the last to "&Ok".
bool KickoffTimesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const auto r = fields_.indexOf(static_cast<QLineEdit*>(watched));
        if (enter && key->modifiers() == Qt::NoModifier && r >= 0) {
            // With nine pairings shown, Return in field 7 goes to field 8, and in field 8 it
            // confirms, since 8 + 1 is not below 9.
            if (r + 1 < shown_)
                fields_[r + 1]->setFocus(Qt::OtherFocusReason);
            else
                confirm();
            // Consumed, so the dialog does not also press its default button for the same key.
            return true;
        }
    }
    return RzkDialog::eventFilter(watched, event);
}

void KickoffTimesDialog::confirm() {
    KickoffTimesInput input;
    input.day = day_;
    // Hidden rows are left out, which gives the list the same length and order as StoredKickoffs.
    // The comparison below is by text, so the same time written differently counts as a change.
    for (int r = 0; r < shown_; ++r) input.kickoffs.push_back(ss(fields_[r]->text().trimmed()));
    // Nothing typed: no change to undo.
    if (doc_.isOpen() && input.day > 0 && input.kickoffs == StoredKickoffs(*doc_.season, input.day)) {
        accept();
        return;
    }
    const Outcome outcome = SetKickoffTimes(doc_, input, services_.today());
    if (!outcome.ok()) {
        // The dialog stays open with all typed text. If the outcome names a row that exists here,
        // the cursor goes to its field.
        showNotice(*outcome.refusal);
        if (outcome.at && outcome.at->row >= 0 && outcome.at->row < fields_.size())
            fields_[outcome.at->row]->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

}  // namespace rzk
