// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/teams/CautionsDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "core/data/Lookups.h"
#include "gui/widgets/EntryField.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {
// Lets the user tick yellow and red cards for both teams of one pairing and stores them together.
// The constructor reads the stored cautions and has makeSide build one block of columns per team,
// side 0 for home and side 1 for guest. No member points to the check boxes: marks() finds them
// again through the same id arithmetic that makeSide used, so the two must stay in step. confirm()
// hands both sides to EnterCautions and closes the dialog when the entry is accepted.
constexpr int kDayId = 8;
constexpr int kHomeNameId = 9;
constexpr int kGuestNameId = 10;
// Row labels count up from here, so slot 1 has 131 and slot 3 has 133.
constexpr int kFirstRowLabelId = 131;
// Slot i of the home team: name 10 + i, yellow 30 + i, red 50 + i; the
// guest team's controls are 60 further on.
constexpr int kNameBase = 10;
// Slots count from 1, so the first home name is 11 and does not collide with the guest team name's
// id 10. Guest slot 3 has name 73, yellow 93 and red 113.
constexpr int kYellowBase = 30;
constexpr int kRedBase = 50;
constexpr int kGuestOffset = 60;
// Column 0 holds the row numbers, so the home side fills columns 1 to 3 and the guest side 4 to 6.
constexpr int kSideColumns = 3;  // name, yellow, red

}  // namespace

CautionsDialog::CautionsDialog(Document& doc, Services& services, const PairingRef& pairing, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Verwarnungen eingeben"), cmd::Cautions, parent),
      doc_(doc),
      pairing_(pairing) {
    QString home, guest;
    CautionsShown homeShown, guestShown;
    // If the document is closed or the pairing is not found, the dialog still opens, with empty
    // team names and default-constructed cautions.
    if (doc_.isOpen()) {
        if (const MatchEntry* entry = PairingOf(*doc_.season, pairing_)) {
            home = qs(TeamNameById(doc_.season->teams, entry->homeTeam));
            guest = qs(TeamNameById(doc_.season->teams, entry->guestTeam));
            homeShown = ShownCautions(*doc_.season, *entry, true);
            guestShown = ShownCautions(*doc_.season, *entry, false);
        }
    }

    auto* top = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("Spieltag: "), this), 0, 0);
    head->addWidget(MakeStaticText(this, kDayId, QString::number(pairing_.day)), 0, 1, 1, 3);
    head->addWidget(new QLabel(QStringLiteral("Begegnung:"), this), 1, 0);
    head->addWidget(MakeStaticText(this, kHomeNameId, home, Qt::AlignHCenter), 1, 1);
    head->addWidget(new QLabel(QStringLiteral(":"), this), 1, 2);
    head->addWidget(MakeStaticText(this, kGuestNameId, guest, Qt::AlignHCenter), 1, 3);
    head->setColumnStretch(1, 1);
    head->setColumnStretch(3, 1);
    top->addLayout(head);

    auto* grid = new QGridLayout;
    for (int i = 1; i <= kRecordCautionSlots; ++i)
        grid->addWidget(
            MakeStaticText(this, kFirstRowLabelId + i - 1, QStringLiteral("%1.").arg(i), Qt::AlignRight), i,
            0);
    // The home column first, so that Tab goes down one team's boxes at a time.
    makeSide(grid, 0, homeShown);
    makeSide(grid, 1, guestShown);
    // Columns 1 and 4 hold the players' names; equal minimum widths keep the two sides alike even
    // when names are short or absent.
    grid->setColumnMinimumWidth(1, 180);
    grid->setColumnMinimumWidth(1 + kSideColumns, 180);
    top->addLayout(grid);
    top->addLayout(makeButtonRow());
    control<QCheckBox>(kYellowBase + 1)->setFocus();
}

// Row 0 takes the headings and slot i goes into grid row i, level with its number. The arrays
// count from 0, hence the separate slot index.
void CautionsDialog::makeSide(QGridLayout* grid, int side, const CautionsShown& shown) {
    const int offset = side * kGuestOffset;
    const int column = 1 + side * kSideColumns;
    grid->addWidget(new QLabel(side == 0 ? QStringLiteral("Spieler des Heimteams")
                                         : QStringLiteral("Spieler des Gastteams"),
                               this),
                    0, column);
    grid->addWidget(new QLabel(QStringLiteral("Gelb"), this), 0, column + 1);
    grid->addWidget(new QLabel(QStringLiteral("Rot"), this), 0, column + 2);
    for (int i = 1; i <= kRecordCautionSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i - 1);
        QLabel* name = MakeStaticText(this, offset + kNameBase + i, qs(shown.names[slot]));
        auto* yellow = new QCheckBox(this);
        auto* red = new QCheckBox(this);
        setControlId(yellow, offset + kYellowBase + i);
        setControlId(red, offset + kRedBase + i);
        yellow->setAccessibleName(QStringLiteral("Gelb %1").arg(i));
        red->setAccessibleName(QStringLiteral("Rot %1").arg(i));
        yellow->setChecked(shown.marks[slot].yellow);
        red->setChecked(shown.marks[slot].red);
        grid->addWidget(name, i, column);
        grid->addWidget(yellow, i, column + 1);
        grid->addWidget(red, i, column + 2);
    }
}

// Reads the boxes back, the reverse of makeSide. The braces fill yellow before red, so the order
// of the two lookups matters.
SideCautions CautionsDialog::marks(int side) const {
    SideCautions marks;
    const int offset = side * kGuestOffset;
    for (int i = 1; i <= kRecordCautionSlots; ++i)
        marks[static_cast<std::size_t>(i - 1)] = {control<QCheckBox>(offset + kYellowBase + i)->isChecked(),
                                                  control<QCheckBox>(offset + kRedBase + i)->isChecked()};
    return marks;
}

void CautionsDialog::confirm() {
    const Outcome outcome = EnterCautions(doc_, {pairing_, marks(0), marks(1)}, services_.today());
    // On a refusal the dialog stays open with its ticks untouched, so the user can correct them or
    // cancel.
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        return;
    }
    showNotes(outcome);
    accept();
}

}  // namespace rzk
