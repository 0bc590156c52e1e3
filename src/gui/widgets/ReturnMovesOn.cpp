// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/ReturnMovesOn.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace rzk {

namespace {

// Turns a plain Return or Enter press in a watched field into a Tab press sent to that field, and
// swallows the original so the dialog never sees it.
class ReturnFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // The widget passes Tab on to its window's focus chain.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // This passes through the filter again, which lets it by because its key is Tab.
        QCoreApplication::sendEvent(watched, &tab);
        return true;
    }
};

}  // namespace

// As its parent, the field deletes the filter.
void AdvanceOnReturn(QWidget* field) { field->installEventFilter(new ReturnFilter(field)); }

}  // namespace rzk
