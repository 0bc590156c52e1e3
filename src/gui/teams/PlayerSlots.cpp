// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/teams/PlayerSlots.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>  // RzkDialog.h needs it complete
#include <algorithm>

#include "gui/widgets/QtText.h"
#include "gui/widgets/RzkDialog.h"

namespace rzk {

namespace {
// Builds pairs of a squad drop-down and a shirt number field in a dialog's grid, fills them from
// stored entries and reads them back as text. The constructor only creates the widgets; show()
// sets the stored values and then connects the lists, and from then on a pick can fill in the
// squad's number. Lists and fields are kept in step, so one slot index addresses both. The dialog
// parents the widgets; this object holds plain pointers to them and a reference to the squad,
// which must outlive it.
constexpr int kShirtChars = 2;
}

PlayerSlots::PlayerSlots(QWidget* dialog, QGridLayout* grid, int column, int firstRow, int count,
                         int firstListId, int firstEditId, const SquadList& squad)
    : squad_(squad) {
    QStringList names;
    for (const PlayerEntry& player : squad) names.append(qs(player.name));
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    for (int i = 0; i < count; ++i) {
        auto* list = new QComboBox(dialog);
        RzkDialog::setControlId(list, firstListId + i);
        list->addItems(names);  // two players of one name are listed twice
        list->setCurrentIndex(-1);
        list->setMinimumContentsLength(kNameChars / 2);
        auto* edit = new QLineEdit(dialog);
        RzkDialog::setControlId(edit, firstEditId + i);
        edit->setMaxLength(kShirtChars);
        edit->setFixedWidth(40);
        grid->addWidget(list, firstRow + i, column);
        grid->addWidget(edit, firstRow + i, column + 1);
        lists_.push_back(list);
        edits_.push_back(edit);
    }
}

PlayerSlots::~PlayerSlots() {
    // The lists outlive this object by a moment while the dialog goes.
    for (const auto& pick : picks_) QObject::disconnect(pick);
}

void PlayerSlots::show(const std::vector<PlayerSlot>& entries, StoredShirt storedShirt) {
    for (std::size_t i = 0; i < lists_.size() && i < entries.size(); ++i) {
        // findText() returns -1 for a name that is not in the list, which clears the selection.
        lists_[i]->setCurrentIndex(
            lists_[i]->findText(qs(entries[i].player), Qt::MatchExactly | Qt::MatchCaseSensitive));
        // An empty name could match a squad entry without a name, so an empty slot is cleared
        // explicitly.
        if (entries[i].player.empty()) lists_[i]->setCurrentIndex(-1);
        edits_[i]->setText(qs(entries[i].shirt));
    }
    storedShirt_ = std::move(storedShirt);
    // Connected only after the values are set, so that filling the lists does not run picked()
    // over the stored numbers.
    for (std::size_t i = 0; i < lists_.size(); ++i)
        picks_.push_back(QObject::connect(lists_[i], &QComboBox::currentIndexChanged, edits_[i],
                                          [this, i] { picked(static_cast<int>(i)); }));
}

std::vector<PlayerSlot> PlayerSlots::read() const {
    std::vector<PlayerSlot> entries;
    for (std::size_t i = 0; i < lists_.size(); ++i)
        entries.push_back({lists_[i]->currentIndex() < 0 ? std::string() : ss(lists_[i]->currentText()),
                           ss(edits_[i]->text())});
    return entries;
}

void FocusField(const PlayerSlots& home, const PlayerSlots& guest, const FieldAt& at) {
    const PlayerSlots& team = at.side == 1 ? guest : home;
    // A row outside the slots leaves the focus where it is.
    if (at.row < 0 || at.row >= team.count()) return;
    QWidget* field = at.column == 0 ? static_cast<QWidget*>(team.list(at.row)) : team.edit(at.row);
    field->setFocus(Qt::OtherFocusReason);
}

void PlayerSlots::picked(int slot) {
    QComboBox* list = lists_[static_cast<std::size_t>(slot)];
    // -1 means the slot has no stored number. With a stored 7 the field is left alone, whoever is
    // picked.
    if (list->currentIndex() < 0 || !storedShirt_ || storedShirt_(slot) != -1) return;
    edits_[static_cast<std::size_t>(slot)]->setText(qs(SquadShirtText(squad_, ss(list->currentText()))));
}

}  // namespace rzk
