// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/stats/RemainingFixturesDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include "core/stats/RemainingFixtures.h"
#include "gui/stats/Indicators.h"
#include "gui/widgets/QtText.h"

namespace rzk {

// Shows two teams next to each other, each half with a team list, points, goals and opponents.
// Both halves come from one loop and differ just in their base id: with list 11 the figures are 12
// to 15 and the games 16, with list 17 they are 18 to 21 and 22. Choosing a team calls teamChosen
// with that base id, which finds the half's controls by id and fills them from
// RemainingFixturesOf. The halves share no state but the document, so the same team may be chosen
// in both.
RemainingFixturesDialog::RemainingFixturesDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Restliche Begegnungen zweier Mannschaften"), cmd::RemainingFixtures,
                parent),
      doc_(doc) {
    auto* top = new QVBoxLayout(this);
    auto* halves = new QHBoxLayout;
    // Sorted once and used for both lists; with no open document the lists are simply empty.
    const std::vector<std::string> names =
        doc_.isOpen() ? SortedTeamNames(doc_.season->teams) : std::vector<std::string>{};
    for (int list : {11, 17}) {
        auto* box = new QGroupBox(
            list == 11 ? QStringLiteral("1. Mannschaft") : QStringLiteral("2. Mannschaft"), this);
        auto* grid = new QGridLayout(box);
        auto* caption = new QLabel(QStringLiteral("Ausgewählte Mannschaft"), box);
        auto* teams = new QComboBox(box);
        setControlId(teams, list);
        teams->setMinimumContentsLength(20);  // room for a name of 30 characters
        teams->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        caption->setBuddy(teams);
        for (const std::string& name : names) teams->addItem(qs(name));
        // Adding the first item makes Qt select it, so the selection is taken back here, before
        // the signal is connected further down.
        teams->setCurrentIndex(-1);  // figures and games stay empty until a team is chosen
        grid->addWidget(caption, 0, 0);
        grid->addWidget(teams, 0, 1, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Punkte"), box), 1, 0);
        grid->addWidget(new QLabel(QStringLiteral("Tore"), box), 2, 0);
        for (int line = 0; line < 2; ++line) {
            QLabel* plus = MakeFigure(box, list + 1 + 2 * line, false);
            plus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(plus, 1 + line, 1);
            grid->addWidget(new QLabel(QStringLiteral(":"), box), 1 + line, 2);
            grid->addWidget(MakeFigure(box, list + 2 + 2 * line, false), 1 + line, 3);
        }
        auto* gamesCaption = new QLabel(QStringLiteral("Gegner"), box);
        auto* games = new QListWidget(box);
        setControlId(games, list + 5);
        gamesCaption->setBuddy(games);
        grid->addWidget(gamesCaption, 3, 0, 1, 4);
        grid->addWidget(games, 4, 0, 1, 4);
        grid->setColumnStretch(3, 1);
        halves->addWidget(box);
        // The base id is captured by value because the loop variable is gone by the time the
        // signal arrives.
        connect(teams, &QComboBox::currentIndexChanged, this, [this, list] { teamChosen(list); });
    }
    top->addLayout(halves);
    top->addLayout(makeButtonRow({kOkButton, kHelpButton}));
    control<QComboBox>(11)->setFocus();
}

void RemainingFixturesDialog::teamChosen(int list) {
    auto* teams = control<QComboBox>(list);
    auto* games = control<QListWidget>(list + 5);
    // Index -1 means that no team is selected, so there is no name to look up.
    if (!doc_.isOpen() || teams->currentIndex() < 0) return;
    games->setEnabled(false);
    // addItem appends, so the previous team's games have to go first.
    games->clear();
    // The team is looked up by its displayed name, not its list index, because the list is sorted
    // and an index would say nothing about the team's place in the season.
    const TeamFixtures half = RemainingFixturesOf(*doc_.season, ss(teams->currentText()));
    control<QLabel>(list + 1)->setText(qs(half.plusPoints));
    control<QLabel>(list + 2)->setText(qs(half.minusPoints));
    control<QLabel>(list + 3)->setText(qs(half.goalsScored));
    control<QLabel>(list + 4)->setText(qs(half.goalsConceded));
    for (const std::string& game : half.games) games->addItem(qs(game));
    games->setEnabled(true);
}

}  // namespace rzk
