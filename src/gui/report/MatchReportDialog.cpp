// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/report/MatchReportDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <algorithm>

#include "core/data/Lookups.h"
#include "core/scorers/GoalScorer.h"
#include "core/stats/EnterAttendance.h"
#include "core/teams/PairingChoice.h"
#include "core/teams/Squad.h"
#include "gui/teams/PairingHeader.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {

// These limit the length of the text, not its kind: NumberEdit sets no validator, so whatever
// reads the fields has to cope with text that is no number.
constexpr int kShirtChars = 2;
constexpr int kMinuteChars = 2;
constexpr int kScoreChars = 2;

// Control numbers: line-ups as in the line-up dialog, the other pages above 100.
constexpr int kLineUpPlayer[2] = {11, 51};
// First number of each run; the slot index is added. Index 2 of the guest line-up thus has player
// field 53 and shirt field 73.
constexpr int kLineUpShirt[2] = {31, 71};
constexpr int kBenchPlayer[2] = {111, 131};
constexpr int kBenchShirt[2] = {121, 141};
// The distance of 4 between a change's two fields leaves room for four changes a side. The guest
// change s = 1 has 222 for the player off and 226 for the player on.
constexpr int kSubstitutionOff[2] = {211, 221};  // + s; the player on: + 4
constexpr int kCardsField[2] = {301, 302};
constexpr int kCardsShown[2] = {303, 304};
// The runs lie 20 apart, so kMaxGoals must not exceed 20 or the numbers would overlap. Row k = 3
// has 403, 423, 443, 463 and 483.
constexpr int kGoalMinute = 400, kGoalScorer = 420, kGoalOwn = 440, kGoalHome = 460, kGoalGuest = 480;
constexpr int kSpectatorsField = 501;
constexpr int kResultField[2] = {601, 602};
constexpr int kResultShown = 603;

// Indexed by ReportPage in showFault(), which also uses that value as the tab index. The enum,
// this list and the order of the addTab() calls must therefore stay the same.
const char* const kPageName[6] = {"Aufstellung", "Auswechselspieler", "Auswechslungen", "Karten",
                                  "Tore",        "Zuschauer"};

// Side 0 is the home team and side 1 the guests, here and in the two-element arrays of the dialog.
const char* const kSideTitle[2] = {"Heimteam", "Gastteam"};

// Up to two characters get the narrow width, longer limits the wide one. The id is the control
// number under which the field is known.
QLineEdit* NumberEdit(QWidget* parent, int id, int chars) {
    auto* edit = new QLineEdit(parent);
    RzkDialog::setControlId(edit, id);
    edit->setMaxLength(chars);
    edit->setFixedWidth(chars <= 2 ? 40 : 90);
    return edit;
}

PlayerField* NewPlayerField(QWidget* parent, int id) {
    auto* field = new PlayerField(parent);
    RzkDialog::setControlId(field, id);
    field->setMaxLength(kNameChars);
    field->setMinimumWidth(180);
    return field;
}

// Expects at least one mark to be set, which updateCardsShown() ensures by skipping unmarked
// slots; without any mark the answer would be "rot".
QString CardName(const CautionMarks& marks) {
    if (marks.yellow && marks.red) return QStringLiteral("gelb-rot");
    return marks.yellow ? QStringLiteral("gelb") : QStringLiteral("rot");
}

}  // namespace

