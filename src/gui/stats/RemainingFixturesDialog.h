// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two teams side by side: their points and goals and the games each still
// has to play. Read-only.

#include "gui/widgets/RzkDialog.h"

namespace rzk {

class RemainingFixturesDialog : public RzkDialog {
    Q_OBJECT
public:
    RemainingFixturesDialog(Document& doc, Services& services, QWidget* parent = nullptr);

private:
    // Both halves: `list` is 11 or 17; its figures and games follow at +1..+5.
    void teamChosen(int list);

    Document& doc_;
};

}  // namespace rzk
