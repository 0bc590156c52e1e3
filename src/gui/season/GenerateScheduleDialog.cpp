// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/GenerateScheduleDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "core/data/Texts.h"
#include "core/season/GenerateSchedule.h"
#include "core/season/ManipulateTable.h"
#include "core/data/NumberText.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {
// Arranges the teams in the order the schedule is built from, by hand or by a shuffle with a start
// value, and passes the choice to GenerateSchedule. The hand-made order lives in order_ and the
// list is only a view of it, rebuilt by showOrder after each move, shuffle toggle or edit of the
// start value. A shuffle is thus a preview that leaves order_ alone, and switching it off brings
// the arranged order back.
constexpr int kOrderId = 9;
constexpr int kUpId = 11;
constexpr int kDownId = 12;
constexpr int kShuffleId = 13;
constexpr int kSeedId = 14;
constexpr int kMirrorId = 15;
}  // namespace

GenerateScheduleDialog::GenerateScheduleDialog(Document& doc, Services& services, QWidget* parent,
                                               unsigned seed)
    : RzkDialog(services, QStringLiteral("Spielplan erstellen"), cmd::GenerateSchedule, parent), doc_(doc) {
    if (doc_.isOpen())
        for (const TeamEntry& team : doc_.season->teams) order_.push_back(team.name);

    auto* top = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("&Reihenfolge der Mannschaften:"), this);
    top->addWidget(heading);
    auto* middle = new QHBoxLayout;
    list_ = new QListWidget(this);
    setControlId(list_, kOrderId);
    heading->setBuddy(list_);
    middle->addWidget(list_);
    auto* moves = new QVBoxLayout;
    auto* up = new QPushButton(QStringLiteral("Nach o&ben"), this);
    auto* down = new QPushButton(QStringLiteral("Nach u&nten"), this);
    setControlId(up, kUpId);
    setControlId(down, kDownId);
    // Without this, a focused move button would become the dialog's default and Return would press
    // it.
    for (QPushButton* b : {up, down}) {
        b->setAutoDefault(false);
        moves->addWidget(b);
    }
    moves->addStretch(1);
    middle->addLayout(moves);
    top->addLayout(middle);

    auto* seedRow = new QHBoxLayout;
    shuffle_ = new QCheckBox(QStringLiteral("&Mischen mit Startwert:"), this);
    setControlId(shuffle_, kShuffleId);
    seed_ = new QLineEdit(QString::number(seed), this);
    setControlId(seed_, kSeedId);
    // Ten digits are enough for the largest 32-bit unsigned number, 4294967295.
    seed_->setMaxLength(10);
    seed_->setEnabled(false);
    seedRow->addWidget(shuffle_);
    seedRow->addWidget(seed_);
    seedRow->addStretch(1);
    top->addLayout(seedRow);

    mirror_ = new QCheckBox(QStringLiteral("Rückrunde &gespiegelt"), this);
    setControlId(mirror_, kMirrorId);
    mirror_->setChecked(true);
    top->addWidget(mirror_);
    top->addLayout(makeButtonRow());

    connect(up, &QPushButton::clicked, this, [this] { move(-1); });
    connect(down, &QPushButton::clicked, this, [this] { move(+1); });
    connect(shuffle_, &QCheckBox::toggled, this, [this, up, down](bool on) {
        seed_->setEnabled(on);
        up->setEnabled(!on);  // a shuffled order is not arranged by hand
        down->setEnabled(!on);
        showOrder();
    });
    connect(seed_, &QLineEdit::textChanged, this, [this] { showOrder(); });
    setTabOrder(list_, up);
    setTabOrder(up, down);
    setTabOrder(down, shuffle_);
    setTabOrder(shuffle_, seed_);
    setTabOrder(seed_, mirror_);
    setTabOrder(mirror_, button(kOkButton));
    // The list has to be filled before a row can be made current.
    showOrder();
    list_->setCurrentRow(0);
    list_->setFocus();
}

void GenerateScheduleDialog::showOrder() {
    std::vector<std::string> shown = order_;
    if (shuffle_->isChecked()) {
        // An unreadable start value shows the order unshuffled until OK names the problem.
        if (auto seed = ReadUnsigned(ss(seed_->text())))
            shown = ShuffledOrder(shown, static_cast<std::uint64_t>(*seed));
    }
    // Read before clear(), which resets the current row to -1. The row number is kept, not the
    // team, and an empty list ends with -1, meaning no row.
    const int current = list_->currentRow();
    list_->clear();
    for (const std::string& name : shown) list_->addItem(qs(name));
    list_->setCurrentRow(std::min(current, list_->count() - 1));
}

// Uses the list row as an index into order_, which fits only while the list is unshuffled; the
// move buttons are disabled during a shuffle for that reason. With three teams, row 0 up gives
// target -1 and row 2 down gives 3, and both are ignored.
void GenerateScheduleDialog::move(int step) {
    const int row = list_->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= static_cast<int>(order_.size())) return;
    std::swap(order_[static_cast<std::size_t>(row)], order_[static_cast<std::size_t>(target)]);
    showOrder();
    // showOrder kept the old row number, so the cursor is moved after the team; repeated clicks
    // then carry the same team further.
    list_->setCurrentRow(target);
    list_->setFocus();  // the arrows pick the next team to move right away
}

void GenerateScheduleDialog::confirm() {
    GenerateScheduleInput input;
    // The unshuffled order goes out, with the start value beside it when shuffling is on. Passing
    // the shown order as well as the seed would mix two different requests.
    input.order = order_;
    input.mirror = mirror_->isChecked();
    if (shuffle_->isChecked()) {
        // Read just as in showOrder, so a value that shuffled the preview is accepted here too.
        const auto seed = ReadUnsigned(ss(seed_->text()));
        if (!seed) {
            showNotice(Notice{kHintCaption, kCheckSeedText, Icon::Exclamation});
            seed_->setFocus();
            return;
        }
        input.seed = static_cast<std::uint64_t>(*seed);
    }
    const Ask ask = [this](const Notice& question) { return askYesNo(question); };
    const Outcome outcome = GenerateSchedule(doc_, input, ask, services_.today());
    // Tested before ok(), so a declined question closes nothing and shows no notice, and refusal
    // is read only for the other failures.
    if (WasDeclined(outcome)) return;
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        return;
    }
    accept();
}

}  // namespace rzk