MatchReportDialog::MatchReportDialog(Document& doc, Services& services, const PairingRef& pairing,
                                     QWidget* parent)
    : RzkDialog(services, QStringLiteral("Spielbericht"), cmd::MatchReportHelp, parent),
      doc_(doc),
      pairing_(pairing) {
    // An empty table stands in when no season is open. Being static and const, it can be bound by
    // reference in the choice below without copying a season.
    static const LeagueTable kNone;
    const MatchReportInput stored = StoredMatchReport(doc_.isOpen() ? *doc_.season : kNone, pairing_);
    // The dialog has no field for the scorer source. It is kept so that refreshChoices() can
    // follow it and read() can hand it back unchanged.
    source_ = stored.scorerSource;

    auto* top = new QVBoxLayout(this);
    AddPairingHeader(this, top, doc_, pairing_, 8, 9, 10);
    resultShown_ = new QLabel(this);
    resultShown_->setAlignment(Qt::AlignCenter);
    setControlId(resultShown_, kResultShown);
    top->addWidget(resultShown_);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    // Must come before the build functions: addStop() indexes this list by page number, 0 to 5,
    // and does not grow it.
    stops_.resize(6);
    // The position of each tab is the page number its builder passes to addStop(), so a tab cannot
    // be moved without changing those numbers, kPageName and ReportPage with it.
    pages_->addTab(buildLineUpPage(stored), QStringLiteral("A&ufstellung"));
    pages_->addTab(buildBenchPage(stored), QStringLiteral("Auswechsel&spieler"));
    pages_->addTab(buildSubstitutionsPage(stored), QStringLiteral("Aus&wechslungen"));
    pages_->addTab(buildCardsPage(stored), QStringLiteral("&Karten"));
    pages_->addTab(buildGoalsPage(stored), QStringLiteral("&Tore"));
    pages_->addTab(buildSpectatorsPage(stored), QStringLiteral("&Zuschauer"));
    top->addWidget(pages_);
    top->addLayout(makeButtonRow());

    // Ctrl+Tab pages on from whichever entry has the focus.
    const auto step = [this](int by) {
        // Adding the count before the modulo keeps the index from going negative: back from page 0
        // gives (0 - 1 + 6) % 6 = 5, forward from page 5 gives 0.
        pages_->setCurrentIndex((pages_->currentIndex() + by + pages_->count()) % pages_->count());
    };
    auto* forward = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(forward, &QShortcut::activated, this, [step] { step(1); });
    // Qt reports Tab with Shift held as Key_Backtab, so the backward shortcut has to name that
    // key.
    auto* back = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(back, &QShortcut::activated, this, [step] { step(-1); });
    // Connected only now, because QTabWidget already signals a current page when the first tab is
    // added, and pageShown() goes through fields of every page.
    connect(pages_, &QTabWidget::currentChanged, this, &MatchReportDialog::pageShown);

    // The order matters. The builders put substitutes and scorers in as plain text, and
    // refreshChoices() matches them with players; only then does read() give the state that
    // reject() can compare with later. Taken earlier, the snapshot could differ from an untouched
    // dialog.
    refreshChoices();
    for (int side : {0, 1}) updateCardsShown(side);
    updateResultShown();
    opened_ = read();
    // A match without a result most likely starts with it.
    if (stored.result.home.empty())
        result_[0]->setFocus();
    else
        lineUp_[0][0].player->setFocus();
}

MatchReportDialog::~MatchReportDialog() = default;

// Fills one team's block of a player page, for the line-up and the bench alike. N counts the rows
// shown and M the stored slots; the loop runs over N, so M must not be smaller.
template <std::size_t N, std::size_t M>
void MatchReportDialog::addSlots(QWidget* page, QGridLayout* grid, int column, std::array<SlotRow, N>& rows,
                                 int firstId, const std::array<PlayerSlot, M>& stored, int side) {
    // The first control number tells which of the two pages is being built. It also decides the
    // shirt numbers, the page of the stops and how Return treats an empty field.
    const bool lineUp = firstId == kLineUpPlayer[side];
    const int shirtId = lineUp ? kLineUpShirt[side] : kBenchShirt[side];
    const MatchEntry* match = doc_.isOpen() ? PairingOf(*doc_.season, pairing_) : nullptr;
    std::vector<PlayerChoice> squad;
    // Without an open season or a matching pairing the squad stays empty, and the fields simply
    // offer nobody.
    if (match) {
        const int team = side == 0 ? match->homeTeam : match->guestTeam;
        for (const PlayerEntry& p : SquadOfTeam(*doc_.season, team))
            squad.push_back({side, p.playerId, qs(p.name), p.shirt});
    }
    for (std::size_t i = 0; i < N; ++i) {
        SlotRow& row = rows[i];
        auto* label = new QLabel(QStringLiteral("%1.").arg(i + 1), page);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.player = NewPlayerField(page, firstId + static_cast<int>(i));
        // The choices go in before the stored name, so that showPlayer() has a squad to find the
        // name in.
        row.player->setChoices(squad);
        row.player->showPlayer(qs(stored[i].player));
        row.shirt = NumberEdit(page, shirtId + static_cast<int>(i), kShirtChars);
        row.shirt->setText(qs(stored[i].shirt));
        grid->addWidget(label, static_cast<int>(i) + 1, column);
        grid->addWidget(row.player, static_cast<int>(i) + 1, column + 1);
        grid->addWidget(row.shirt, static_cast<int>(i) + 1, column + 2);
        // A picked player brings his squad number into an empty number field.
        QLineEdit* shirt = row.shirt;
        PlayerField* player = row.player;
        // A number already typed is kept, and -1 marks a player without a squad number, for whom
        // the field stays empty. The shirt field is the context object, so the connection ends
        // when it is destroyed.
        connect(player, &PlayerField::playerChosen, shirt, [player, shirt] {
            if (shirt->text().isEmpty() && player->chosen() && player->chosen()->shirt != -1)
                shirt->setText(QString::number(player->chosen()->shirt));
        });
        // On the bench, Return in an empty player field jumps past the rest of that team; in the
        // line-up it just goes on to the next slot.
        addStop(lineUp ? 0 : 1, row.player, side, !lineUp);
        // The shirt field is no stop of its own. Return in it counts as Return in the player field
        // beside it and so leads to the next row.
        returnAs_[row.shirt] = row.player;
        row.shirt->installEventFilter(this);
    }
}

