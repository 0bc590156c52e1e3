// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/views/ViewRegistry.h"

#include <algorithm>

#include "core/views/ExportItems.h"

namespace rzk {

namespace {

using K = ViewArgKind;

// Signs, spaces and the empty text fail, so "3" passes and "-3" or " 3" does not.
bool Digits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The argument names of a kind, the last one repeated for SomeTeams.
std::vector<const char*> ArgNames(ViewArgKind takes) {
    // The switch has no default, so that a compiler can warn when a new kind is added without its
    // names here.
    switch (takes) {
    case K::None: return {};
    case K::Day: return {"TAG"};
    case K::DayAndPairing: return {"TAG", "PAARUNG"};
    case K::TwoTeams: return {"MANNSCHAFT_A", "MANNSCHAFT_B"};
    case K::SomeTeams: return {"MANNSCHAFT..."};
    }
    // Reached for a value outside the enumeration; it yields no names.
    return {};
}

}  // namespace

// The list is built at the first call and kept until the program ends, so references to it and
// pointers to its entries, as FindView and the print dialog hold them, stay valid. The order
// matters: the print dialog ticks the first printable entry when nothing is remembered. A new
// entry must keep its fields in the order of ViewEntry, since they are filled by position.
const std::vector<ViewEntry>& ViewEntries() {
    static const std::vector<ViewEntry> entries{
        {"standings",
         {},
         K::None,
         "die Tabelle mit den Qualifikationszonen",
         "Ta&belle",
         true,
         nullptr,
         StandingsItem},
        {"matchday",
         {},
         K::Day,
         "ein geplanter Spieltag mit Ergebnissen und Tipps",
         "&Spieltag mit Ergebnissen",  // tips only when "&Tipps drucken" asks for them
         true,
         MatchDayViewOf,
         MatchDayItem},
        {"scorers",
         {"scorers-season"},
         K::None,
         "die Torschützenliste der Saison",
         "Torschützen der Sa&ison",
         true,
         ScorersSeasonViewOf,
         SeasonScorersItem},
        {"scorers-day",
         {},
         K::Day,
         "die Torschützenliste eines Spieltages",
         "Torschüt&zen des Spieltags",
         false,
         ScorersDayViewOf,
         DayScorersItem},
        {"scorers-match",
         {},
         K::DayAndPairing,
         "die Torschützen eines Spieles",
         "Tors&chützen eines Spiels",
         false,
         ScorersMatchViewOf,
         MatchScorersItem},
        {"general",
         {},
         K::None,
         "allgemeine Statistik und Informationen zur Liga",
         "All&gemeine Statistik",
         true,
         GeneralViewOf,
         GeneralItem},
        {"qualification",
         {},
         K::None,
         "Qualifikationen und Absteiger",
         "&Qualifikation",
         true,
         QualificationViewOf,
         QualificationItem},
        {"remaining",
         {},
         K::TwoTeams,
         "restliche Begegnungen zweier Mannschaften",
         "&Restprogramm zweier Mannschaften",
         false,
         RemainingViewOf,
         RemainingItem},
        {"standings-after",
         {},
         K::Day,
         "die Tabelle nach einem Spieltag",
         "Tabelle nach &dem Spieltag",
         false,
         StandingsAfterViewOf,
         StandingsAfterItem},
        {"home-table",
         {},
         K::None,
         "die Tabelle nur aus Heimspielen",
         "Hei&mtabelle",
         true,
         HomeTableViewOf,
         HomeTableItem},
        {"away-table",
         {},
         K::None,
         "die Tabelle nur aus Auswärtsspielen",
         "Aus&wärtstabelle",
         true,
         AwayTableViewOf,
         AwayTableItem},
        {"cross-table",
         {},
         K::None,
         "jede Mannschaft gegen jede: die Ergebnisse",
         "&Kreuztabelle",
         true,
         CrossTableViewOf,
         CrossTableItem},
        {"place-curve",
         {},
         K::SomeTeams,
         "der Tabellenplatz nach jedem Spieltag",
         "Tabellen&verlauf",
         true,
         PlaceCurveViewOf,
         PlaceCurveItem},
        {"goal-chart",
         {},
         K::None,
         "die Torverteilung über 90 Minuten",
         "Torv&erteilung",
         true,
         GoalChartViewOf,
         GoalChartItem},
        {"spectator-chart",
         {},
         K::None,
         "die Zuschauerverteilung über die Saison",
         "Z&uschauerverteilung",
         true,
         SpectatorChartViewOf,
         SpectatorChartItem},
    };
    return entries;
}

// Compares whole names, in upper and lower case as written. "scorers-season" is an alias and leads
// to the entry named "scorers", so callers should go on with the entry's name, not with the one
// they looked up. The first match wins, so a name must not turn up again as another entry's alias.
const ViewEntry* FindView(std::string_view name) {
    for (const ViewEntry& e : ViewEntries())
        if (e.name == name || std::find(e.aliases.begin(), e.aliases.end(), name) != e.aliases.end())
            return &e;
    return nullptr;
}

// For a view the names are joined by spaces, with none before the first: "TAG PAARUNG". For an
// export each name brings its own colon: ":TAG:PAARUNG". A kind without arguments gives "". An
// export of SomeTeams gives "[:MANNSCHAFT...]", with the colon inside the brackets because it is
// left out together with the names.
std::string ArgsUsage(ViewArgKind takes, ViewCaller caller) {
    std::string text;
    for (const char* name : ArgNames(takes)) {
        if (caller == ViewCaller::View)
            text += (text.empty() ? "" : " ") + std::string(name);
        else
            text += ":" + std::string(name);
    }
    // Without names an export shows every team.
    if (takes == K::SomeTeams && caller == ViewCaller::Export) text = "[" + text + "]";
    return text;
}

// The option's name comes from kPairingOption, the constant that ViewOptionFits compares with, so
// the usage text and the check cannot drift apart.
std::string OlderViewArgs(ViewArgKind takes) {
    return takes == K::DayAndPairing ? "TAG HEIM GAST [" + std::string(kPairingOption) + " N]" : "";
}

// Looks at the shape alone, without a league table. It accepts what PairingArg can read: {"5",
// "2"} and {"5", "A", "B"} fit DayAndPairing, {"5", "A"} does not.
bool ArgsFit(ViewArgKind takes, const std::vector<std::string>& args, ViewCaller caller) {
    // Comes before the switch, so an empty argument is refused for every kind, also where the
    // count would fit.
    if (std::any_of(args.begin(), args.end(), [](const std::string& a) { return a.empty(); })) return false;
    switch (takes) {
    case K::None: return args.empty();
    case K::Day: return args.size() == 1;
    // With two arguments the second must be a number, since one team name alone does not name a
    // pairing. With three, the last two are team names and may hold any characters.
    case K::DayAndPairing: return args.size() == 3 || (args.size() == 2 && Digits(args[1]));
    case K::TwoTeams: return args.size() == 2;
    // No names at all are fine for an export, but not for a view. The upper limit holds for both.
    case K::SomeTeams: return args.size() <= kMaxTeams && (caller == ViewCaller::Export || !args.empty());
    }
    return false;
}

// The option goes with the three-argument form alone, because a pairing given by its number
// already has its place. This matches PairingArg, which reads the option in that form only.
bool ViewOptionFits(ViewArgKind takes, std::string_view option, std::size_t argCount) {
    return takes == K::DayAndPairing && argCount == 3 && option == kPairingOption;
}

}  // namespace rzk
