// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/UndoHistory.h"

#include <QUndoCommand>

#include "gui/widgets/QtText.h"

namespace rzk {

// One confirmed change: the season before and after it.
class SeasonStep : public QUndoCommand {
public:
    SeasonStep(UndoHistory& history, SeasonSnapshot before, SeasonSnapshot after, const QString& name)
        : QUndoCommand(name), history_(history), before_(std::move(before)), after_(std::move(after)) {}

    void undo() override { history_.show(before_); }
    void redo() override {
        // QUndoStack::push() calls redo() at once. That first call must skip show(), which would
        // restore the season and emit restored() in the middle of an edit.
        if (pushed_) history_.show(after_);
        pushed_ = true;  // on push the change is already in the season
    }

private:
    UndoHistory& history_;
    SeasonSnapshot before_;
    SeasonSnapshot after_;
    bool pushed_ = false;
};

UndoHistory::UndoHistory(Document& doc, QObject* parent) : QObject(parent), doc_(doc) {
    // Qt accepts an undo limit only while the stack is empty, so it is set before anything can be
    // pushed.
    stack_.setUndoLimit(kUndoSteps);
    doc_.listener.set(this);
    connect(&stack_, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (doc_.isOpen()) doc_.modified = !clean;
    });
}

UndoHistory::~UndoHistory() { doc_.listener.set(nullptr); }

void UndoHistory::start(bool saved) {
    stack_.clear();
    if (saved) {
        stack_.setClean();
    } else {
        // Leaves the stack without a clean state, so undoing every step of an unsaved season
        // doesn't make it count as saved.
        stack_.resetClean();
    }
    current_.reset();
    if (!doc_.isOpen()) return;
    current_ = SeasonSnapshot::Take(doc_);
    // Set directly, as cleanChanged comes only when the clean state flips.
    doc_.modified = !saved;
}

void UndoHistory::markSaved() { stack_.setClean(); }

void UndoHistory::changeConfirmed(std::string_view what) {
    push(what.empty() ? fallback_ : qs(std::string(what)));
}

void UndoHistory::recordUnconfirmed() {
    if (!doc_.isOpen() || !current_) return;
    const SeasonSnapshot now = SeasonSnapshot::Take(doc_, &*current_);
    if (!now.sameAs(*current_)) push(fallback_);
}

void UndoHistory::push(const QString& name) {
    if (!doc_.isOpen()) return;
    if (!current_) {  // the season came into being with this change
        // With no earlier state to go back to, this only sets the starting point and no step is
        // made.
        current_ = SeasonSnapshot::Take(doc_);
        return;
    }
    SeasonSnapshot after = SeasonSnapshot::Take(doc_, &*current_);
    if (after.sameRecordsAs(*current_) && after.menu() == current_->menu()) {
        // Confirmed without changing anything: no step, and the date and the
        // modified flag stay as they were.
        doc_.season->header.changed = current_->changedStamp();
        doc_.modified = !stack_.isClean();
        return;
    }
    SeasonSnapshot before = *current_;
    // Copied before the next line moves `after` into the step.
    current_ = after;
    stack_.push(new SeasonStep(*this, std::move(before), std::move(after), name));
}

void UndoHistory::show(const SeasonSnapshot& state) {
    state.restoreInto(doc_);
    // The next push() compares with and starts from current_, so it must follow undo and redo too.
    // The signal comes last, when document and history agree.
    current_ = state;
    emit restored();
}

}  // namespace rzk