// Both teams side by side, a player and a number field a row.
template <std::size_t N, std::size_t M>
QWidget* MatchReportDialog::buildPlayersPage(const QString& homeTitle, const QString& guestTitle,
                                             std::array<std::array<SlotRow, N>, 2>& rows,
                                             const int (&firstIds)[2], const std::array<PlayerSlot, M>& home,
                                             const std::array<PlayerSlot, M>& guest) {
    // Each team takes three grid columns, home from 0 and guests from 3. Adding home first also
    // makes Return run down the whole home column before it reaches the guests.
    auto* page = new QWidget(pages_);
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(homeTitle, page), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Nr."), page), 0, 2);
    grid->addWidget(new QLabel(guestTitle, page), 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Nr."), page), 0, 5);
    addSlots(page, grid, 0, rows[0], firstIds[0], home, 0);
    addSlots(page, grid, 3, rows[1], firstIds[1], guest, 1);
    // Row 0 holds the titles and rows 1 to N the slots. Row N + 1 stays free for the hint
    // buildBenchPage() adds, so the stretch begins at N + 2.
    grid->setRowStretch(static_cast<int>(N) + 2, 1);
    return page;
}

// The result above the line-ups; Return in its empty first field leaves it
// to the goals.
QWidget* MatchReportDialog::buildLineUpPage(const MatchReportInput& stored) {
    auto* page = new QWidget(pages_);
    auto* column = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Ergebnis:"), page);
    row->addWidget(label);
    // The result fields are added as stops before the players, which makes the home result the
    // first stop of the page and the field pageShown() focuses.
    const std::string* texts[2] = {&stored.result.home, &stored.result.guest};
    for (int side : {0, 1}) {
        if (side == 1) row->addWidget(new QLabel(QStringLiteral(":"), page));
        QLineEdit* field = NumberEdit(page, kResultField[side], kScoreChars);
        field->setText(qs(*texts[side]));
        result_[static_cast<std::size_t>(side)] = field;
        row->addWidget(field);
        // Section -1 belongs to neither team. Return in an empty home field therefore passes over
        // the guest field, the only other stop in that section, and lands on the first home
        // player, whose section is 0.
        addStop(0, field, -1, side == 0);
        // Connected after setText(), so the stored text does not trigger an update while later
        // pages are still unbuilt; the constructor calls updateResultShown() once at the end.
        connect(field, &QLineEdit::textChanged, this, &MatchReportDialog::updateResultShown);
    }
    label->setBuddy(result_[0]);
    row->addStretch(1);
    column->addLayout(row);
    column->addWidget(buildPlayersPage(QStringLiteral("Spieler des Heimteams"),
                                       QStringLiteral("Spieler des Gastteams"), lineUp_, kLineUpPlayer,
                                       stored.homeLineUp, stored.guestLineUp));
    return page;
}

QWidget* MatchReportDialog::buildBenchPage(const MatchReportInput& stored) {
    QWidget* page = buildPlayersPage(QStringLiteral("Auswechselspieler Heimteam"),
                                     QStringLiteral("Auswechselspieler Gastteam"), bench_, kBenchPlayer,
                                     stored.homeBench, stored.guestBench);
    // The cast relies on buildPlayersPage() giving its page a QGridLayout. The hint goes into the
    // free row below the last slot, across the six columns of both teams.
    static_cast<QGridLayout*>(page->layout())
        ->addWidget(new QLabel(QStringLiteral("Leere Plätze bleiben leer; Return in einem leeren Feld "
                                              "springt zum Gastteam."),
                               page),
                    kRecordBenchSlots + 1, 0, 1, 6);
    return page;
}

QWidget* MatchReportDialog::buildSubstitutionsPage(const MatchReportInput& stored) {
    auto* page = new QWidget(pages_);
    auto* grid = new QGridLayout(page);
    const SideSubstitutions* chosen[2] = {&stored.homeSubstitutions, &stored.guestSubstitutions};
    for (int side : {0, 1}) {
        // A team's block is a title row, a heading row and its changes, so the guest block starts
        // kRecordSubstitutions + 2 rows further down.
        const int base = side * (kRecordSubstitutions + 2);
        grid->addWidget(new QLabel(QStringLiteral("Spielerwechsel der %1")
                                       .arg(side == 0 ? QStringLiteral("Heimmannschaft")
                                                      : QStringLiteral("Gastmannschaft")),
                                   page),
                        base, 0, 1, 4);
        grid->addWidget(new QLabel(QStringLiteral("Ausgewechselt"), page), base + 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("Eingewechselt"), page), base + 1, 3);
        for (int s = 0; s < kRecordSubstitutions; ++s) {
            const int row = base + 2 + s;
            grid->addWidget(new QLabel(QStringLiteral("%1.").arg(s + 1), page), row, 0);
            auto* off = NewPlayerField(page, kSubstitutionOff[side] + s);
            auto* on = NewPlayerField(page, kSubstitutionOff[side] + 4 + s);
            // Index 0 is the player going off and index 1 the one coming on; refreshChoices(),
            // read() and showFault() rely on this order.
            substitutions_[side][s] = {off, on};
            grid->addWidget(off, row, 1);
            grid->addWidget(new QLabel(QStringLiteral("<--->"), page), row, 2);
            grid->addWidget(on, row, 3);
            // Only the text is set here. The players to match it with come from the line-up and
            // bench pages, and refreshChoices() supplies them once all pages exist.
            off->setText(qs((*chosen[side])[static_cast<std::size_t>(s)].off));
            on->setText(qs((*chosen[side])[static_cast<std::size_t>(s)].on));
            // Return in an empty field for the player off means the team has no more changes: from
            // the home team it goes to the first guest change, from the guests to the next page.
            // An empty field for the player on skips nothing.
            addStop(2, off, side, true);
            addStop(2, on, side, false);
        }
    }
    grid->setRowStretch(2 * (kRecordSubstitutions + 2), 1);
    return page;
}

