// SPDX-License-Identifier: GPL-3.0-or-later
// The views of the statistics dialogs.

#include "core/views/View.h"
#include "core/stats/GeneralStatistics.h"
#include "core/stats/Qualification.h"
#include "core/stats/RemainingFixtures.h"

namespace rzk {

namespace {

const char* GeneralLabel(int control) {
    switch (control) {
    case 11: return "Tore insgesamt";
    case 12: return "% absolvierter Spiele (Tore)";
    case 13: return "Tore pro Spiel";
    case 14: return "% richtig getippter Spiele";
    case 15: return "Meisten Tore pro Spiel, Heimmannschaft";
    case 16: return "Meisten Tore pro Spiel, Gastmannschaft";
    case 17: return "Meisten Tore pro Spiel, Heimtore";
    case 18: return "Meisten Tore pro Spiel, Gasttore";
    case 19: return "Zuschauer insgesamt";
    case 20: return "Zuschauer pro Spiel";
    case 21: return "Max. Zuschauerzahl pro Spiel";
    case 22: return "Max. Zuschauerzahl, Heimmannschaft";
    case 23: return "Max. Zuschauerzahl, Gastmannschaft";
    case 39: return "Gelbe Karten insgesamt";
    case 40: return "Rote Karten insgesamt";
    case 41: return "Gelb-Rote Karten insgesamt";
    case 42: return "Gelbe Karten pro Spiel";
    case 43: return "Absolvierte Spiele";
    case 44: return "Verbleibende Spiele";
    case 45: return "% absolvierter Spiele";
    default: return "";
    }
}

void AddHalf(View& view, int first, const std::string& name, const TeamFixtures& half) {
    const auto id = [&](int offset) { return std::to_string(first + offset); };
    const std::string which = first == 11 ? "1. Mannschaft" : "2. Mannschaft";
    view.add(id(0), which, name);
    view.add(id(1), which + ", Pluspunkte", half.plusPoints);
    view.add(id(2), which + ", Minuspunkte", half.minusPoints);
    view.add(id(3), which + ", Tore", half.goalsScored);
    view.add(id(4), which + ", Gegentore", half.goalsConceded);
    view.add(id(5), which + ", Gegner", half.games);
}

}  // namespace

View GeneralViewOf(const LeagueTable& table, const ViewArgs&) {
    const GeneralStatisticsShown shown = ShowGeneralStatistics(table);
    View view;
    view.add("31", "Ergebniseintragungen stehen noch aus", shown.resultsOutstanding);
    view.add("32", "Ergebnisse bisher vollständig eingetragen", shown.resultsComplete);
    view.add("33", "Noch ausstehende Spieltage in der Saison", shown.daysOutstanding);
    view.add("34", "Saison abgeschlossen", shown.seasonFinished);
    for (const auto& field : shown.fields)
        view.add(std::to_string(field.control), GeneralLabel(field.control), field.text);
    return view;
}

View RemainingViewOf(const LeagueTable& table, const ViewArgs& args) {
    const std::string& first = args.args.at(0);
    const std::string& second = args.args.at(1);
    TeamIdArg(table, first);
    TeamIdArg(table, second);
    View view;
    AddHalf(view, 11, first, RemainingFixturesOf(table, first));
    AddHalf(view, 17, second, RemainingFixturesOf(table, second));
    return view;
}

View QualificationViewOf(const LeagueTable& table, const ViewArgs&) {
    const QualificationShown shown = ShowQualification(table);
    View view;
    view.add("20", "Titel", shown.title);
    view.add("94", "Tabellenführer", shown.leader);
    view.add("11", "Linke Gruppe", shown.leftHeading);
    for (int i = 0; i < 6; ++i)
        view.add(std::to_string(12 + i), shown.leftHeading + " " + std::to_string(i + 1) + ".",
                 shown.left[static_cast<std::size_t>(i)]);
    view.add("26", "Rechte Gruppe", shown.rightHeading);
    for (int i = 0; i < 6; ++i)
        view.add(std::to_string(27 + i), shown.rightHeading + " " + std::to_string(i + 1) + ".",
                 shown.right[static_cast<std::size_t>(i)]);
    view.add("24", "Es stehen noch Spieltage in der Saison aus", shown.daysOutstanding);
    view.add("25", "Saison abgeschlossen", shown.seasonFinished);
    return view;
}

}  // namespace rzk
