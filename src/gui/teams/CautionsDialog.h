// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Yellow and red cards of one pairing: per team the eleven of the line-up
// and the two players brought on, each with a "Gelb" and a "Rot" box. No
// rules between the boxes: what is ticked is stored.

#include "core/teams/Cautions.h"
#include "core/data/PairingRef.h"
#include "gui/widgets/RzkDialog.h"

class QGridLayout;

namespace rzk {

class CautionsDialog : public RzkDialog {
    Q_OBJECT
public:
    CautionsDialog(Document& doc, Services& services, const PairingRef& pairing, QWidget* parent = nullptr);

protected:
    void confirm() override;

private:
    void makeSide(QGridLayout* grid, int side, const CautionsShown& shown);
    SideCautions marks(int side) const;

    Document& doc_;
    PairingRef pairing_;
};

}  // namespace rzk