QWidget* MatchReportDialog::buildCardsPage(const MatchReportInput& stored) {
    auto* page = new QWidget(pages_);
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Rückennummer (oder Platz 1–13) und g = gelb, r = rot, "
                                              "gr = gelb-rot, z. B. „5g 14gr“"),
                               page),
                    0, 0, 1, 2);
    const std::string* texts[2] = {&stored.homeCards, &stored.guestCards};
    for (int side : {0, 1}) {
        // Each team has two rows, the entry and below it the reading: rows 1 and 2 for the home
        // team, 3 and 4 for the guests.
        grid->addWidget(new QLabel(QStringLiteral("Karten %1:").arg(qs(kSideTitle[side])), page),
                        1 + 2 * side, 0);
        cards_[side] = new QLineEdit(page);
        setControlId(cards_[side], kCardsField[side]);
        cards_[side]->setText(qs(*texts[side]));
        grid->addWidget(cards_[side], 1 + 2 * side, 1);
        cardsShown_[side] = new QLabel(page);
        setControlId(cardsShown_[side], kCardsShown[side]);
        // Player names are shown as they are; with automatic detection Qt could take a name
        // containing markup for rich text.
        cardsShown_[side]->setTextFormat(Qt::PlainText);
        grid->addWidget(cardsShown_[side], 2 + 2 * side, 1);
        connect(cards_[side], &QLineEdit::textChanged, this, [this, side] { updateCardsShown(side); });
        addStop(3, cards_[side], side, false);
    }
    grid->setRowStretch(5, 1);
    return page;
}

QWidget* MatchReportDialog::buildGoalsPage(const MatchReportInput& stored) {
    auto* page = new QWidget(pages_);
    auto* outer = new QVBoxLayout(page);
    outer->addWidget(new QLabel(QStringLiteral("Minute, Torschütze (Nummer oder Name; h7/g7 für Heim/Gast), "
                                               "Eigentor; der Spielstand folgt von selbst."),
                                page));
    auto* area = new QScrollArea(page);
    area->setWidgetResizable(true);
    auto* rows = new QWidget(area);
    auto* grid = new QGridLayout(rows);
    grid->addWidget(new QLabel(QStringLiteral("Minute"), rows), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Torschütze"), rows), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Eigentor"), rows), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Spielstand"), rows), 0, 4, 1, 3);
    // Needed to turn stored scorer ids back into names and to tell own goals. Without a match the
    // scorer fields stay empty while minutes and scores are still shown.
    const MatchEntry* match = doc_.isOpen() ? PairingOf(*doc_.season, pairing_) : nullptr;
    for (int k = 0; k < kMaxGoals; ++k) {
        GoalLine& line = goals_[static_cast<std::size_t>(k)];
        const GoalRow& row = stored.goals[static_cast<std::size_t>(k)];
        grid->addWidget(new QLabel(QStringLiteral("%1.").arg(k + 1), rows), k + 1, 0);
        line.minute = NumberEdit(rows, kGoalMinute + k, kMinuteChars);
        line.scorer = NewPlayerField(rows, kGoalScorer + k);
        line.ownGoal = new QCheckBox(rows);
        setControlId(line.ownGoal, kGoalOwn + k);
        line.home = NumberEdit(rows, kGoalHome + k, kScoreChars);
        line.guest = NumberEdit(rows, kGoalGuest + k, kScoreChars);
        grid->addWidget(line.minute, k + 1, 1);
        grid->addWidget(line.scorer, k + 1, 2);
        grid->addWidget(line.ownGoal, k + 1, 3, Qt::AlignCenter);
        grid->addWidget(line.home, k + 1, 4);
        grid->addWidget(new QLabel(QStringLiteral(":"), rows), k + 1, 5);
        grid->addWidget(line.guest, k + 1, 6);
        line.minute->setText(qs(row.minute));
        line.home->setText(qs(row.homeScore));
        line.guest->setText(qs(row.guestScore));
        // A stored scorer id of 0 means none. The column holding the id gives the scorer's own
        // team, so the id is looked up in that team's squad.
        if (match && (row.homeScorer != 0 || row.guestScorer != 0)) {
            const int column = row.homeScorer != 0 ? 0 : 1;
            const std::int16_t id = column == 0 ? row.homeScorer : row.guestScorer;
            const int team = column == 0 ? match->homeTeam : match->guestTeam;
            line.scorer->setText(qs(PlayerNameById(SquadOfTeam(*doc_.season, team), id)));
            // An own goal is not stored as such but derived: the box is ticked when the scorer's
            // team differs from the side the running score credits. A home scorer on a goal
            // credited to the guests is an own goal. Goals are counted from 1 here, hence k + 1.
            const Side scored = ScoringSide(match->runningHome, k + 1);
            line.ownGoal->setChecked((column == 0 ? Side::Home : Side::Guest) != scored);
        }
        // Connected after the stored values are in, so ticking a stored own goal above does not
        // recalculate the scores that were read from the season.
        connect(line.scorer, &PlayerField::playerChosen, this, [this, k] { fillRunningScore(k); });
        connect(line.ownGoal, &QCheckBox::toggled, this, [this, k] { fillRunningScore(k); });
        // The box is no stop, but eventFilter() handles Return in it separately and needs to see
        // its key presses.
        line.ownGoal->installEventFilter(this);
        // The stops of this page share one section, so Return in an empty minute passes over the
        // remaining goals and opens the spectators page.
        addStop(4, line.minute, 0, true);
        addStop(4, line.scorer, 0, false);
        for (QLineEdit* score : {line.home, line.guest}) {
            // Return in a score field counts as Return in the scorer field of the same row: it
            // resolves the typed scorer and goes to the next goal's minute.
            returnAs_[score] = line.scorer;
            score->installEventFilter(this);
            connect(score, &QLineEdit::textChanged, this, &MatchReportDialog::updateResultShown);
        }
    }
    area->setWidget(rows);
    outer->addWidget(area);
    return page;
}

