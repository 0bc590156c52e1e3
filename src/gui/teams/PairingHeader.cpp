// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/teams/PairingHeader.h"

#include <QHBoxLayout>
#include <QPushButton>  // RzkDialog.h needs it complete

#include "gui/widgets/RzkDialog.h"

namespace rzk {

namespace {
// Builds the two centred lines that name the match day and the teams above a pairing's dialog.
// AddPairingHeader looks up the team ids and names, and this helper makes each variable text a
// label with the caller's control id. Plain text format is set so that a name containing markup
// characters appears literally.
QLabel* Static(QWidget* dialog, int id, const QString& text) {
    auto* label = new QLabel(text, dialog);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    RzkDialog::setControlId(label, id);
    return label;
}
}  // namespace

void AddPairingHeader(QWidget* dialog, QBoxLayout* into, const Document& doc, const PairingRef& ref,
                      int dayId, int homeId, int guestId) {
    const PairingTeams teams = TeamsOf(doc, ref);
    // A closed document has no team list to search, so the name is then empty.
    const auto name = [&](int id) {
        return doc.isOpen() ? qs(TeamNameById(doc.season->teams, id)) : QString();
    };

    auto* day = new QHBoxLayout;
    day->addStretch(1);
    day->addWidget(new QLabel(QStringLiteral("Spieltag: "), dialog));
    day->addWidget(Static(dialog, dayId, QString::number(ref.day)));
    day->addStretch(1);
    into->addLayout(day);

    auto* match = new QHBoxLayout;
    match->addWidget(new QLabel(QStringLiteral("Begegnung:"), dialog));
    // Both names get stretch 1 and share the spare width, while the captions and the colon keep
    // their natural size.
    match->addWidget(Static(dialog, homeId, name(teams.home)), 1);
    match->addWidget(new QLabel(QStringLiteral(":"), dialog));
    match->addWidget(Static(dialog, guestId, name(teams.guest)), 1);
    into->addLayout(match);
}

}  // namespace rzk
