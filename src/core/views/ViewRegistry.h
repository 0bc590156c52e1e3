// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every view by name, once: what `view` prints, what `export --what` and the
// print dialog offer, and what each takes after its name. The usage texts
// and the print dialog's entries are made from this list.

#include <string>
#include <string_view>
#include <vector>

#include "core/views/Export.h"
#include "core/views/View.h"

namespace rzk {

// What a view takes after its name: `view` reads it as words, `export
// --what` after ':'.
enum class ViewArgKind {
    None,
    Day,            // TAG
    DayAndPairing,  // TAG PAARUNG (its number in the day's list), or TAG HEIM GAST
    TwoTeams,       // MANNSCHAFT_A MANNSCHAFT_B
    SomeTeams,      // MANNSCHAFT...; an export without names shows every team
};

// Who reads the arguments: a view shows only the teams it is given, an
// export without names shows every team.
enum class ViewCaller { View, Export };

struct ViewEntry {
    std::string name;                  // "scorers": the box of the print dialog and the export's key
    std::vector<std::string> aliases;  // older names that still work
    ViewArgKind takes = ViewArgKind::None;
    std::string description;  // the usage text's line, German
    std::string printLabel;   // the print dialog's entry, '&' before its Alt letter
    bool inAll = false;       // exported with "all" (a day entry: the current day)
    View (*view)(const LeagueTable&, const ViewArgs&) = nullptr;  // nullptr: no `view` of it
    ExportItem (*item)(const LeagueTable&, const std::vector<std::string>&) = nullptr;
};

// In the order of the usage texts and the print dialog.
const std::vector<ViewEntry>& ViewEntries();
// The entry of a name or an older name; nullptr when there is none.
const ViewEntry* FindView(std::string_view name);

// The arguments as a usage text writes them: "TAG PAARUNG" for `view`,
// ":TAG:PAARUNG" for `export --what`.
std::string ArgsUsage(ViewArgKind takes, ViewCaller caller);
// The view's older way to give them, still taken: "TAG HEIM GAST
// [--pairing N]" for a pairing; "" for the other kinds.
std::string OlderViewArgs(ViewArgKind takes);
// Whether the arguments have the kind's shape: their count, none empty, a
// pairing's number in digits. Whether the day is planned and the teams
// exist is for the view to say.
bool ArgsFit(ViewArgKind takes, const std::vector<std::string>& args, ViewCaller caller);

// `view`'s one option: the place of a pairing named by its teams, for
// names that fit more than one pairing of the day.
inline constexpr const char* kPairingOption = "--pairing";
bool ViewOptionFits(ViewArgKind takes, std::string_view option, std::size_t argCount);

}  // namespace rzk
