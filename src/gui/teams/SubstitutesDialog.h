// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five substitutes of each team of a pairing whose line-up is stored.

#include <memory>

#include "core/data/PairingRef.h"
#include "gui/widgets/RzkDialog.h"

namespace rzk {

class PlayerSlots;

class SubstitutesDialog : public RzkDialog {
    Q_OBJECT
public:
    SubstitutesDialog(Document& doc, Services& services, const PairingRef& pairing,
                      QWidget* parent = nullptr);
    ~SubstitutesDialog() override;

    PlayerSlots& homeSlots() const { return *home_; }
    PlayerSlots& guestSlots() const { return *guest_; }

protected:
    void confirm() override;

private:
    Document& doc_;
    PairingRef pairing_;
    std::unique_ptr<PlayerSlots> home_;
    std::unique_ptr<PlayerSlots> guest_;
};

}  // namespace rzk
