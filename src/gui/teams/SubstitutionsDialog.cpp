// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/teams/SubstitutionsDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "core/data/Lookups.h"
#include "gui/widgets/EntryField.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {
// Lets the user choose who goes off and who comes on in each substitution of both teams of a
// pairing. The constructor loads shown_, home first and guest second, before makeSide() builds the
// groups, because fillList() and showNumber() draw on the players offered there. The lists and
// number fields are not kept as members but found again by ids computed from side, substitution
// and direction. Each change in a list updates the number beside it, and confirm() collects the
// chosen names and hands them to EnterSubstitutions().
constexpr int kDayId = 8;
constexpr int kHomeNameId = 9;
constexpr int kGuestNameId = 10;
// Per side (home base 10, guest base 20) and substitution s = 1, 2:
// base + s player off, base + 4 + s player on; the number edit is list + 2.
constexpr std::array<int, 2> kSideBase{10, 20};
constexpr int kOnOffset = 4;
// Matches the two substitutions per side: the numbers follow directly after the lists. A third
// substitution would need new offsets, since its list for the player going off would take id 13,
// the number field of the first.
constexpr int kNumberOffset = 2;

// The home side's lists are 11 and 12 for going off and 15 and 16 for coming on, with numbers at
// 13, 14, 17 and 18. The guest side has the same layout from 21 to 28.
int OffListId(int side, int s) { return kSideBase[static_cast<std::size_t>(side)] + s; }
int OnListId(int side, int s) { return OffListId(side, s) + kOnOffset; }

}  // namespace

SubstitutionsDialog::SubstitutionsDialog(Document& doc, Services& services, const PairingRef& pairing,
                                         QWidget* parent)
    : RzkDialog(services, QStringLiteral("Auswechslungen eingeben"), cmd::Substitution, parent),
      doc_(doc),
      pairing_(pairing) {
    QString home, guest;
    if (doc_.isOpen()) {
        // If the pairing is not found, the names stay empty and shown_ keeps its default values,
        // but all controls are still built.
        if (const MatchEntry* entry = PairingOf(*doc_.season, pairing_)) {
            home = qs(TeamNameById(doc_.season->teams, entry->homeTeam));
            guest = qs(TeamNameById(doc_.season->teams, entry->guestTeam));
            shown_[0] = ShownSubstitutions(*doc_.season, *entry, true);
            shown_[1] = ShownSubstitutions(*doc_.season, *entry, false);
        }
    }

    auto* top = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("Spieltag: "), this), 0, 0);
    head->addWidget(MakeStaticText(this, kDayId, QString::number(pairing_.day), Qt::AlignHCenter), 0, 1, 1,
                    3);
    head->addWidget(new QLabel(QStringLiteral("Begegnung:"), this), 1, 0);
    head->addWidget(MakeStaticText(this, kHomeNameId, home, Qt::AlignHCenter), 1, 1);
    head->addWidget(new QLabel(QStringLiteral(":"), this), 1, 2);
    head->addWidget(MakeStaticText(this, kGuestNameId, guest, Qt::AlignHCenter), 1, 3);
    head->setColumnStretch(1, 1);
    head->setColumnStretch(3, 1);
    top->addLayout(head);

    // Created side by side, row by row, so that Tab walks each substitution
    // from the player going off to the player coming on.
    const std::array<QString, 2> titles{QStringLiteral("Spielerwechsel der Heimmannschaft"),
                                        QStringLiteral("Spielerwechsel der Gastmannschaft")};
    for (int side = 0; side < 2; ++side) {
        auto* group = new QGroupBox(titles[static_cast<std::size_t>(side)], this);
        makeSide(side, group);
        top->addWidget(group);
    }
    top->addLayout(makeButtonRow());
    control<QComboBox>(OffListId(0, 1))->setFocus();
}

