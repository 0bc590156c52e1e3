// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/NewTableDialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/data/Texts.h"
#include "core/season/NewTable.h"
#include "gui/season/TeamEntryDialog.h"
#include "gui/widgets/NameValidator.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {
// Gathers the name, ranking rules, match report sizes and teams of a new season and hands them to
// CreateTable when OK is pressed. enterTeams() runs the separate team entry and leaves its names
// in teams_, while teamEntryRun_ tells confirm() whether that step took place. Leaving through
// reject() discards the document's season.
constexpr int kNameId = 9;
constexpr int kTeamsId = 8;
}  // namespace

NewTableDialog::NewTableDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Neue Tabelle erstellen"), cmd::NewTable, parent), doc_(doc) {
    auto* top = new QVBoxLayout(this);

    auto* nameRow = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Tabellenname:"), this);
    name_ = new QLineEdit(this);
    setControlId(name_, kNameId);
    ApplyNameRules(name_);
    name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 32);
    label->setBuddy(name_);
    nameRow->addWidget(label);
    nameRow->addWidget(name_, 1);
    top->addLayout(nameRow);

    // Seen before the first team is entered; the original rules unless changed.
    rules_ = AddRulesChoice(this, top, Rules{}, kDefaultRounds);
    sizes_ = AddMatchReportSizes(this, top, kNewSubstitutions, kNewBenchSize);

    teamsButton_ = new QPushButton(QStringLiteral("&Mannschaften eintragen..."), this);
    setControlId(teamsButton_, kTeamsId);
    // Push buttons in a QDialog are auto-default, so without this Return in the name field could
    // open the team entry.
    teamsButton_->setAutoDefault(false);
    connect(teamsButton_, &QPushButton::clicked, this, &NewTableDialog::enterTeams);
    auto* teamsRow = new QHBoxLayout;
    teamsRow->addStretch(1);
    teamsRow->addWidget(teamsButton_);
    teamsRow->addStretch(1);
    top->addLayout(teamsRow);

    top->addLayout(makeButtonRow());
    name_->setFocus();
}

void NewTableDialog::enterTeams() {
    // Returns before the flag is set and the button disabled, so the team entry can still be
    // opened once a name is there.
    if (name_->text().isEmpty()) {
        showNotice({kHintCaption, kNoTableNameText, Icon::Exclamation});
        return;
    }
    TeamEntryDialog entry(name_->text(), services_, this);
    // Set before the outcome is known: a cancelled entry counts as run too, leaves teams_ empty
    // and keeps the hint in confirm() from appearing.
    teamEntryRun_ = true;
    teams_.clear();
    if (entry.exec() == QDialog::Accepted) {
        for (const QString& team : entry.names()) teams_.push_back(ss(team));
    }
    // Team entry runs once per new table, whatever happened in it.
    button(kOkButton)->setFocus();
    // Disabled after the focus has gone to OK; Qt would otherwise move the focus away from a
    // disabled button by its own order.
    teamsButton_->setEnabled(false);
}

void NewTableDialog::confirm() {
    if (name_->text().isEmpty()) {
        showNotice({kErrorCaption, kNoTableNameText, Icon::Exclamation});
        return;
    }
    // Only a hint: the code goes on and creates the table with an empty team list.
    if (!teamEntryRun_) {
        showNotice({kHintCaption,
                    "Sie werden nicht viel mit dem Spielrunde-Manager anfangen können, wenn Sie "
                    "keine Mannschaften eintragen!",
                    Icon::Exclamation});
    }
    NewTableInput input{ss(name_->text()), teams_};
    input.rounds = rules_.roundsChosen();
    input.substitutions = sizes_.substitutionCount();
    input.benchSize = sizes_.benchSize();
    const Outcome outcome = CreateTable(doc_, input, services_.today(), rules_.rules());
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        return;
    }
    accept();
}

// The season goes first and the modified flag with it, as nothing is left to save; by the time the
// base class closes the dialog the document is in its final state.
void NewTableDialog::reject() {
    doc_.DiscardSeason();
    doc_.modified = false;
    RzkDialog::reject();
}

}  // namespace rzk
