// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/NewSeasonDialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <algorithm>

#include "gui/widgets/NameValidator.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {
// Collects the name, the leaving teams and the joining teams for a season that follows the open
// one. The constructor prefills name and check marks from the old season, input() turns the
// controls into a NewSeasonInput, and confirm() has that input checked before it closes the
// dialog. The controls are the only store of the choices, so input() gives the same answer to
// confirm() and to a caller after acceptance.
constexpr int kNameId = 9;
constexpr int kTeamsId = 10;
constexpr int kJoiningId = 11;
}  // namespace

NewSeasonDialog::NewSeasonDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Neue Saison"), cmd::NewSeason, parent), doc_(doc) {
    auto* top = new QVBoxLayout(this);
    // Null when no season is open; the name and the team list then start empty.
    const LeagueTable* old = doc_.isOpen() ? &*doc_.season : nullptr;

    auto* nameLabel = new QLabel(QStringLiteral("&Tabellenname:"), this);
    name_ = new QLineEdit(this);
    setControlId(name_, kNameId);
    ApplyNameRules(name_);
    name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 32);
    if (old) name_->setText(qs(NextSeasonName(old->header.tableName)));
    nameLabel->setBuddy(name_);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(name_, 1);
    top->addLayout(nameRow);

    auto* teamsLabel = new QLabel(
        QStringLiteral(
            "&Mannschaften der Abschlusstabelle (angekreuzt: verlässt die Liga, Leertaste wechselt):"),
        this);
    teams_ = new QListWidget(this);
    setControlId(teams_, kTeamsId);
    teamsLabel->setBuddy(teams_);
    if (old) {
        const std::vector<std::string> leaving = LeavingByZones(*old);
        for (const TeamEntry& team : old->teams) {
            auto* item =
                new QListWidgetItem(QStringLiteral("%1. %2").arg(team.place).arg(qs(team.name)), teams_);
            // The visible text carries the place, as in "3. Name", so the bare name is kept apart
            // for input() to read.
            item->setData(Qt::UserRole, qs(team.name));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            const bool leaves = std::find(leaving.begin(), leaving.end(), team.name) != leaving.end();
            item->setCheckState(leaves ? Qt::Checked : Qt::Unchecked);
        }
        if (teams_->count() > 0) teams_->setCurrentRow(0);
    }
    top->addWidget(teamsLabel);
    top->addWidget(teams_, 1);

    auto* joiningLabel = new QLabel(QStringLiteral("&Neue Mannschaften (eine je Zeile):"), this);
    joining_ = new QPlainTextEdit(this);
    setControlId(joining_, kJoiningId);
    // Tab would otherwise type a tab character into the text and keep the keyboard user in this
    // field.
    joining_->setTabChangesFocus(true);
    joining_->setFixedHeight(joining_->fontMetrics().lineSpacing() * 6);
    joiningLabel->setBuddy(joining_);
    top->addWidget(joiningLabel);
    top->addWidget(joining_);

    top->addLayout(makeButtonRow());
    name_->setFocus();
    // With the proposal selected, the first key typed replaces it.
    name_->selectAll();
}

NewSeasonInput NewSeasonDialog::input() const {
    NewSeasonInput input;
    input.name = ss(name_->text());
    for (int i = 0; i < teams_->count(); ++i) {
        const QListWidgetItem* item = teams_->item(i);
        if (item->checkState() == Qt::Checked)
            input.leaving.push_back(ss(item->data(Qt::UserRole).toString()));
    }
    // Blank lines are dropped and the ends trimmed: " A ", an empty line and "B" give A and B.
    // Order and repeated names are passed on as typed.
    for (const QString& line : joining_->toPlainText().split(QLatin1Char('\n'))) {
        const QString name = line.trimmed();
        if (!name.isEmpty()) input.joining.push_back(ss(name));
    }
    return input;
}

void NewSeasonDialog::confirm() {
    // A refusal leaves the dialog open with its entries kept, so they can be corrected.
    const Outcome outcome = CheckNewSeason(doc_, input());
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        return;
    }
    accept();
}

}  // namespace rzk
