// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/teams/SubstitutesDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/teams/LineUp.h"
#include "gui/teams/PairingHeader.h"
#include "gui/teams/PlayerSlots.h"
#include "core/data/Lookups.h"

namespace rzk {

namespace {
// Enters the substitutes of both teams of a pairing through two PlayerSlots, the home team in grid
// columns 0 and 1 and the guest team in 2 and 3. The constructor builds both and shows the stored
// bench if the pairing is found. confirm() reads both sides and passes them to StoreSubstitutes();
// a refusal keeps the dialog open, otherwise it shows the notes and closes.
constexpr int kHomeList = 11, kHomeEdit = 21, kGuestList = 31, kGuestEdit = 41;
}  // namespace

SubstitutesDialog::SubstitutesDialog(Document& doc, Services& services, const PairingRef& pairing,
                                     QWidget* parent)
    : RzkDialog(services, QStringLiteral("Auswechselspieler festlegen"), cmd::SubstitutesHelp, parent),
      doc_(doc),
      pairing_(pairing) {
    auto* top = new QVBoxLayout(this);
    AddPairingHeader(this, top, doc_, pairing_, 8, 9, 10);

    const PairingTeams teams = TeamsOf(doc_, pairing_);
    // Static because PlayerSlots keeps a reference to its squad, which must stay valid after the
    // constructor returns even when no season is open.
    static const LeagueTable kNone;
    const LeagueTable& table = doc_.isOpen() ? *doc_.season : kNone;
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Auswechselspieler Heimteam"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Nr."), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Auswechselspieler Gastteam"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Nr."), this), 0, 3);
    home_ = std::make_unique<PlayerSlots>(this, grid, 0, 1, kRecordBenchSlots, kHomeList, kHomeEdit,
                                          SquadOfTeam(table, teams.home));
    guest_ = std::make_unique<PlayerSlots>(this, grid, 2, 1, kRecordBenchSlots, kGuestList, kGuestEdit,
                                           SquadOfTeam(table, teams.guest));
    top->addLayout(grid);
    top->addLayout(makeButtonRow());

    // Without a pairing show() is not called, so the slots stay empty and picks are not followed.
    if (const MatchEntry* m = doc_.isOpen() ? PairingOf(*doc_.season, pairing_) : nullptr) {
        // Nothing here is written before "&Ok", so the numbers read at set-up stay valid.
        const auto shirtOf = [](const std::array<std::int16_t, kBenchSlots>& shirts) {
            // The lambda holds its own copy of the numbers, so PlayerSlots can call it later
            // without reaching into the match entry.
            return [shirts](int slot) { return static_cast<int>(shirts[static_cast<std::size_t>(slot)]); };
        };
        home_->show(StoredSlots(SquadOfTeam(table, teams.home), m->homeSide.bench, m->homeSide.benchShirts),
                    shirtOf(m->homeSide.benchShirts));
        guest_->show(
            StoredSlots(SquadOfTeam(table, teams.guest), m->guestSide.bench, m->guestSide.benchShirts),
            shirtOf(m->guestSide.benchShirts));
    }
    home_->list(0)->setFocus();
}

// Defined here, where PlayerSlots is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
SubstitutesDialog::~SubstitutesDialog() = default;

void SubstitutesDialog::confirm() {
    SubstitutesInput input;
    input.pairing = pairing_;
    // AsArray() fits the entries to the array size: missing ones stay default-constructed, surplus
    // ones are dropped.
    input.home = AsArray<kBenchSlots>(home_->read());
    input.guest = AsArray<kBenchSlots>(guest_->read());
    const Outcome outcome = StoreSubstitutes(doc_, input, services_.today());
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        // A refusal may come without a position, and then the focus is not moved.
        if (outcome.at) FocusField(*home_, *guest_, *outcome.at);
        return;
    }
    showNotes(outcome);
    accept();
}

}  // namespace rzk