QWidget* MatchReportDialog::buildSpectatorsPage(const MatchReportInput& stored) {
    auto* page = new QWidget(pages_);
    auto* column = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    column->addStretch(1);
    auto* label = new QLabel(QStringLiteral("Zuschauer:"), page);
    spectators_ = NumberEdit(page, kSpectatorsField, kSpectatorChars);
    spectators_->setText(qs(stored.spectators));
    label->setBuddy(spectators_);
    row->addWidget(label);
    row->addWidget(spectators_);
    row->addStretch(1);
    // The last stop of the last page; from here moveOn() finds neither a further stop nor a
    // further page and confirms the dialog.
    addStop(5, spectators_, 0, false);
    return page;
}

// The order of the calls is the order in which Return visits the fields of a page. The section
// groups stops that an empty field with skipsWhenEmpty jumps over together. A widget may be added
// only once, since its entry in stopOf_ holds a single position.
void MatchReportDialog::addStop(int page, QWidget* widget, int section, bool skipsWhenEmpty) {
    std::vector<QWidget*>& stops = stops_[static_cast<std::size_t>(page)];
    stopOf_[widget] = Stop{page, static_cast<int>(stops.size()), section, skipsWhenEmpty};
    stops.push_back(widget);
    widget->installEventFilter(this);
}

// Plain Return moves through the form. Returning true consumes the key, so it does not reach the
// dialog, where it could press the default button. Other keys, and Return with a modifier, go on
// to the base class.
bool MatchReportDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && key->modifiers() == Qt::NoModifier) {
            // From the own-goal mark to the next goal's minute.
            for (std::size_t k = 0; k < goals_.size(); ++k)
                if (watched == goals_[k].ownGoal) {
                    // In the last goal row there is no next minute; the key is still consumed and
                    // the focus stays.
                    if (k + 1 < goals_.size()) goals_[k + 1].minute->setFocus(Qt::OtherFocusReason);
                    return true;
                }
            if (stopOf_.contains(watched)) {
                moveOn(static_cast<QWidget*>(watched));
                return true;
            }
            if (QWidget* as = returnAs_.value(watched)) {
                moveOn(as);
                return true;
            }
        }
    }
    return RzkDialog::eventFilter(watched, event);
}

