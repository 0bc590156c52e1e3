// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding an entry of a list by typing the start of its name: letters typed
// within the type-ahead time search the whole list from the top, whatever
// their case. Shift, Ctrl and the other modifier keys alone leave the search
// as it is, so capitals can be typed. When nothing matches, no entry is
// current and the status line says so, so Return cannot place the wrong one.

#include <QElapsedTimer>
#include <QString>

class QKeyEvent;
class QLabel;
class QListWidget;

namespace rzk {

class TypeAhead {
public:
    TypeAhead(QListWidget* list, QLabel* status);

    // True when the key belonged to the search and was taken.
    bool key(const QKeyEvent* key);
    void reset();
    // Return pressed: the next letters start a new search; a "nothing
    // matches" stays shown until then.
    void startOver() { typed_.clear(); }
    bool noMatch() const { return noMatch_; }

private:
    void search();

    QListWidget* list_;
    QLabel* status_;
    QString typed_;
    QElapsedTimer time_;
    bool noMatch_ = false;
};

}  // namespace rzk
