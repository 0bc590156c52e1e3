// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/MenuState.h"

#include <algorithm>

#include "core/data/CompetitionCommands.h"

namespace rzk {

namespace {

// Keeps an enabled flag and a text for each menu command, both keyed by command number and first
// filled from one constant table. Dialogs' follow-ups can only switch commands on; switching off
// happens through RestoreMenuState and ResetMenu. StoreMenuState and RestoreMenuState carry the
// recorded commands' flags to and from the table header by their position in kRecordedCommands.
// Restoring or resetting also changes those commands' texts from the start wording to the recorded
// one.
struct MenuItem {
    int command;
    const char* startText;     // the text the menu starts with
    const char* recordedText;  // the text once a season was loaded or closed
    bool enabledAtStart;
};

// The order of the rows is what menuCommands() hands out. Each command number must occur once,
// since Find stops at the first match while the constructor would let the last one win.
constexpr MenuItem kMenu[] = {
    {111, "Tabelle &neu...", "Tabelle &neu...", true},
    {118, "Neue S&aison...", "Neue S&aison...", false},
    {112, "Tabelle &laden...", "Tabelle &laden...", true},
    {119, "&Importieren...", "&Importieren...", true},
    {113, "Tabelle &speichern", "Tabelle &speichern...", false},
    {114, "Tabelle speichern &unter...", "Tabelle speichern &unter...", false},
    {115, "&Druckausgabe...", "&Druckausgabe...", true},
    {116, "&Vorgaben...", "&Vorgaben...", false},
    {117, "&Beenden", "&Beenden...", true},
    {121, "&Planen...", "&Planen...", false},
    {122, "&Anzeigen...", "&Anzeigen...", false},
    {123, "Ergebnisse &eintragen...", "Ergebnisse &eintragen...", false},
    {cmd::KickoffTimes, "Ans&toßzeiten...", "Ans&toßzeiten...", false},
    {cmd::AwardResult, "Spiel&wertung...", "Spiel&wertung...", false},
    {124, "&Spielplan erstellen...", "&Spielplan erstellen...", false},
    {131, "&Manipulation...", "&Manipulation...", false},
    {132, "&Schriftart...", "&Schriftart...", false},
    {133, "&Tabelle nach Spieltag...", "&Tabelle nach Spieltag...", false},
    {134, "&Heim- und Auswärtstabelle...", "&Heim- und Auswärtstabelle...", false},
    {135, "&Kreuztabelle...", "&Kreuztabelle...", false},
    {136, "Tabellen&verlauf...", "Tabellen&verlauf...", false},
    {137, "Saison &prüfen...", "Saison &prüfen...", false},
    {cmd::RenameTeams, "Mannschaften &umbenennen...", "Mannschaften &umbenennen...", false},
    {cmd::PointCorrections, "Pu&nktkorrekturen...", "Pu&nktkorrekturen...", false},
    {cmd::WithdrawTeam, "Mannschaft &zurückziehen...", "Mannschaft &zurückziehen...", false},
    {141, "&Aufstellung festlegen...", "&Aufstellung festlegen...", false},
    {142, "Auswechslung &eingeben...", "Auswechslung &eingeben...", false},
    {143, "&Kader festlegen...", "&Kader festlegen...", false},
    {144, "&Spielbericht...", "&Spielbericht...", false},
    {151, "&Eingeben...", "&Verwarnungen eingeben...", false},
    {161, "Torschützen &eingeben...", "Torschützen &eingeben...", false},
    {1621, "&Saison...", "&Saison...", false},
    {1622, "Spiel&tag...", "Spiel&tag...", false},
    {1623, "S&piel...", "S&piel...", false},
    {163, "Tor&verteilung...", "Tor&verteilung...", false},
    {164, "&Zuschauerzahlen eingeben...", "&Zuschauerzahlen eingeben...", false},
    {165, "Z&uschauerverteilung...", "Z&uschauerverteilung...", false},
    {166, "&Restprogramm...", "&Restprogramm...", false},
    {167, "&Allgemeines...", "&Allgemeines...", false},
    {168, "&Qualifikation...", "&Qualifikation...", false},
    {171, "Über &Rasenchronist 1.0...", "Über &Rasenchronist 1.0...", true},
    {181, "Inde&x", "Inde&x", true},
    {182, "&Hilfe verwenden", "&Hilfe verwenden", true},
    {183, "&Info über...", "&Info über...", true},
};

// Built at compile time with static storage, so the span returned by menuCommands() stays valid
// for the whole run.
constexpr auto kCommandOrder = [] {
    std::array<int, std::size(kMenu)> order{};
    for (std::size_t i = 0; i < std::size(kMenu); ++i) order[i] = kMenu[i].command;
    return order;
}();

// Returns null for a command without a row, as for 1151..1154, which are recorded but have no menu
// item.
const MenuItem* Find(int command) {
    for (const auto& item : kMenu)
        if (item.command == command) return &item;
    return nullptr;
}

// The commands that stay enabled when no season is open.
constexpr int kNoSeasonEnabled[] = {111, 112, 115, 117};

}  // namespace

MenuState::MenuState() {
    for (const auto& item : kMenu) {
        // This gives each row of kMenu a key in both maps. enable() and StoreMenuState take a
        // missing key to mean that the menu lacks the command.
        enabled_[item.command] = item.enabledAtStart;
        text_[item.command] = item.startText;
    }
}

bool MenuState::isEnabled(int command) const {
    auto it = enabled_.find(command);
    return it != enabled_.end() && it->second;
}

void MenuState::enable(int command) {
    // The count() test keeps operator[] from inserting an unknown command, which would then look
    // like a menu item to isEnabled and StoreMenuState.
    if (enabled_.count(command)) enabled_[command] = true;
}

void MenuState::enable(std::span<const int> commands) {
    for (int c : commands) enable(c);
}

std::string MenuState::text(int command) const {
    auto it = text_.find(command);
    return it == text_.end() ? std::string() : it->second;
}

std::span<const int> MenuState::menuCommands() { return kCommandOrder; }

// Only classifies the command and changes no flag. None of the numbers in kSeasonOpenCommands is
// recorded, so neither RestoreMenuState nor ResetMenu sets their state.
bool IsSeasonOpenCommand(int command) {
    return command == cmd::WithdrawTeam || std::find(kSeasonOpenCommands.begin(), kSeasonOpenCommands.end(),
                                                     command) != kSeasonOpenCommands.end();
}

bool NeedsPlannedDay(int command) {
    return command == cmd::MatchReport || command == cmd::KickoffTimes || command == cmd::AwardResult;
}

void StoreMenuState(const MenuState& menu, TableHeader& header) {
    // Clears the bytes behind the 29 recorded ones, so that nothing from an earlier use of the
    // header remains there.
    header.menuState.fill(0);
    // The index is the file position: command 116 has k = 8 and so byte 328. Reordering or
    // inserting entries in kRecordedCommands would change the meaning of stored files.
    for (std::size_t k = 0; k < kRecordedCommands.size(); ++k) {
        const int c = kRecordedCommands[k];
        // A command the menu does not have counts as enabled.
        const bool enabled = !menu.enabled_.count(c) || menu.isEnabled(c);
        header.menuState[k] = enabled ? 1 : 0;
    }
}

void RestoreMenuState(MenuState& menu, const TableHeader& header) {
    for (std::size_t k = 0; k < kRecordedCommands.size(); ++k) {
        const MenuItem* item = Find(kRecordedCommands[k]);
        // The bytes of 1151..1154 are passed over, but k still advances, so the commands after
        // them keep their places.
        if (!item) continue;
        // Any value other than 0 counts as enabled, though StoreMenuState writes only 0 and 1.
        menu.enabled_[item->command] = header.menuState[k] != 0;
        menu.text_[item->command] = item->recordedText;
    }
}

void ResetMenu(MenuState& menu) {
    for (int c : kRecordedCommands) {
        const MenuItem* item = Find(c);
        if (!item) continue;
        // Of the recorded commands only 111, 112 and 117 stay enabled. Commands outside the list,
        // such as Import, keep the flag they had.
        menu.enabled_[c] = std::find(std::begin(kNoSeasonEnabled), std::end(kNoSeasonEnabled), c) !=
                           std::end(kNoSeasonEnabled);
        menu.text_[c] = item->recordedText;
    }
    // Print is not a recorded command, so the loop above never reaches it although
    // kNoSeasonEnabled names it. The lookup below relies on kMenu having a row for it.
    menu.enabled_[cmd::Print] = true;
    menu.text_[cmd::Print] = Find(cmd::Print)->recordedText;
}

}  // namespace rzk