// Goes to the next stop of the page, else to the next page, else confirms.
void MatchReportDialog::moveOn(QWidget* from) {
    const Stop stop = stopOf_.value(from);
    bool empty = false;
    if (auto* field = qobject_cast<PlayerField*>(from)) {
        // Settles what was typed before the focus leaves, so that a number or part of a name has
        // become a player when the emptiness is tested and the next page builds its choices.
        field->resolve();
        empty = field->text().trimmed().isEmpty();
    } else if (auto* edit = qobject_cast<QLineEdit*>(from)) {
        empty = edit->text().trimmed().isEmpty();
    }
    const std::vector<QWidget*>& stops = stops_[static_cast<std::size_t>(stop.page)];
    std::size_t next = static_cast<std::size_t>(stop.index) + 1;
    // Example from the bench: with the second home slot empty, the remaining home slots share
    // section 0 and are passed over, and the first guest slot with section 1 is next. From an
    // empty guest slot the loop runs to the end and the next page follows.
    if (empty && stop.skipsWhenEmpty)
        while (next < stops.size() && stopOf_.value(stops[next]).section == stop.section) ++next;
    if (next < stops.size()) {
        stops[next]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (stop.page + 1 < pages_->count()) {
        // No focus is set here, because the page change calls pageShown(), which refreshes the
        // choices and focuses the first stop.
        pages_->setCurrentIndex(stop.page + 1);
        return;
    }
    confirm();  // Return in the last entry is "&Ok"
}

// Runs for a click on a tab, Ctrl+Tab and Return alike. The choices are refreshed first, so the
// new page knows what was entered on the earlier ones.
void MatchReportDialog::pageShown(int page) {
    refreshChoices();
    const std::vector<QWidget*>& stops = stops_[static_cast<std::size_t>(page)];
    if (!stops.empty()) stops.front()->setFocus(Qt::OtherFocusReason);
}

// The players of a team as the report has them now: line-up or bench, with
// the numbers typed beside them.
std::vector<PlayerChoice> MatchReportDialog::fielded(int side, bool lineUp) const {
    std::vector<PlayerChoice> players;
    const auto add = [&players](const SlotRow& row) {
        // Rows without a recognised player are left out, so a position in the result is not a slot
        // number.
        if (!row.player->chosen()) return;
        PlayerChoice choice = *row.player->chosen();
        const auto shirt = ReadShirtNumber(ss(row.shirt->text()));
        // The number typed in the report replaces the squad number: a player with 9 in the squad
        // and 14 beside him is offered as 14. A field that is unreadable or zero gives -1, no
        // number, rather than falling back to the squad.
        choice.shirt = shirt && *shirt != 0 ? *shirt : -1;
        players.push_back(choice);
    };
    if (lineUp)
        for (const SlotRow& row : lineUp_[static_cast<std::size_t>(side)]) add(row);
    else
        for (const SlotRow& row : bench_[static_cast<std::size_t>(side)]) add(row);
    return players;
}

// Who can be typed where follows the earlier pages: substitutions from the
// line-up and the bench, scorers from the line-ups and the players brought on
// (or the whole squads, as the season's scorer source says).
void MatchReportDialog::refreshChoices() {
    std::vector<PlayerChoice> scorers;
    std::vector<PlayerChoice> broughtOn;
    for (int side : {0, 1}) {
        const auto lineUp = fielded(side, true);
        const auto bench = fielded(side, false);
        for (const auto& pair : substitutions_[static_cast<std::size_t>(side)]) {
            // After the lists are replaced, each field is shown its own name again, so that its
            // player is looked up in the new list.
            pair[0]->setChoices(lineUp);
            pair[1]->setChoices(bench);
            pair[0]->showPlayer(pair[0]->playerName());
            pair[1]->showPlayer(pair[1]->playerName());
            // Collected separately and appended after both line-ups. The entry comes from the
            // bench list and so carries the number typed there.
            if (pair[1]->chosen()) broughtOn.push_back(*pair[1]->chosen());
        }
        scorers.insert(scorers.end(), lineUp.begin(), lineUp.end());
    }
    scorers.insert(scorers.end(), broughtOn.begin(), broughtOn.end());
    // The first line-up field of each side still holds the whole squad from addSlots(). Fielded
    // players then occur twice, with the entry carrying the typed number ahead of the one from the
    // squad.
    if (source_ == ScorerSource::Squad)
        for (int side : {0, 1})
            for (const PlayerChoice& p : lineUp_[static_cast<std::size_t>(side)][0].player->choices())
                scorers.push_back(p);
    for (GoalLine& line : goals_) {
        line.scorer->setChoices(scorers);
        // A line that still has its player is left alone; the others get another try with the new
        // list, which is also how the stored scorers are first matched.
        if (!line.scorer->chosen()) line.scorer->showPlayer(line.scorer->text());
    }
    for (int side : {0, 1}) updateCardsShown(side);
}

// Shirt numbers by card slot: the line-up comes first, then the player brought on in change s at
// kLineupSlots + s. Slots without a number hold -1, so a typed number cannot match them.
SlotShirts MatchReportDialog::shownSlotShirts(int side) const {
    SlotShirts shirts{};
    shirts.fill(-1);
    const auto& lineUp = lineUp_[static_cast<std::size_t>(side)];
    for (std::size_t i = 0; i < kLineupSlots; ++i) {
        const auto shirt = ReadShirtNumber(ss(lineUp[i].shirt->text()));
        if (shirt && *shirt != 0) shirts[i] = *shirt;
    }
    const auto bench = fielded(side, false);
    for (std::size_t s = 0; s < kRecordSubstitutions; ++s) {
        // A change stores only a name, so the number is found by looking that name up on the
        // bench. A player brought on who is not entered there keeps -1.
        const QString on = substitutions_[static_cast<std::size_t>(side)][s][1]->playerName();
        for (const PlayerChoice& p : bench)
            if (!on.isEmpty() && p.name == on) shirts[kLineupSlots + s] = p.shirt;
    }
    return shirts;
}

// Beneath the typed cards: whom they reach, so a wrong number shows at once.
void MatchReportDialog::updateCardsShown(int side) {
    QLabel* shown = cardsShown_[static_cast<std::size_t>(side)];
    // The label does not exist before the cards page has been built.
    if (!shown) return;
    // ReadCards() yields nothing when the text cannot be read as a whole, which is also the case
    // halfway through typing; the question mark then replaces the names.
    const auto marks = ReadCards(ss(cards_[static_cast<std::size_t>(side)]->text()), shownSlotShirts(side));
    if (!marks) {
        shown->setText(QStringLiteral("?"));
        return;
    }
    QStringList parts;
    for (std::size_t i = 0; i < kRecordCautionSlots; ++i) {
        const CautionMarks& m = (*marks)[i];
        if (!m.yellow && !m.red) continue;
        // The slots are divided as in shownSlotShirts(): above the line-up come the players
        // brought on, index 1 of each change. A yellow card in slot i = 4 without a name reads
        // "Platz 5: gelb".
        QString name =
            i < kLineupSlots
                ? lineUp_[static_cast<std::size_t>(side)][i].player->playerName()
                : substitutions_[static_cast<std::size_t>(side)][i - kLineupSlots][1]->playerName();
        if (name.isEmpty()) name = QStringLiteral("Platz %1").arg(i + 1);
        parts << QStringLiteral("%1: %2").arg(name, CardName(m));
    }
    shown->setText(parts.join(QStringLiteral(", ")));
}

// The score after a goal follows from the one before and the scorer's side
// (the other side for an own goal); later goals with scorers follow along.
void MatchReportDialog::fillRunningScore(int row) {
    int home = 0;
    int guest = 0;
    // The first goal starts from 0:0. An empty or unreadable score in the row before counts as 0,
    // because toInt() returns 0 then.
    if (row > 0) {
        const GoalLine& before = goals_[static_cast<std::size_t>(row - 1)];
        home = before.home->text().toInt();
        guest = before.guest->text().toInt();
    }
    for (std::size_t k = static_cast<std::size_t>(row); k < goals_.size(); ++k) {
        GoalLine& line = goals_[k];
        const auto scorer = line.scorer->chosen();
        // The first row without a recognised scorer ends the run, so scores typed by hand from
        // there on are kept.
        if (!scorer) break;
        // The team of a choice is the side 0 or 1 that addSlots() stored in it, not a team number
        // of the season. Example: after 1:0 a guest player's own goal counts for the home team and
        // gives 2:0; a normal goal by a guest in the next row then gives 2:1.
        const Side scorerSide = scorer->team == 0 ? Side::Home : Side::Guest;
        const bool homeScored = CountsFor(scorerSide, line.ownGoal->isChecked()) == Side::Home;
        (homeScored ? home : guest) += 1;
        line.home->setText(QString::number(home));
        line.guest->setText(QString::number(guest));
    }
}

// The header shows the result the report would store.
void MatchReportDialog::updateResultShown() {
    if (!resultShown_ || !spectators_) return;  // still being built
    // Uses the same read() as confirm(), so typed result and goals are weighed exactly as they
    // stand in the fields.
    const ResultTexts result = ReportResult(read());
    resultShown_->setText(QStringLiteral("Ergebnis: %1")
                              .arg(result.home.empty()
                                       ? QStringLiteral("–:–")
                                       : qs(result.home) + QStringLiteral(":") + qs(result.guest)));
}

// Collects the fields as they stand and checks nothing; EnterMatchReport() judges the content. It
// is also the basis of the comparison in reject(), so a new field must be read here or changes to
// it are discarded without a question.
MatchReportInput MatchReportDialog::read() const {
    MatchReportInput input;
    input.pairing = pairing_;
    input.scorerSource = source_;
    input.result = {ss(result_[0]->text().trimmed()), ss(result_[1]->text().trimmed())};
    const auto copy = [](const auto& rows, auto& into) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            into[i] = {ss(rows[i].player->playerName()), ss(rows[i].shirt->text())};
    };
    copy(lineUp_[0], input.homeLineUp);
    copy(lineUp_[1], input.guestLineUp);
    copy(bench_[0], input.homeBench);
    copy(bench_[1], input.guestBench);
    for (std::size_t s = 0; s < kRecordSubstitutions; ++s) {
        input.homeSubstitutions[s] = {ss(substitutions_[0][s][0]->playerName()),
                                      ss(substitutions_[0][s][1]->playerName())};
        input.guestSubstitutions[s] = {ss(substitutions_[1][s][0]->playerName()),
                                       ss(substitutions_[1][s][1]->playerName())};
    }
    input.homeCards = ss(cards_[0]->text());
    input.guestCards = ss(cards_[1]->text());
    for (std::size_t k = 0; k < goals_.size(); ++k) {
        const GoalLine& line = goals_[k];
        GoalRow& row = input.goals[k];
        row.minute = ss(line.minute->text());
        row.homeScore = ss(line.home->text());
        row.guestScore = ss(line.guest->text());
        // The scorer's id goes into the column of his own team, for own goals too; the own-goal
        // mark itself is not passed on and shows only in the running score. An empty scorer field
        // leaves both columns as they were.
        if (const auto scorer = line.scorer->chosen()) {
            (scorer->team == 0 ? row.homeScorer : row.guestScorer) = scorer->id;
        } else if (!line.scorer->text().trimmed().isEmpty()) {
            row.homeScorer = -1;  // names nobody: refused as a scorer the row does not offer
        }
    }
    input.spectators = ss(spectators_->text().trimmed());
    return input;
}

