// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starts a new season: the table name, how it is ranked, and from there the
// team entry.
// OK creates the season; Cancel leaves no season at all.

#include <QPushButton>
#include <string>
#include <vector>

#include "gui/season/RulesChoice.h"
#include "gui/widgets/RzkDialog.h"

class QLineEdit;

namespace rzk {

class NewTableDialog : public RzkDialog {
    Q_OBJECT
public:
    NewTableDialog(Document& doc, Services& services, QWidget* parent);

public slots:
    void reject() override;

protected:
    void confirm() override;

private:
    void enterTeams();

    Document& doc_;
    QLineEdit* name_ = nullptr;
    QPushButton* teamsButton_ = nullptr;
    RulesChoice rules_;
    bool teamEntryRun_ = false;
    std::vector<std::string> teams_;  // confirmed names; none after a cancelled team entry
};

}  // namespace rzk
