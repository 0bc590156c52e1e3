// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of every dialog: caption, the numbered standard buttons, the help
// button's topic, and reaching a control by its number (objectName "c<id>").

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <initializer_list>

#include "core/data/Document.h"
#include "gui/widgets/Services.h"

class QBoxLayout;
class QComboBox;

namespace rzk {

inline QString ControlName(int id) { return QStringLiteral("c%1").arg(id); }

// The control numbers of the standard buttons.
inline constexpr int kOkButton = 1, kCancelButton = 2, kHelpButton = 998;

class RzkDialog : public QDialog {
    Q_OBJECT
public:
    RzkDialog(Services& services, const QString& caption, int helpTopic, QWidget* parent);

    template <class T>
    T* control(int id) const {
        return findChild<T*>(ControlName(id));
    }
    static void setControlId(QWidget* widget, int id);

protected:
    // Buttons "&Ok" (default), "&Abbruch", "&Hilfe", as listed, in a row.
    // Ok calls confirm(); Abbruch rejects; Hilfe opens the help topic.
    QBoxLayout* makeButtonRow(std::initializer_list<int> ids = {kOkButton, kCancelButton, kHelpButton});
    QPushButton* button(int id) const { return control<QPushButton>(id); }
    // A labelled drop-down list with control number `id` in a row of its own.
    QComboBox* addComboRow(QBoxLayout* into, const QString& label, int id);

    virtual void confirm() { accept(); }
    void showNotice(const Notice& notice);
    // What a done change also did (its notes), in one message, if anything.
    void showNotes(const Outcome& outcome);
    bool askYesNo(const Notice& notice, bool defaultNo = false);

    Services& services_;

private:
    int helpTopic_;
};

}  // namespace rzk