// Ok can be pressed while a field still holds raw text, so every player field is resolved first.
// Then the choices are refreshed, because scorers and substitutes depend on the line-up and bench
// just settled. A refused report leaves the dialog open with its entries.
void MatchReportDialog::confirm() {
    for (auto* field : findChildren<PlayerField*>()) field->resolve();
    refreshChoices();
    const MatchReportOutcome result = EnterMatchReport(doc_, read(), services_.today());
    if (result.outcome.ok()) {
        accept();
        return;
    }
    showFault(result);
}

void MatchReportDialog::reject() {
    // Only a report that differs from the state after opening asks before it is discarded;
    // answering no keeps the dialog open.
    if (read() != opened_ && !askYesNo({"Spielbericht", "Spielbericht verwerfen?", Icon::Question}, true))
        return;
    RzkDialog::reject();
}

// The message names the page, the team and the slot at fault; the page is
// shown and the focus put on the field.
void MatchReportDialog::showFault(const MatchReportOutcome& result) {
    const auto page = static_cast<std::size_t>(result.page);
    // A refusal may name no place. The defaults then keep the code below working, and the message
    // names just the page.
    const FieldAt at = result.outcome.at.value_or(FieldAt{});
    const auto side = static_cast<std::size_t>(at.side == 1 ? 1 : 0);
    // A negative row would become a huge index when converted to size_t, so it is raised to 0
    // first.
    const auto row = static_cast<std::size_t>(std::max(0, at.row));
    QStringList place{QStringLiteral("Seite „%1“").arg(qs(kPageName[page]))};
    if (result.atResult) {
        place << QStringLiteral("Ergebnis");
    } else if (result.outcome.at) {
        switch (result.page) {
        case ReportPage::LineUp:
        case ReportPage::Bench:
            place << qs(kSideTitle[side]) << QStringLiteral("Platz %1").arg(row + 1);
            break;
        case ReportPage::Substitutions:
            place << qs(kSideTitle[side]) << QStringLiteral("Wechsel %1").arg(row + 1);
            break;
        case ReportPage::Cards: place << qs(kSideTitle[side]); break;
        case ReportPage::Goals: place << QStringLiteral("Tor %1").arg(row + 1); break;
        case ReportPage::Spectators: break;
        }
    }
    // The refusal must be set; confirm() calls this only for an outcome that is not ok(). A copy
    // is extended, since the outcome itself is const.
    Notice notice = *result.outcome.refusal;
    notice.text += "\n\n" + ss(place.join(QStringLiteral(", ")));
    showNotice(notice);

    // The page must change before the focus is set: the change runs pageShown(), which focuses the
    // first stop and would otherwise take the focus away from the field at fault.
    pages_->setCurrentIndex(static_cast<int>(result.page));
    if (result.atResult) {
        result_[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* field = nullptr;
    switch (result.page) {
    case ReportPage::LineUp:
        // The row comes from the outcome, so it is checked against the array before use. Outside
        // it, field stays null and the focus remains where the page change left it.
        if (row < kLineupSlots)
            field =
                at.column == 0 ? static_cast<QWidget*>(lineUp_[side][row].player) : lineUp_[side][row].shirt;
        break;
    case ReportPage::Bench:
        if (row < kRecordBenchSlots)
            field =
                at.column == 0 ? static_cast<QWidget*>(bench_[side][row].player) : bench_[side][row].shirt;
        break;
    case ReportPage::Substitutions:
        if (row < kRecordSubstitutions) field = substitutions_[side][row][at.column == 0 ? 0 : 1];
        break;
    case ReportPage::Cards: field = cards_[side]; break;
    case ReportPage::Goals:
        if (row < goals_.size()) {
            const GoalLine& line = goals_[row];
            // Columns other than minute and scorer lead to the home score, which stands for the
            // running score as a whole.
            field = at.column == kMinuteField   ? static_cast<QWidget*>(line.minute)
                    : at.column == kScorerField ? static_cast<QWidget*>(line.scorer)
                                                : static_cast<QWidget*>(line.home);
        }
        break;
    case ReportPage::Spectators: field = spectators_; break;
    }
    if (field) field->setFocus(Qt::OtherFocusReason);
}

}  // namespace rzk
