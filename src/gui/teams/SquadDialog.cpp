// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/teams/SquadDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

#include "core/data/Lookups.h"
#include "gui/widgets/NameValidator.h"
#include "gui/widgets/EntryField.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/RowScroller.h"

namespace rzk {

namespace {
// Edits one team's squad through ten rows of widgets that act as a window on the larger array
// work_. Choosing a team loads work_ from the season; saveRows() copies the widgets into it and
// showRows() copies it back, both handed to the scroller as callbacks. confirm() brings work_ up
// to date and passes a copy to SaveSquad(). A teamId_ of 0 means that no team is chosen yet, and
// then neither saving rows nor confirming does anything.
constexpr int kTeamListId = 10;
constexpr int kFirstLabelId = 51;
constexpr int kShirtChars = 2;
const char* const kNoShirt = "-1";

// Three consecutive ids per row for name, position and number: row 1 has 11 to 13, row 10 has 38
// to 40. They lie between the team list's 10 and the labels, which start at 51.
int RowBase(int k) { return 8 + 3 * k; }  // display row k = 1..10
}  // namespace

SquadDialog::SquadDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Mannschaftskader eingeben"), cmd::Squad, parent), doc_(doc) {
    auto* top = new QVBoxLayout(this);
    teams_ = addComboRow(top, QStringLiteral("Mannschaft"), kTeamListId);
    teams_->setMinimumContentsLength(kNameChars / 2);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Name"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Spielposition"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Nr."), this), 0, 3);
    QStringList positions;
    // Items are added in code order, so a list index is the position code itself. kNoPosition is
    // not offered; it is shown as no selection.
    for (int code = 0; code < kNoPosition; ++code) positions.append(qs(std::string(PositionName(code))));
    std::vector<QLabel*> labels;
    for (int k = 1; k <= kVisibleRows; ++k) {
        QLabel* label = MakeStaticText(this, kFirstLabelId + k - 1, Qt::AlignRight);
        labels.push_back(label);
        RowWidgets row{new QLineEdit(this), new QComboBox(this), new QLineEdit(this)};
        setControlId(row.name, RowBase(k));
        setControlId(row.position, RowBase(k) + 1);
        setControlId(row.shirt, RowBase(k) + 2);
        ApplyNameRules(row.name, kNameChars);
        row.position->addItems(positions);
        row.position->setCurrentIndex(-1);
        row.shirt->setMaxLength(kShirtChars);
        row.shirt->setFixedWidth(40);
        for (QWidget* w : {static_cast<QWidget*>(row.name), static_cast<QWidget*>(row.position),
                           static_cast<QWidget*>(row.shirt)})
            w->setEnabled(false);
        // A row without a name has nothing to place or number.
        connect(row.name, &QLineEdit::textChanged, this, [row](const QString& text) {
            // The name field is disabled until a team is chosen, and the other two fields follow
            // it. The lambda copies the row's three pointers, because the local struct is gone
            // when the signal arrives.
            row.position->setEnabled(row.name->isEnabled() && !text.isEmpty());
            row.shirt->setEnabled(row.name->isEnabled() && !text.isEmpty());
        });
        grid->addWidget(label, k, 0);
        grid->addWidget(row.name, k, 1);
        grid->addWidget(row.position, k, 2);
        grid->addWidget(row.shirt, k, 3);
        rows_.append(row);
    }
    // Made after the rows, so Tab reaches it after them.
    scroller_ = new RowScroller(
        this, kVisibleRows, kMaxPlayers, [this](int f) { saveRows(f); }, [this](int f) { showRows(f); });
    grid->addWidget(scroller_->bar(), 1, 4, kVisibleRows, 1);
    grid->setColumnMinimumWidth(1, 200);
    top->addLayout(grid);
    top->addLayout(makeButtonRow());
    scroller_->setLabels(labels, QStringLiteral(". Spieler: "));
    scroller_->setScrollable(true);
    // Stays off until teamChosen() has loaded a squad into work_.
    button(kOkButton)->setEnabled(false);

