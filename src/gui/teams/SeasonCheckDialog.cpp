// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/teams/SeasonCheckDialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "gui/widgets/QtText.h"

namespace rzk {

namespace {
// Runs the season check, lists the findings and hands the chosen one to the mend callback supplied
// by the caller. refresh() replaces findings_ and the list rows together and in the same order, so
// a row number is also an index into findings_. mendChosen() relies on this, notes a confirmed
// mend in changed_ and refreshes the list whether or not it was confirmed.
constexpr int kList = 10;
constexpr int kSummary = 11;
constexpr int kMendButton = 12;
}  // namespace

SeasonCheckDialog::SeasonCheckDialog(Document& doc, Services& services, Mend mend, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Saison prüfen"), cmd::SeasonCheck, parent),
      doc_(doc),
      mend_(std::move(mend)) {
    auto* top = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("&Unstimmigkeiten:"), this);
    list_ = new QListWidget(this);
    setControlId(list_, kList);
    list_->setMinimumSize(720, 300);
    caption->setBuddy(list_);
    summary_ = new QLabel(this);
    setControlId(summary_, kSummary);
    top->addWidget(caption);
    top->addWidget(list_, 1);
    top->addWidget(summary_);

    QBoxLayout* buttons = makeButtonRow({kOkButton, kHelpButton});
    auto* mendButton = new QPushButton(QStringLiteral("&Beheben..."), this);
    setControlId(mendButton, kMendButton);
    buttons->insertWidget(1, mendButton);
    top->addLayout(buttons);
    // Enter on a row mends it; "&Ok" closes by its button or Alt+O.
    button(kOkButton)->setDefault(false);
    mendButton->setAutoDefault(false);
    mendButton->setDefault(true);
    // The mend button is created after the button row, so the Tab order has to be set to put it
    // between the list and "&Ok".
    setTabOrder(list_, mendButton);
    setTabOrder(mendButton, button(kOkButton));
    connect(mendButton, &QPushButton::clicked, this, &SeasonCheckDialog::mendChosen);
    connect(list_, &QListWidget::itemDoubleClicked, this, &SeasonCheckDialog::mendChosen);

    refresh();
    list_->setFocus();
}

void SeasonCheckDialog::refresh() {
    // Read before clear(), which drops the current row.
    const int row = list_->currentRow();
    findings_ = doc_.isOpen() ? CheckSeason(*doc_.season) : std::vector<Finding>{};
    list_->clear();
    for (const Finding& finding : findings_) list_->addItem(qs(FindingText(finding)));
    // Keeps the selection near the finding just mended: with row 2 of three mended and two
    // findings left, the clamp gives row 1. On the first run the row is -1 and becomes 0.
    if (!findings_.empty()) list_->setCurrentRow(std::clamp(row, 0, static_cast<int>(findings_.size()) - 1));
    summary_->setText(findings_.empty() ? qs(kCheckCleanText)
                      : findings_.size() == 1
                          ? QStringLiteral("1 Unstimmigkeit gefunden.")
                          : QStringLiteral("%1 Unstimmigkeiten gefunden.").arg(findings_.size()));
    control<QPushButton>(kMendButton)->setEnabled(!findings_.empty());
}

void SeasonCheckDialog::mendChosen() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(findings_.size())) return;
    // The callback gets a reference into findings_, so the vector may be replaced only after it
    // has returned.
    if (mend_(findings_[static_cast<std::size_t>(row)], this)) changed_ = true;
    refresh();
}

}  // namespace rzk
