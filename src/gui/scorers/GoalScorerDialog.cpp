// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/scorers/GoalScorerDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/data/Lookups.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/RowScroller.h"

namespace rzk {

namespace {
// Edits the goals of one pairing through five visible rows that act as a window on the work list.
// The constructor loads the list from the match, showRows copies a window of it into the fields,
// and saveRows copies the fields back; the scroller is given both as callbacks. Anything that
// refills the rows has to save them first, or what was typed is lost. The scorer lists depend on
// the chosen source and are rebuilt on each showRows. Only confirm passes the work list on to the
// document.
constexpr int kDayId = 36;
constexpr int kHomeNameId = 37;
constexpr int kGuestNameId = 38;
constexpr int kHomeGoalsId = 39;
constexpr int kGuestGoalsId = 40;
constexpr int kLineupId = 42;
constexpr int kSquadId = 43;
constexpr int kFirstRowId = 11;  // 11 + 5r .. 15 + 5r
constexpr int kFirstLabelId = 51;
constexpr int kTypedChars = 2;
const char* const kNotEntered = "-------";

// -1 marks a match without a result and gives dashes, while a real score of 0 is shown as "0".
QString GoalsText(std::int16_t goals) {
    return goals == -1 ? QString::fromLatin1(kNotEntered) : QString::number(goals);
}

QLabel* PlainLabel(QWidget* parent, int id) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    RzkDialog::setControlId(label, id);
    return label;
}
}  // namespace

GoalScorerDialog::GoalScorerDialog(Document& doc, Services& services, const PairingRef& pairing,
                                   QWidget* parent)
    : RzkDialog(services, QStringLiteral("Torschützen eintragen"), cmd::EnterScorers, parent),
      doc_(doc),
      pairing_(pairing) {
    auto* top = new QVBoxLayout(this);

    auto* head = new QGridLayout;
    auto* day = PlainLabel(this, kDayId);
    auto* homeName = PlainLabel(this, kHomeNameId);
    auto* guestName = PlainLabel(this, kGuestNameId);
    auto* homeGoals = PlainLabel(this, kHomeGoalsId);
    auto* guestGoals = PlainLabel(this, kGuestGoalsId);
    homeGoals->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    head->addWidget(new QLabel(QStringLiteral("Spieltag: "), this), 0, 0);
    head->addWidget(day, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("Begegnung:"), this), 1, 0);
    head->addWidget(homeName, 1, 1, Qt::AlignRight);
    head->addWidget(new QLabel(QStringLiteral(":"), this), 1, 2);
    head->addWidget(guestName, 1, 3);
    head->addWidget(new QLabel(QStringLiteral("Ergebnis:"), this), 2, 0);
    head->addWidget(homeGoals, 2, 1);
    head->addWidget(new QLabel(QStringLiteral(":"), this), 2, 2);
    head->addWidget(guestGoals, 2, 3);
    head->setColumnStretch(4, 1);
    top->addLayout(head);

    auto* sources = new QHBoxLayout;
    lineup_ = new QRadioButton(QStringLiteral("Spieler aus Aufstellung"), this);
    squad_ = new QRadioButton(QStringLiteral("Spieler aus Kader"), this);
    setControlId(lineup_, kLineupId);
    setControlId(squad_, kSquadId);
    sources->addWidget(lineup_);
    sources->addWidget(squad_);
    sources->addStretch(1);
    top->addLayout(sources);

    // Both callbacks take the first visible row counted from 1, not from 0.
    scroller_ = new RowScroller(
        this, kVisibleRows, kMaxGoals, [this](int f) { saveRows(f); }, [this](int f) { showRows(f); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Tor zum..."), this), 0, 1, 1, 3, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Spieler des Heimteams"), this), 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Spieler des Gastteams"), this), 0, 5);
    grid->addWidget(new QLabel(QStringLiteral("Min."), this), 0, 6);
    std::vector<QLabel*> numbers;
    for (int r = 0; r < kVisibleRows; ++r) {
        // Five numbers per row: r = 1 starts at 16, so its fields carry 16 to 20, ending with the
        // minute.
        const int base = kFirstRowId + 5 * r;
        auto* number = new QLabel(this);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setControlId(number, kFirstLabelId + r);
        numbers.push_back(number);
        const auto edit = [this](int id) {
            auto* e = new QLineEdit(this);
            setControlId(e, id);
            e->setMaxLength(kTypedChars);
            e->setFixedWidth(40);
            return e;
        };
        const auto list = [this](int id) {
            auto* c = new QComboBox(this);
            setControlId(c, id);
            c->setMinimumWidth(180);
            return c;
        };
        // Braces evaluate from left to right, so the widgets are created in the order of the
        // struct's members. Qt's default tab order follows creation: both scores, both scorers,
        // then the minute. Reordering this line would change how Tab moves through a row.
        RowControls row{edit(base), edit(base + 1), list(base + 2), list(base + 3), edit(base + 4)};
        row.homeScore->setAlignment(Qt::AlignRight);
        grid->addWidget(number, r + 1, 0);
        grid->addWidget(row.homeScore, r + 1, 1);
        grid->addWidget(new QLabel(QStringLiteral(":"), this), r + 1, 2);
        grid->addWidget(row.guestScore, r + 1, 3);
        grid->addWidget(row.homeScorer, r + 1, 4);
        grid->addWidget(row.guestScorer, r + 1, 5);
        grid->addWidget(row.minute, r + 1, 6);
        rows_.append(row);
    }
    grid->addWidget(scroller_->bar(), 1, 7, kVisibleRows, 1);
    top->addLayout(grid);
    top->addLayout(makeButtonRow());
    scroller_->setLabels(numbers);
    scroller_->setScrollable(true);

    if (const MatchEntry* m = match()) {
        const LeagueTable& table = *doc_.season;
        // Has to happen before the first showRows, which reads the work list. Without a match the
        // list keeps its initial rows and the heading stays blank.
        work_ = GoalRowsOf(table, *m);
        day->setText(QString::number(pairing_.day));
        homeName->setText(qs(TeamNameById(table.teams, m->homeTeam)));
        guestName->setText(qs(TeamNameById(table.teams, m->guestTeam)));
        homeGoals->setText(GoalsText(m->homeGoals));
        guestGoals->setText(GoalsText(m->guestGoals));
        (StoredScorerSource(table.header) == ScorerSource::Lineup ? lineup_ : squad_)->setChecked(true);
    } else {
        squad_->setChecked(true);
    }
    // Only a click changes the lists, not every toggle on the way.
    connect(lineup_, &QRadioButton::clicked, this, &GoalScorerDialog::sourceClicked);
    // The signal is `clicked`, so the setChecked calls above do not reach sourceClicked.
    connect(squad_, &QRadioButton::clicked, this, &GoalScorerDialog::sourceClicked);
    // Needs the finished rows, the work list and a checked source button, since showRows uses all
    // three.
    showRows(scroller_->firstRow());
    rows_[0].homeScore->setFocus();
}

