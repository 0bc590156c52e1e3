// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Spieltag: d" and "Begegnung: home : guest" above a pairing's event dialog.

#include <QBoxLayout>
#include <QLabel>
#include <QWidget>

#include "core/data/Document.h"
#include "core/data/Lookups.h"
#include "core/data/PairingRef.h"
#include "gui/widgets/QtText.h"

namespace rzk {

// Team ids 0 when the pairing does not exist.
struct PairingTeams {
    int home = 0;
    int guest = 0;
};

inline PairingTeams TeamsOf(const Document& doc, const PairingRef& ref) {
    const MatchEntry* m = doc.isOpen() ? PairingOf(*doc.season, ref) : nullptr;
    return m ? PairingTeams{m->homeTeam, m->guestTeam} : PairingTeams{};
}

// Adds the two header lines; the statics get the numbers given.
void AddPairingHeader(QWidget* dialog, QBoxLayout* into, const Document& doc, const PairingRef& ref,
                      int dayId, int homeId, int guestId);

}  // namespace rzk
