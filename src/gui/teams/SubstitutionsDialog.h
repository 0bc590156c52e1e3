// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two substitutions per team of one pairing. The lists offer the stored
// line-up (going off) and the stored substitutes (coming on); the numbers
// beside them are the stored shirt numbers, shown, not edited.

#include <array>

#include "core/data/PairingRef.h"
#include "core/teams/Substitutions.h"
#include "gui/widgets/RzkDialog.h"

class QComboBox;

namespace rzk {

class SubstitutionsDialog : public RzkDialog {
    Q_OBJECT
public:
    SubstitutionsDialog(Document& doc, Services& services, const PairingRef& pairing,
                        QWidget* parent = nullptr);

protected:
    void confirm() override;

private:
    void makeSide(int side, QWidget* group);
    void fillList(QComboBox* list, const std::vector<OfferedPlayer>& offered, const std::string& chosen);
    void showNumber(int listId);
    SideSubstitutions chosen(int side) const;

    Document& doc_;
    PairingRef pairing_;
    std::array<SubstitutionsShown, 2> shown_;  // home, guest
};

}  // namespace rzk
