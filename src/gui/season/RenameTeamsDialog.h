// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Correcting team names after entry: every team of the season in entry order,
// its stored name beside a field holding the new one. OK renames them all as
// one change.

#include <QList>

#include "gui/widgets/RzkDialog.h"

class QLineEdit;
class QScrollArea;

namespace rzk {

class RenameTeamsDialog : public RzkDialog {
    Q_OBJECT
public:
    static constexpr int kFirstEditId = 10;  // field of the k-th team: kFirstEditId + k

    RenameTeamsDialog(Document& doc, Services& services, QWidget* parent = nullptr);

protected:
    void confirm() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Document& doc_;
    QScrollArea* scroll_ = nullptr;
    QList<QLineEdit*> edits_;
};

}  // namespace rzk
