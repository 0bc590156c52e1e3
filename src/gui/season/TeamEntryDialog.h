// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Team names of a new table, ten per page, up to 40. The result is the list
// of names; creating the table is left to the caller.

#include <QList>
#include <QPushButton>
#include <QStringList>

#include "gui/widgets/RzkDialog.h"

class QLabel;
class QLineEdit;

namespace rzk {

class TeamEntryDialog : public RzkDialog {
    Q_OBJECT
public:
    static constexpr int kFieldsPerPage = 10;

    TeamEntryDialog(const QString& tableName, Services& services, QWidget* parent);

    // The confirmed names in entry order; valid after the dialog was accepted.
    QStringList names() const { return names_; }

protected:
    void confirm() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPageNumbers();
    void fieldChanged();
    void fieldLeft(int index);
    void nextPage();
    int emptyFields() const;
    int teamCount() const;  // names on earlier pages and on this one

    QList<QLineEdit*> edits_;
    QList<QLabel*> labels_;
    QPushButton* next_ = nullptr;
    QPushButton* ok_ = nullptr;

    int pageBase_ = 1;
    QStringList pending_;  // names of the earlier pages, in order
    bool checkDone_ = false;
    bool warningsOff_ = false;
    bool lastPage_ = false;
    QStringList names_;
};

}  // namespace rzk
