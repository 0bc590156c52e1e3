// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/MatchDayPlanDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "core/data/Lookups.h"
#include "core/data/SeasonLength.h"
#include "core/season/KickoffTimes.h"
#include "gui/widgets/EntryField.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {
// Plans the pairings of one match day: teams move from the list into home and guest slots, tips
// are typed beside them, and PlanMatchDay stores everything on OK. placeTeam fills the first empty
// slot and emptySlot puts a team back, while placed_ counts the first page to control the day
// field and the next button. A full first page can be followed by a second one, which reuses the
// same widgets. nextPage therefore saves the first page's rows before clearing them, and confirm
// joins both pages.
constexpr int kNextId = 8;
constexpr int kChoiceId = 9;
constexpr int kDayId = 10;
constexpr int kFirstSlotId = 11;  // row r: home 9 + 2r, guest 10 + 2r
// Slots have room for ids 11 to 30 and tips for 31 to 50, so a page can hold at most ten rows
// before the ranges collide.
constexpr int kFirstTipId = 31;   // slot id + 20
constexpr int kFirstLabelId = 51;
constexpr int kTypedChars = 2;
constexpr int kSearchLineId = 7;
constexpr int kFullyPlannedId = 6;
constexpr int kKickoffId = 5;
constexpr int kKickoffChars = 16;  // "22.8.2026 15:30"
constexpr int kRestId = 90;
// Holds the exact team name, because the button text may have its ampersands doubled.
const char* const kTeamProperty = "team";

// Depends on the first slot id being odd: row 3 has home slot 15 and guest slot 16.
bool IsHomeSlot(int id) { return id % 2 == 1; }
}  // namespace

