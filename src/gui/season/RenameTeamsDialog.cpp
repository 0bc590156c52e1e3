// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/RenameTeamsDialog.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <algorithm>

#include "core/season/RenameTeams.h"
#include "gui/widgets/NameValidator.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/ReturnMovesOn.h"

namespace rzk {

namespace {
// Lists every team with its old name beside an edit field and sends all fields to RenameTeams in
// one call. Each field carries its team's id as a property, so confirm() needs no second lookup in
// the season. The event filter keeps the focused field in view, and after a refusal confirm()
// looks for the field that caused it.
constexpr int kShownRows = 20;  // more teams scroll
}

RenameTeamsDialog::RenameTeamsDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Mannschaften umbenennen"), cmd::RenameTeams, parent), doc_(doc) {
    auto* top = new QVBoxLayout(this);
    auto* rows = new QWidget(this);
    auto* grid = new QGridLayout(rows);
    grid->addWidget(new QLabel(QStringLiteral("Bisheriger Name"), rows), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Neuer Name"), rows), 0, 2);
    const TeamList teams = doc_.isOpen() ? doc_.season->teams : TeamList{};
    for (const TeamEntry& team : teams) {
        // The number of fields so far is the index of this one: the third team has k = 2, id 12,
        // the label "3." and grid row 3, as row 0 holds the headings.
        const int k = static_cast<int>(edits_.size());
        auto* number = new QLabel(QStringLiteral("%1.").arg(k + 1), rows);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* old = new QLabel(qs(team.name), rows);
        // A QLabel guesses its format by default; plain text shows a name with markup characters
        // as it is.
        old->setTextFormat(Qt::PlainText);
        auto* edit = new QLineEdit(rows);
        setControlId(edit, kFirstEditId + k);
        ApplyNameRules(edit);
        // setText() leaves isModified() false, so confirm() can tell fields the user edited from
        // those filled here.
        edit->setText(qs(team.name));
        edit->setProperty("teamId", static_cast<int>(team.id));
        edit->installEventFilter(this);
        AdvanceOnReturn(edit);
        grid->addWidget(number, k + 1, 0);
        grid->addWidget(old, k + 1, 1);
        grid->addWidget(edit, k + 1, 2);
        edits_.append(edit);
    }
    grid->setColumnStretch(2, 1);
    grid->setColumnMinimumWidth(2, 220);

    scroll_ = new QScrollArea(this);
    scroll_->setWidget(rows);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    // Keeps the scroll area itself out of the Tab order between the fields.
    scroll_->setFocusPolicy(Qt::NoFocus);
    const int rowHeight =
        edits_.isEmpty() ? 0 : edits_.first()->sizeHint().height() + grid->verticalSpacing();
    // The extra row is the heading: 18 teams ask for 19 rows, 24 teams for 21, and the remaining
    // teams scroll.
    scroll_->setMinimumHeight(std::min(static_cast<int>(edits_.size()) + 1, kShownRows + 1) * rowHeight +
                              2 * grid->contentsMargins().top());
    scroll_->setMinimumWidth(rows->sizeHint().width() + 24);
    top->addWidget(scroll_, 1);
    top->addLayout(makeButtonRow());
    if (!edits_.isEmpty()) edits_.first()->setFocus();
}

// Only watches: each event still goes on to the base class, so the field gets its focus as usual.
bool RenameTeamsDialog::eventFilter(QObject* watched, QEvent* event) {
    // Return moves on by the dialog's focus chain, which the scroll area does not follow.
    if (event->type() == QEvent::FocusIn)
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) scroll_->ensureWidgetVisible(edit);
    return RzkDialog::eventFilter(watched, event);
}

void RenameTeamsDialog::confirm() {
    RenameTeamsInput input;
    // Unchanged names are sent as well, so the list covers all teams.
    for (const QLineEdit* edit : edits_)
        input.names.emplace_back(edit->property("teamId").toInt(), ss(edit->text()));
    const Outcome outcome = RenameTeams(doc_, input, services_.today());
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        // Back to the changed name the refusal quotes.
        const QString refusal = qs(outcome.refusal->text);
        for (QLineEdit* edit : edits_) {
            // The quotation marks belong to the search, or "SV" would also be found inside „SV
            // Nord“. Unedited fields are skipped because, when a new name equals another team's,
            // that team's untouched field holds the quoted text too. If no field fits, the focus
            // stays where it is.
            if (!edit->isModified() ||
                !refusal.contains(QStringLiteral("\u201E") + edit->text() + QStringLiteral("\u201C")))
                continue;
            edit->setFocus();
            edit->selectAll();
            break;
        }
        return;
    }
    accept();
}

}  // namespace rzk
