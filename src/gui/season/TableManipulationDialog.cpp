// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/TableManipulationDialog.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "core/data/Lookups.h"
#include "core/season/ManipulateTable.h"
#include "gui/widgets/EntryField.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {
// Lets the user overwrite the points and goals of one team by hand. Picking a team in the sorted
// list copies its name and four numbers into the dialog, and confirm() passes that name with the
// typed texts to ManipulateTable, which may ask back or refuse. The team is known by name
// throughout, not by its row. The order plus points, minus points, goals scored, goals conceded
// links the fields, the values shown and the input, so it has to be the same in all three places.
constexpr int kTeamListId = 9;
constexpr int kChosenNameId = 10;
constexpr int kFirstEditId = 11;
// Serves both for typing and for showing stored values, so the two limits agree.
constexpr int kTypedChars = 2;
}  // namespace

TableManipulationDialog::TableManipulationDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Tabellenmanipulation"), cmd::Manipulate, parent), doc_(doc) {
    auto* top = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;

    auto* listColumn = new QVBoxLayout;
    auto* listLabel = new QLabel(QStringLiteral("Auswahl"), this);
    teams_ = new QListWidget(this);
    setControlId(teams_, kTeamListId);
    // Sorting means a row number here says nothing about the team's position in the season, so
    // teamChosen looks the team up by its text.
    teams_->setSortingEnabled(true);
    listLabel->setBuddy(teams_);
    listColumn->addWidget(listLabel);
    listColumn->addWidget(teams_);
    columns->addLayout(listColumn, 1);

    auto* editColumn = new QVBoxLayout;
    editColumn->addWidget(new QLabel(QStringLiteral("Ausgewählte Mannschaft:"), this), 0, Qt::AlignHCenter);
    chosenName_ = new QLabel(this);
    // A label otherwise guesses whether its text is rich text; a team name with tags in it is to
    // appear as written.
    chosenName_->setTextFormat(Qt::PlainText);
    chosenName_->setAlignment(Qt::AlignCenter);
    chosenName_->setMinimumWidth(200);
    setControlId(chosenName_, kChosenNameId);
    editColumn->addWidget(chosenName_);

    auto* grid = new QGridLayout;
    const QString headings[] = {QStringLiteral("Punkte"), QStringLiteral("Tore")};
    for (int pair = 0; pair < 2; ++pair) {
        auto* heading = new QLabel(headings[pair], this);
        grid->addWidget(heading, pair, 0);
        for (int side = 0; side < 2; ++side) {
            auto* edit = new QLineEdit(this);
            // Field number 2 * pair + side: the left goals field is pair 1, side 0, so edits_[2]
            // with control 13.
            setControlId(edit, kFirstEditId + 2 * pair + side);
            LimitTyping(edit, kTypedChars);
            edit->setFixedWidth(60);
            // Pushes the left number against the colon, so the two read as one score.
            if (side == 0) edit->setAlignment(Qt::AlignRight);
            edits_.append(edit);
        }
        heading->setBuddy(edits_[2 * pair]);
        grid->addWidget(edits_[2 * pair], pair, 1);
        grid->addWidget(new QLabel(QStringLiteral(":"), this), pair, 2);
        grid->addWidget(edits_[2 * pair + 1], pair, 3);
    }
    editColumn->addLayout(grid);
    editColumn->addStretch(1);
    columns->addLayout(editColumn);
    top->addLayout(columns);
    top->addLayout(makeButtonRow());

    if (doc_.isOpen())
        for (const TeamEntry& team : doc_.season->teams) teams_->addItem(qs(team.name));
    // No team is preselected, and as the signal is connected only afterwards, chosen_ and the
    // fields stay empty until the user picks one.
    teams_->setCurrentRow(-1);
    connect(teams_, &QListWidget::itemSelectionChanged, this, &TableManipulationDialog::teamChosen);
    teams_->setFocus();
}

void TableManipulationDialog::teamChosen() {
    const QList<QListWidgetItem*> selected = teams_->selectedItems();
    // Losing the selection keeps the last chosen team and its typed values.
    if (selected.isEmpty() || !doc_.isOpen()) return;
    chosen_ = selected.front()->text();
    chosenName_->setText(chosen_);
    const TeamEntry* team = TeamByName(doc_.season->teams, ss(chosen_));
    // If no team has this name, the four fields keep what they held.
    if (team == nullptr) return;
    const int values[] = {team->plusPoints, team->minusPoints, team->goalsScored, team->goalsConceded};
    for (int k = 0; k < 4; ++k) ShowLimited(edits_[k], QString::number(values[k]), kTypedChars);
}

void TableManipulationDialog::confirm() {
    // The texts go on just as typed, without being turned into numbers here.
    const ManipulateInput input{ss(chosen_), ss(edits_[0]->text()), ss(edits_[1]->text()),
                                ss(edits_[2]->text()), ss(edits_[3]->text())};
    // Lets ManipulateTable put its yes/no question through this dialog without knowing about
    // windows.
    const Ask ask = [this](const Notice& question) { return askYesNo(question); };
    const Outcome outcome = ManipulateTable(doc_, input, ask, services_.today());
    // Checked before ok(), so that answering "Nein" does not bring up a refusal notice as well.
    if (WasDeclined(outcome)) return;  // "Nein": stay with what was typed
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        return;
    }
    accept();
}

}  // namespace rzk