MatchDayPlanDialog::MatchDayPlanDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Spieltag planen"), cmd::PlanDay, parent), doc_(doc) {
    auto* top = new QVBoxLayout(this);

    day_ = addComboRow(top, QStringLiteral("Spieltag: "), kDayId);
    day_->setEditable(true);
    // A typed day is used as it stands but not added to the list of plannable days.
    day_->setInsertPolicy(QComboBox::NoInsert);
    day_->lineEdit()->setMaxLength(kTypedChars);
    // One kick-off for the whole day; single pairings are changed afterwards.
    auto* kickoffRow = new QHBoxLayout;
    auto* kickoffLabel = new QLabel(QStringLiteral("A&nstoß:"), this);
    kickoff_ = new QLineEdit(this);
    setControlId(kickoff_, kKickoffId);
    kickoff_->setMaxLength(kKickoffChars);
    kickoff_->setPlaceholderText(QStringLiteral("22.8.2026 15:30"));
    kickoff_->setFixedWidth(140);
    kickoffLabel->setBuddy(kickoff_);
    kickoffRow->addWidget(kickoffLabel);
    kickoffRow->addWidget(kickoff_);
    kickoffRow->addStretch(1);
    top->addLayout(kickoffRow);

    auto* columns = new QHBoxLayout;
    auto* choiceColumn = new QVBoxLayout;
    auto* choiceLabel = new QLabel(QStringLiteral("Auswahl"), this);
    choice_ = new QListWidget(this);
    setControlId(choice_, kChoiceId);
    // Sorting also puts a team taken out of a slot back at its place in the order.
    choice_->setSortingEnabled(true);
    choice_->setMinimumWidth(180);
    choiceLabel->setBuddy(choice_);
    choiceColumn->addWidget(choiceLabel);
    choiceColumn->addWidget(choice_, 1);
    auto* searchLine = new QLabel(this);
    setControlId(searchLine, kSearchLineId);
    choiceColumn->addWidget(searchLine);
    typeAhead_.emplace(choice_, searchLine);
    columns->addLayout(choiceColumn);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Heimmannschaft"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Gastmannschaft"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Tipp"), this), 0, 3, 1, 3, Qt::AlignCenter);
    for (int r = 1; r <= kRowsPerPage; ++r) {
        auto* label = new QLabel(QStringLiteral("%1.").arg(r), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setControlId(label, kFirstLabelId + r - 1);
        labels_.append(label);
        grid->addWidget(label, r, 0);
        for (int side = 0; side < 2; ++side) {
            // For row 2 the guest slot is 11 + 2 + 1 = 14 and its tip field is 34.
            const int id = kFirstSlotId + 2 * (r - 1) + side;
            auto* slot = new QPushButton(this);
            setControlId(slot, id);
            slot->setAutoDefault(false);
            slot->setMinimumWidth(180);
            slot->setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px;"));
            slot->installEventFilter(this);  // Return empties it as Space and a click do
            connect(slot, &QPushButton::clicked, this, [this, id] { emptySlot(id); });
            // Slots and tips are appended in step, so index k in either list belongs to slot id 11
            // + k, with home at even and guest at odd indexes. Much of the code below counts on
            // this.
            slots_.append(slot);
            grid->addWidget(slot, r, 1 + side);

            auto* tip = new QLineEdit(this);
            setControlId(tip, kFirstTipId + (id - kFirstSlotId));
            tip->setMaxLength(kTypedChars);
            tip->setFixedWidth(40);
            if (side == 0) tip->setAlignment(Qt::AlignRight);
            tips_.append(tip);
        }
        grid->addWidget(tips_[2 * (r - 1)], r, 3);
        grid->addWidget(new QLabel(QStringLiteral(":"), this), r, 4);
        grid->addWidget(tips_[2 * (r - 1) + 1], r, 5);
    }
    columns->addLayout(grid, 1);
    top->addLayout(columns);
    rest_ = MakeStaticText(this, kRestId);
    top->addWidget(rest_);

    QBoxLayout* buttons = makeButtonRow();
    next_ = new QPushButton(QStringLiteral("&Weiter..."), this);
    setControlId(next_, kNextId);
    next_->setAutoDefault(false);
    connect(next_, &QPushButton::clicked, this, &MatchDayPlanDialog::nextPage);
    buttons->insertWidget(1, next_);
    top->addLayout(buttons);
    // Stays disabled until placeTeam has filled the whole first page.
    next_->setEnabled(false);

    // Row by row: a pairing's guest slot leads to its tips.
    QList<QWidget*> chain{day_, kickoff_, choice_};
    for (qsizetype k = 0; k < slots_.size(); k += 2)
        chain << slots_[k] << slots_[k + 1] << tips_[k] << tips_[k + 1];
    chain << next_ << button(kOkButton) << button(kCancelButton) << button(kHelpButton);
    for (qsizetype k = 1; k < chain.size(); ++k) setTabOrder(chain[k - 1], chain[k]);

    if (doc_.isOpen()) {
        for (int d : PlannableDays(*doc_.season)) day_->addItem(QString::number(d));
        for (const TeamEntry& team : doc_.season->teams) choice_->addItem(qs(team.name));
        // Every day of the season has its pairings: said at once, not left to an empty list.
        const int seasonDays = SeasonDays(*doc_.season);
        if (seasonDays > 0 && day_->count() == 0) {
            auto* full = new QLabel(
                QStringLiteral("Alle %1 Spieltage der Saison sind schon geplant.").arg(seasonDays), this);
            setControlId(full, kFullyPlannedId);
            top->insertWidget(0, full);
        }
    }
    // With no plannable day the field starts without a selection.
    day_->setCurrentIndex(day_->count() > 0 ? 0 : -1);
    // With no current row, Space or Return hands placeTeam a null item, which it ignores.
    choice_->setCurrentRow(-1);
    // Moving the cursor only points at a team: a click, Space or Return places it.
    choice_->installEventFilter(this);
    connect(choice_, &QListWidget::itemClicked, this, &MatchDayPlanDialog::placeTeam);
    day_->setFocus();
}

QString MatchDayPlanDialog::slotTeam(int id) const {
    const int index = id - kFirstSlotId;
    if (index < 0 || index >= kSlots) return {};
    return slots_[index]->property(kTeamProperty).toString();
}

// A team called "A & B" gets the button text "A && B", which is drawn with a single ampersand.
// Only the copy is changed; the property keeps the name that goes back to the list and into the
// lookups.
void MatchDayPlanDialog::setSlotTeam(int id, const QString& team) {
    QPushButton* slot = slots_[id - kFirstSlotId];
    slot->setProperty(kTeamProperty, team);
    QString shown = team;
    slot->setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));  // no mnemonics in names
}