// Looked up anew on each call instead of being kept as a pointer. Null when no document is open or
// the pairing is not found, so callers have to check.
const MatchEntry* GoalScorerDialog::match() const {
    return doc_.isOpen() ? PairingOf(*doc_.season, pairing_) : nullptr;
}

ScorerSource GoalScorerDialog::source() const {
    return lineup_->isChecked() ? ScorerSource::Lineup : ScorerSource::Squad;
}

void GoalScorerDialog::sourceClicked() {
    // A choice the new source lacks is dropped when the rows are next saved.
    scroller_->saveShown();
    showRows(scroller_->firstRow());
}

// With firstRow = 6 the fields go to indexes 5 to 9 of the work list. The last valid firstRow is
// the one whose fifth row is still inside the list, 16 for 20 goals.
void GoalScorerDialog::saveRows(int firstRow) {
    const auto chosen = [](const QComboBox* list) {
        // No selection and the empty entry both give 0, which stands for "no scorer".
        return static_cast<std::int16_t>(list->currentIndex() < 0 ? 0 : list->currentData().toInt());
    };
    for (int r = 0; r < kVisibleRows; ++r) {
        GoalRow& goal = work_[static_cast<std::size_t>(firstRow - 1 + r)];
        const RowControls& row = rows_[r];
        goal.homeScore = ss(row.homeScore->text());
        goal.guestScore = ss(row.guestScore->text());
        goal.minute = ss(row.minute->text());
        goal.homeScorer = chosen(row.homeScorer);
        goal.guestScorer = chosen(row.guestScorer);
    }
}

// Overwrites whatever the fields hold. The zero-based goal index k goes along to fillScorers,
// because the choice of players is asked for per goal row and not per visible row.
void GoalScorerDialog::showRows(int firstRow) {
    for (int r = 0; r < kVisibleRows; ++r) {
        const int k = firstRow - 1 + r;
        const GoalRow& goal = work_[static_cast<std::size_t>(k)];
        const RowControls& row = rows_[r];
        row.homeScore->setText(qs(goal.homeScore));
        row.guestScore->setText(qs(goal.guestScore));
        row.minute->setText(qs(goal.minute));
        fillScorers(row.homeScorer, Side::Home, k, goal.homeScorer);
        fillScorers(row.guestScorer, Side::Guest, k, goal.guestScorer);
    }
}

// The empty entry first, then the row's players by name; equal names keep
// the source's order and are told apart by the player id each entry carries.
void GoalScorerDialog::fillScorers(QComboBox* list, Side side, int k, std::int16_t chosen) {
    list->clear();
    // Carries 0 as its data, so picking it clears a scorer chosen earlier.
    list->addItem(QString(), 0);
    const MatchEntry* m = match();
    if (!m) {
        // Qt selects the first item added to an empty list by itself, so "nothing selected" has to
        // be set explicitly.
        list->setCurrentIndex(-1);
        return;
    }
    const LeagueTable& table = *doc_.season;
    const int team = side == Side::Home ? m->homeTeam : m->guestTeam;
    const SquadList empty;
    // The range check keeps squad() from being called with a team number outside 1 to kMaxTeams.
    // `empty` is a named local because the reference has to stay valid until the names are looked
    // up.
    const SquadList& squad = team >= 1 && team <= kMaxTeams ? table.squad(team) : empty;
    std::vector<std::pair<QString, std::int16_t>> players;
    for (std::int16_t id : RowScorerChoices(table, *m, source(), side, k))
        players.emplace_back(qs(PlayerNameById(squad, id)), id);
    std::stable_sort(players.begin(), players.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [name, id] : players) list->addItem(name, id);
    // findData gives -1 for an id that is not in the list. If player 7 was saved and the new
    // source lacks him, nothing is selected and the next saveRows writes 0 for him.
    list->setCurrentIndex(chosen == 0 ? -1 : list->findData(chosen));
}

// The visible rows are saved first because the work list may be behind the fields. Showing them
// again rebuilds the lists from what was saved, so the screen matches what is handed over. All
// rows go to EnterGoals, not just the visible five. If it refuses, the notice appears and the
// dialog stays open with the entries kept.
void GoalScorerDialog::confirm() {
    scroller_->saveShown();
    showRows(scroller_->firstRow());
    const Outcome outcome = EnterGoals(doc_, EnterGoalsInput{pairing_, source(), work_}, services_.today());
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        return;
    }
    accept();
}

}  // namespace rzk