    // Each entry keeps its team's id: two teams may carry one name.
    if (doc_.isOpen()) {
        std::vector<const TeamEntry*> sorted;
        for (const TeamEntry& team : doc_.season->teams) sorted.push_back(&team);
        // Stable, so teams of one name keep their order in the season.
        std::stable_sort(sorted.begin(), sorted.end(), [](const TeamEntry* a, const TeamEntry* b) {
            return QString::localeAwareCompare(qs(a->name), qs(b->name)) < 0;
        });
        for (const TeamEntry* team : sorted) teams_->addItem(qs(team->name), static_cast<int>(team->id));
    }
    // A combo box selects its first item by itself when filled. Clearing that before the connect
    // opens the dialog without a team and without a call to teamChosen().
    teams_->setCurrentIndex(-1);
    connect(teams_, &QComboBox::currentIndexChanged, this, &SquadDialog::teamChosen);
    teams_->setFocus();
}

void SquadDialog::teamChosen(int index) {
    // An index of -1 means nothing is selected and carries no team id.
    if (index < 0) return;
    teamId_ = teams_->itemData(index).toInt();
    // Typing for another team is dropped; the scroll position stays.
    work_ = SquadRows(doc_.season->squad(teamId_));
    for (const RowWidgets& row : rows_) row.name->setEnabled(true);
    button(kOkButton)->setEnabled(true);
    showRows(scroller_->firstRow());
}

void SquadDialog::saveRows(int firstRow) {
    if (teamId_ == 0) return;
    for (int k = 0; k < kVisibleRows; ++k) {
        const RowWidgets& widgets = rows_[k];
        // firstRow counts from 1 and k from 0. With firstRow 21, the last visible row (k = 9) is
        // work_[29], the end of a squad of 30; a larger firstRow would run past the array.
        SquadRow& row = work_[static_cast<std::size_t>(firstRow + k - 1)];
        row.name = ss(widgets.name->text());
        // No selection is kept as kNoPosition and an empty number as "-1"; showRows() turns both
        // back into empty fields.
        row.position = widgets.position->currentIndex() < 0 ? kNoPosition : widgets.position->currentIndex();
        row.shirt = widgets.shirt->text().isEmpty() ? std::string(kNoShirt) : ss(widgets.shirt->text());
    }
}

void SquadDialog::showRows(int firstRow) {
    for (int k = 0; k < kVisibleRows; ++k) {
        const RowWidgets& widgets = rows_[k];
        const SquadRow& row = work_[static_cast<std::size_t>(firstRow + k - 1)];
        widgets.name->setText(qs(row.name));
        // A code outside the offered positions also shows as no selection, and the next saveRows()
        // then turns it into kNoPosition.
        const bool placed = row.position >= 0 && row.position < kNoPosition;
        widgets.position->setCurrentIndex(placed ? row.position : -1);
        // A number shown from the file may be longer than two typed characters.
        const QString shirt = row.shirt == kNoShirt ? QString() : qs(row.shirt);
        // Raised before the text is set, because QLineEdit cuts text to its limit: "123" needs a
        // limit of 3, while "7" keeps the usual 2.
        widgets.shirt->setMaxLength(std::max(kShirtChars, static_cast<int>(shirt.size())));
        widgets.shirt->setText(shirt);
        const bool named = teamId_ != 0 && !row.name.empty();
        // Set here as well as in the textChanged handler, since setText() sends no signal when the
        // name stays the same.
        widgets.position->setEnabled(named);
        widgets.shirt->setEnabled(named);
    }
}

void SquadDialog::confirm() {
    if (teamId_ == 0) return;
    // The visible rows may hold typing that work_ lacks, so this comes before work_ is copied into
    // the input.
    scroller_->saveShown();
    showRows(scroller_->firstRow());
    SaveSquadInput input;
    input.teamId = teamId_;
    input.rows = work_;
    const Ask ask = [this](const Notice& question) { return askYesNo(question); };
    const Outcome outcome = SaveSquad(doc_, input, ask, services_.today());
    // Tested ahead of ok(), so that a declined question returns without the notice below.
    if (WasDeclined(outcome)) return;  // "Nein": stay with what was typed
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        return;
    }
    accept();
}

}  // namespace rzk