// Checks the pairing a placement would create; either name may be empty while the other side is
// still open. On the second page the check runs on a copy of the season with the first page added,
// so the document itself stays unchanged until OK.
Outcome MatchDayPlanDialog::checkPlacement(const QString& home, const QString& guest) const {
    if (!secondPage_) return CheckPlacement(*doc_.season, ss(home), ss(guest));
    // The first page's pairings are not stored yet but count as planned on this day.
    LeagueTable withFirstPage = *doc_.season;
    MatchDayList& list = withFirstPage.day(ReadDayText(dayText_));
    for (const PlanRow& row : firstPage_) {
        if (row.home.empty()) continue;
        MatchEntry entry;
        entry.homeTeam = TeamIdByName(withFirstPage.teams, row.home);
        entry.guestTeam = TeamIdByName(withFirstPage.teams, row.guest);
        list.push_back(entry);
    }
    return CheckPlacement(withFirstPage, ss(home), ss(guest));
}

void MatchDayPlanDialog::placeTeam(QListWidgetItem* item) {
    if (item == nullptr || !doc_.isOpen()) return;
    if (!secondPage_ && placed_ >= kSlots) return;

    // 0 means no empty slot, as slot ids start at 11. Searching from the front fills a gap left by
    // emptySlot before going further down.
    int id = 0;
    for (int k = 0; k < kSlots && id == 0; ++k)
        if (slotTeam(kFirstSlotId + k).isEmpty()) id = kFirstSlotId + k;
    if (id == 0) return;

    const QString team = item->text();
    // For slot 13 the team is the home side and slot 14 supplies the guest, perhaps empty; for
    // slot 14 it is the guest and slot 13 supplies the home side.
    const QString home = IsHomeSlot(id) ? team : slotTeam(id - 1);
    const QString guest = IsHomeSlot(id) ? slotTeam(id + 1) : team;
    if (const Outcome check = checkPlacement(home, guest); !check.ok()) {
        showNotice(*check.refusal);  // the team stays in the list and can be chosen again
        return;
    }

    // The cursor moves on to the team that followed, so Space can be pressed again.
    const int row = choice_->row(item);
    // takeItem hands the item over to the caller, so it is deleted here. Its name and row were
    // read beforehand because item is invalid from now on. Removing row 4 of five teams leaves
    // four, and the cursor goes to row 3.
    delete choice_->takeItem(row);
    if (choice_->count() > 0) choice_->setCurrentRow(std::min(row, choice_->count() - 1));
    setSlotTeam(id, team);
    // placed_ counts the first page only and remains at kSlots during the second, where neither
    // the day nor the next button may become available again.
    if (!secondPage_) {
        ++placed_;
        next_->setEnabled(placed_ == kSlots);
        day_->setEnabled(false);  // the day stays fixed while teams are placed
    }
    // The last team placed or the last slot filled: on to the tips.
    bool slotLeft = false;
    for (int k = 0; k < kSlots && !slotLeft; ++k) slotLeft = slotTeam(kFirstSlotId + k).isEmpty();
    showRest();
    // An odd league is finished with one team still in the list, an even one with none.
    if (choice_->count() == restCount() || !slotLeft) tips_.front()->setFocus(Qt::OtherFocusReason);
}

int MatchDayPlanDialog::restCount() const {
    return doc_.isOpen() && doc_.season->teams.size() % 2 != 0 ? 1 : 0;
}

void MatchDayPlanDialog::showRest() {
    // In a league of odd size the one team left over rests on this day.
    const bool rests = restCount() == 1 && choice_->count() == 1;
    rest_->setText(rests ? QStringLiteral("spielfrei: ") + choice_->item(0)->text() : QString());
}

// Reverses placeTeam. The typed tips of the row stay where they are.
void MatchDayPlanDialog::emptySlot(int id) {
    const QString team = slotTeam(id);
    if (team.isEmpty()) return;
    setSlotTeam(id, QString());
    choice_->addItem(team);
    showRest();
    if (!secondPage_) {
        // Tested before the count drops, since only leaving the full state has to switch the
        // button off. Once the last team is gone the day can be chosen again.
        if (placed_ == kSlots) next_->setEnabled(false);
        if (placed_ > 0) --placed_;
        if (placed_ == 0) day_->setEnabled(true);
    }
}

