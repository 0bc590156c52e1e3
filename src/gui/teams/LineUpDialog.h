// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The starting elevens of one pairing with their shirt numbers; from here
// "Auswechselspieler..." stores them and opens the substitutes.

#include <functional>
#include <memory>

#include "core/data/PairingRef.h"
#include "gui/widgets/RzkDialog.h"

namespace rzk {

class PlayerSlots;

class LineUpDialog : public RzkDialog {
    Q_OBJECT
public:
    LineUpDialog(Document& doc, Services& services, const PairingRef& pairing, QWidget* parent = nullptr);
    ~LineUpDialog() override;

    PlayerSlots& homeSlots() const { return *home_; }
    PlayerSlots& guestSlots() const { return *guest_; }

protected:
    void confirm() override;

private:
    bool store();  // the one store routine of "&Ok" and "Auswechselspieler..."
    void openSubstitutes();

    Document& doc_;
    PairingRef pairing_;
    std::unique_ptr<PlayerSlots> home_;
    std::unique_ptr<PlayerSlots> guest_;
};

}  // namespace rzk
