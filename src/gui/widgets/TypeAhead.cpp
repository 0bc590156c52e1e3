// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/TypeAhead.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

namespace rzk {

namespace {
// Collects typed characters into a prefix and makes the first list entry that starts with it
// current. key() decides whether a key extends, shortens or ends the search, and search() then
// updates the list and the status line together. The prefix lasts until a pause, a foreign key or
// a reset.
bool IsModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: return false;
    }
}
}  // namespace

TypeAhead::TypeAhead(QListWidget* list, QLabel* status) : list_(list), status_(status) { status_->clear(); }

void TypeAhead::reset() {
    typed_.clear();
    noMatch_ = false;
    status_->clear();
}

bool TypeAhead::key(const QKeyEvent* key) {
    if (IsModifierKey(key->key())) return false;
    const QString text = key->text();
    // The timer is read only while a prefix exists, because only then has it been started.
    if (!typed_.isEmpty() && time_.elapsed() >= QApplication::keyboardInputInterval()) reset();
    if (key->key() == Qt::Key_Backspace && !typed_.isEmpty()) {
        // Removing the last character leaves an empty prefix, which search() turns into a reset.
        typed_.chop(1);
        time_.start();
        search();
        return true;
    }
    const bool blank = key->key() == Qt::Key_Space || text == QLatin1String(" ");
    // A blank belongs to a search under way; alone it places the entry.
    if (blank && typed_.isEmpty()) return false;
    // Arrows, Return and the like end the search and are left to the caller.
    if (!blank && (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace())) {
        reset();
        return false;
    }
    typed_ += text;
    time_.start();
    search();
    return true;
}

void TypeAhead::search() {
    if (typed_.isEmpty()) {
        reset();
        return;
    }
    // List order decides between several matches: "be" takes whichever of "Berger" and "Becker"
    // stands first.
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->text().startsWith(typed_, Qt::CaseInsensitive)) {
            list_->setCurrentRow(row);
            noMatch_ = false;
            status_->setText(QStringLiteral("Gesucht: \u201E%1\u201C").arg(typed_));
            return;
        }
    noMatch_ = true;
    list_->setCurrentRow(-1);
    status_->setText(QStringLiteral("Kein Name beginnt mit \u201E%1\u201C").arg(typed_));
}

}  // namespace rzk
