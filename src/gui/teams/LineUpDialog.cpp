// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/teams/LineUpDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/teams/LineUp.h"
#include "gui/teams/PairingHeader.h"
#include "gui/teams/PlayerSlots.h"
#include "gui/teams/SubstitutesDialog.h"
#include "core/data/Lookups.h"

namespace rzk {

namespace {
// Edits the starting players and shirt numbers of both teams in one pairing. Each team has a
// PlayerSlots object that builds its lists and number fields, shows the stored line-up and is read
// again on storing. Both "&Ok" and the substitutes button go through store(), so the substitutes
// dialog opens just when the line-up was accepted. The document is the link between the two
// dialogs: this one writes the line-up before the other starts.
constexpr int kHomeList = 11, kHomeEdit = 31, kGuestList = 51, kGuestEdit = 71;
constexpr int kSubstitutesButton = 82;
}  // namespace

LineUpDialog::LineUpDialog(Document& doc, Services& services, const PairingRef& pairing, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Mannschaftsaufstellung festlegen"), cmd::Lineup, parent),
      doc_(doc),
      pairing_(pairing) {
    auto* top = new QVBoxLayout(this);
    AddPairingHeader(this, top, doc_, pairing_, 22, 23, 24);

    const PairingTeams teams = TeamsOf(doc_, pairing_);
    static const LeagueTable kNone;
    const LeagueTable& table = doc_.isOpen() ? *doc_.season : kNone;
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Spieler des Heimteams"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Nr."), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Spieler des Gastteams"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Nr."), this), 0, 3);
    // Created column by column: Tab runs through the home team first.
    home_ = std::make_unique<PlayerSlots>(this, grid, 0, 1, kLineupSlots, kHomeList, kHomeEdit,
                                          SquadOfTeam(table, teams.home));
    // Same layout as the home side, but starting at grid column 2 and with its own id ranges, 51
    // and 71 upwards.
    guest_ = std::make_unique<PlayerSlots>(this, grid, 2, 1, kLineupSlots, kGuestList, kGuestEdit,
                                           SquadOfTeam(table, teams.guest));
    top->addLayout(grid);

    auto* substitutes = new QPushButton(QStringLiteral("Aus&wechselspieler..."), this);
    setControlId(substitutes, kSubstitutesButton);
    // Otherwise this button could become the default while focused, and Enter would open the
    // substitutes instead of confirming.
    substitutes->setAutoDefault(false);
    connect(substitutes, &QPushButton::clicked, this, &LineUpDialog::openSubstitutes);
    QBoxLayout* buttons = makeButtonRow();
    // Position 1 puts the button directly after the first item of the row.
    buttons->insertWidget(1, substitutes);
    top->addLayout(buttons);

    // With no such pairing the slots are still built, but nothing stored is shown in them.
    if (const MatchEntry* m = doc_.isOpen() ? PairingOf(*doc_.season, pairing_) : nullptr) {
        // The number a slot was stored with is read anew at each pick: after
        // "Auswechselspieler..." the slots count as stored.
        const auto shirtOf = [this](bool home) {
            return [this, home](int slot) {
                const MatchEntry* now = PairingOf(*doc_.season, pairing_);
                // -1 stands for no stored number. Both returns must be int, as the lambda's return
                // type is deduced from them; hence the cast below.
                if (!now) return -1;
                const MatchSide& side = home ? now->homeSide : now->guestSide;
                return static_cast<int>(side.shirts[static_cast<std::size_t>(slot)]);
            };
        };
        home_->show(StoredSlots(SquadOfTeam(table, teams.home), m->homeSide.lineup, m->homeSide.shirts),
                    shirtOf(true));
        guest_->show(StoredSlots(SquadOfTeam(table, teams.guest), m->guestSide.lineup, m->guestSide.shirts),
                     shirtOf(false));
    }
    home_->list(0)->setFocus();
}

// Defined here, where PlayerSlots is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
LineUpDialog::~LineUpDialog() = default;

// Reads all slots of both teams and passes them on as one input. On a refusal the notice comes
// first, then the focus moves to the field at fault if the outcome names one. Notes are shown in
// either case, and the return value tells the callers whether they may go on.
bool LineUpDialog::store() {
    LineUpInput input;
    input.pairing = pairing_;
    input.home = AsArray<kLineupSlots>(home_->read());
    input.guest = AsArray<kLineupSlots>(guest_->read());
    const Outcome outcome = StoreLineUp(doc_, input, services_.today());
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        if (outcome.at) FocusField(*home_, *guest_, *outcome.at);
    }
    showNotes(outcome);
    return outcome.ok();
}

void LineUpDialog::confirm() {
    if (store()) accept();
}

void LineUpDialog::openSubstitutes() {
    // After a refusal the user stays here with the focus on the rejected field.
    if (!store()) return;
    // The line-up stays stored whatever happens next, also on "&Abbruch" here.
    SubstitutesDialog dialog(doc_, services_, pairing_, this);
    dialog.exec();
}

}  // namespace rzk
