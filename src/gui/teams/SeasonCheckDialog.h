// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Saison prüfen": every finding of the season check, one a row; "Beheben..."
// (or Enter, or a double click) opens the dialog that mends the chosen one,
// and the list is checked again when it closes.

#include <functional>
#include <vector>

#include "core/teams/SeasonCheck.h"
#include "gui/widgets/RzkDialog.h"

class QLabel;
class QListWidget;

namespace rzk {

class SeasonCheckDialog : public RzkDialog {
    Q_OBJECT
public:
    // Opens the dialog that mends a finding over `parent`; true when it was confirmed.
    using Mend = std::function<bool(const Finding& finding, QWidget* parent)>;

    SeasonCheckDialog(Document& doc, Services& services, Mend mend, QWidget* parent = nullptr);

    // Whether a mending dialog was confirmed, so the season may have changed.
    bool changed() const { return changed_; }

private:
    void refresh();
    void mendChosen();

    Document& doc_;
    Mend mend_;
    std::vector<Finding> findings_;
    QListWidget* list_ = nullptr;
    QLabel* summary_ = nullptr;
    bool changed_ = false;
};

}  // namespace rzk