bool MatchDayPlanDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return RzkDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool space = key->key() == Qt::Key_Space;
    // The keypad flag is ignored so that Enter on the number pad works like Return. Shift is
    // allowed for typing, as capital letters need it.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool typing = (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
    // The type-ahead sees Space first, and a Space it takes as part of a search places no team.
    if (watched == choice_ && typing && !enter && typeAhead_->key(key)) return true;
    if (watched == choice_ && (enter || space)) {
        // Consumed even with nothing to place: Return here must never press "&Ok".
        if (typeAhead_->noMatch()) {
            typeAhead_->startOver();  // the list keeps saying that nothing matched
        } else {
            typeAhead_->reset();
            if (plain) placeTeam(choice_->currentItem());
        }
        // Return is swallowed with any modifier; Space only without one, so other combinations
        // reach the list.
        return enter || plain;
    }
    // The cast gives null for anything but a button, and null is not in slots_, so the index is
    // then -1. Space is not handled here because a button already turns it into a click.
    const auto index = slots_.indexOf(qobject_cast<QPushButton*>(watched));
    if (index >= 0 && enter && plain) {
        emptySlot(kFirstSlotId + static_cast<int>(index));
        return true;
    }
    return RzkDialog::eventFilter(watched, event);
}

// Returns a row for each line of the page, empty ones included. Line r = 2 reads slots 15 and 16
// and tips 4 and 5.
std::vector<PlanRow> MatchDayPlanDialog::pageRows() const {
    std::vector<PlanRow> rows;
    for (int r = 0; r < kRowsPerPage; ++r)
        rows.push_back({ss(slotTeam(kFirstSlotId + 2 * r)), ss(slotTeam(kFirstSlotId + 2 * r + 1)),
                        ss(tips_[2 * r]->text()), ss(tips_[2 * r + 1]->text())});
    return rows;
}

void MatchDayPlanDialog::nextPage() {
    // A second page follows only a completely filled first one, and there is no third.
    if (secondPage_ || placed_ != kSlots) return;
    // The kick-off is not part of this check; it is read and passed on only in confirm.
    const PlanDayInput input{ss(day_->currentText()), pageRows()};
    if (const Outcome check = CheckPlanDay(doc_, input); !check.ok()) {
        showNotice(*check.refusal);  // the first page stays as it is
        return;
    }
    // Saved before the widgets are cleared. From here on checkPlacement and confirm use this text
    // instead of the day field.
    dayText_ = input.dayText;
    firstPage_ = input.rows;
    // The numbering continues: with ten rows to a page, the first label becomes 11.
    for (int k = 0; k < kRowsPerPage; ++k)
        labels_[k]->setText(QStringLiteral("%1.").arg(kRowsPerPage + k + 1));
    for (int k = 0; k < kSlots; ++k) {
        // Cleared directly and not through emptySlot, which would return the first page's teams to
        // the list and let them be placed twice.
        setSlotTeam(kFirstSlotId + k, QString());
        tips_[k]->clear();
    }
    // Set after the slots are cleared; placeTeam, emptySlot and checkPlacement behave differently
    // from now on.
    secondPage_ = true;
    next_->setEnabled(false);
    day_->setEnabled(false);
    if (choice_->currentRow() < 0 && choice_->count() > 0) choice_->setCurrentRow(0);
    choice_->setFocus();
}

void MatchDayPlanDialog::confirm() {
    PlanDayInput input;
    input.dayText = secondPage_ ? dayText_ : ss(day_->currentText());
    // Empty if the second page was not opened, so the visible rows are then the whole plan.
    // Otherwise the first page's rows have to come first to keep the numbering shown on the
    // labels.
    input.rows = firstPage_;
    for (PlanRow& row : pageRows()) input.rows.push_back(std::move(row));
    input.kickoff = ss(kickoff_->text().trimmed());
    const Outcome outcome = PlanMatchDay(doc_, input, services_.today());
    if (!outcome.ok()) {
        // After a refusal nothing is cleared, so the entries can be corrected and confirmed again.
        // The notice text tells whether the kick-off was the cause, and the cursor then goes to
        // that field.
        showNotice(*outcome.refusal);
        if (outcome.refusal->text == kCheckKickoffText) kickoff_->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

}  // namespace rzk