void SubstitutionsDialog::makeSide(int side, QWidget* group) {
    const SubstitutionsShown& shown = shown_[static_cast<std::size_t>(side)];
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Ausgewechselt"), group), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Nr."), group), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Eingewechselt"), group), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Nr."), group), 0, 4);
    for (int s = 1; s <= kRecordSubstitutions; ++s) {
        // s counts from 1, as the ids and grid rows do; the stored substitutions count from 0.
        const SubstitutionNames& stored = shown.chosen[static_cast<std::size_t>(s - 1)];
        int column = 0;
        // The first pass fills columns 0 and 1 for the player going off, the second columns 3 and
        // 4 for the player coming on; column 2 holds the arrow.
        for (int listId : {OffListId(side, s), OnListId(side, s)}) {
            auto* list = new QComboBox(group);
            setControlId(list, listId);
            list->setMinimumContentsLength(20);
            auto* number = new QLineEdit(group);
            setControlId(number, listId + kNumberOffset);
            number->setEnabled(false);
            number->setFixedWidth(40);
            number->setAlignment(Qt::AlignRight);
            const bool off = listId == OffListId(side, s);
            fillList(list, off ? shown.off : shown.on, off ? stored.off : stored.on);
            // Called by hand because the list is connected only afterwards, so the selection made
            // by fillList() sends nothing here. The number field must already have its id, as
            // showNumber() looks it up by that.
            showNumber(listId);
            connect(list, &QComboBox::currentIndexChanged, this, [this, listId] { showNumber(listId); });
            grid->addWidget(list, s, column);
            grid->addWidget(number, s, column + 1);
            if (off) grid->addWidget(new QLabel(QStringLiteral("<--->"), group), s, 2);
            column = 3;
        }
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 1);
}

// Sorted by name with the empty item first; each item keeps its place in the
// offered list, which gives the number of exactly that slot.
void SubstitutionsDialog::fillList(QComboBox* list, const std::vector<OfferedPlayer>& offered,
                                   const std::string& chosen) {
    // Indices are sorted instead of the players, so each item can carry its original place.
    // Offered "Weber", "Adam" gives the order 1, 0: "Adam" is listed first with data 1, "Weber"
    // after it with data 0.
    std::vector<int> order(offered.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Stable, so names that differ only in case, or not at all, keep their offered order.
    std::stable_sort(order.begin(), order.end(), [&offered](int a, int b) {
        return qs(offered[static_cast<std::size_t>(a)].name)
                   .compare(qs(offered[static_cast<std::size_t>(b)].name), Qt::CaseInsensitive) < 0;
    });
    // The -1 marks "nobody"; showNumber() turns it into an empty number.
    list->addItem(QString(), -1);
    for (int i : order) list->addItem(qs(offered[static_cast<std::size_t>(i)].name), i);
    // Exactly the stored name, and the last of equal names, as the store takes it.
    int selected = 0;
    // The search starts after the empty item and runs to the end without stopping, so a later
    // match replaces an earlier one. Without a match, or with no stored name, item 0 stays
    // selected.
    for (int k = 1; k < list->count(); ++k)
        if (!chosen.empty() && ss(list->itemText(k)) == chosen) selected = k;
    list->setCurrentIndex(selected);
}

void SubstitutionsDialog::showNumber(int listId) {
    auto* list = control<QComboBox>(listId);
    auto* number = control<QLineEdit>(listId + kNumberOffset);
    if (!list || !number) return;
    // Recovers side and direction from the id. List 16 is not above 20, so it is the home side,
    // and 16 - 10 = 6 is above 4, so it is a player coming on; list 21 is the guest side with 1, a
    // player going off.
    const int side = listId > kSideBase[1] ? 1 : 0;
    const bool on = listId - kSideBase[static_cast<std::size_t>(side)] > kOnOffset;
    const std::vector<OfferedPlayer>& offered =
        on ? shown_[static_cast<std::size_t>(side)].on : shown_[static_cast<std::size_t>(side)].off;
    // The item's data, not its row, is the index into offered, because the rows are sorted by
    // name.
    const int i = list->currentData().toInt();
    const std::int16_t shirt =
        i < 0 || i >= static_cast<int>(offered.size()) ? -1 : offered[static_cast<std::size_t>(i)].shirt;
    // -1 stands for no number, whether nobody is chosen or the player has none, and shows as an
    // empty field.
    number->setText(shirt == -1 ? QString() : QString::number(shirt));
}

SideSubstitutions SubstitutionsDialog::chosen(int side) const {
    SideSubstitutions names;
    for (int s = 1; s <= kRecordSubstitutions; ++s) {
        // The empty item gives an empty name. Only the text is passed on, so items with equal
        // names come out alike.
        names[static_cast<std::size_t>(s - 1)] = {ss(control<QComboBox>(OffListId(side, s))->currentText()),
                                                  ss(control<QComboBox>(OnListId(side, s))->currentText())};
    }
    return names;
}

void SubstitutionsDialog::confirm() {
    const Outcome outcome = EnterSubstitutions(doc_, {pairing_, chosen(0), chosen(1)}, services_.today());
    // A refusal leaves the dialog open with the choices as they were.
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        return;
    }
    accept();
}

}  // namespace rzk
