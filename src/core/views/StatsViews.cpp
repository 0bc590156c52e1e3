// SPDX-License-Identifier: GPL-3.0-or-later
// The views of the statistics dialogs.

#include "core/views/View.h"

#include <algorithm>
#include <string_view>

#include "core/stats/GeneralStatistics.h"
#include "core/stats/Qualification.h"
#include "core/stats/RemainingFixtures.h"

namespace rzk {

namespace {

// The dialog's label; the rest of a record game is named by the game's label
// and its part, a label the dialog shows twice by its box as well.
std::string GeneralViewLabel(int control) {
    // Maps a control to the control whose label names the game, and to its part: 16 becomes the
    // label of 15 followed by ", Gastmannschaft".
    static const std::pair<int, std::pair<int, const char*>> parts[] = {
        {15, {15, "Heimmannschaft"}}, {16, {15, "Gastmannschaft"}}, {17, {15, "Heimtore"}},
        {18, {15, "Gasttore"}},       {22, {21, "Heimmannschaft"}}, {23, {21, "Gastmannschaft"}}};
    // Looked up before the general labels, so these six get the combined name. Controls 15 and 21
    // must have a label, as it is read straight away.
    for (const auto& [part, game] : parts)
        if (part == control) return std::string(GeneralLabelOf(game.first)->text) + ", " + game.second;
    const GeneralLabel* label = GeneralLabelOf(control);
    // A control without a label gets an empty text.
    if (!label) return {};
    const auto& all = GeneralLabels();
    // The count includes the label itself, so only more than one means a repeat, which then gets
    // its box in brackets.
    const bool twice = std::count_if(all.begin(), all.end(), [&](const GeneralLabel& other) {
                           return std::string_view(other.text) == label->text;
                       }) > 1;
    return twice ? std::string(label->text) + " (" + label->group + ")" : label->text;
}

// Fills six controls in a row from the first: 11 to 16 for one team, 17 to 22 for the other. The
// first number also picks the wording, and any start but 11 reads as the second team.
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
    view.add("31", GeneralViewLabel(31), shown.resultsOutstanding);
    view.add("32", GeneralViewLabel(32), shown.resultsComplete);
    view.add("33", GeneralViewLabel(33), shown.daysOutstanding);
    view.add("34", GeneralViewLabel(34), shown.seasonFinished);
    // These fields bring their own control numbers, and the label is found from the number.
    for (const auto& field : shown.fields)
        view.add(std::to_string(field.control), GeneralViewLabel(field.control), field.text);
    return view;
}

View RemainingViewOf(const LeagueTable& table, const ViewArgs& args) {
    // Both names are required: at() throws when one is missing.
    const std::string& first = args.args.at(0);
    const std::string& second = args.args.at(1);
    // The returned ids are not used, as the fixtures are looked up by name; both calls come before
    // the view gets its first field.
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
    // Controls 12 to 17 for places 1 to 6. The group's heading starts each label, which tells the
    // left places from the right ones.
    for (int i = 0; i < 6; ++i)
        view.add(std::to_string(12 + i), shown.leftHeading + " " + std::to_string(i + 1) + ".",
                 shown.left[static_cast<std::size_t>(i)]);
    view.add("26", "Rechte Gruppe", shown.rightHeading);
    // The same six places on the right, as controls 27 to 32; both groups must hold at least six
    // entries.
    for (int i = 0; i < 6; ++i)
        view.add(std::to_string(27 + i), shown.rightHeading + " " + std::to_string(i + 1) + ".",
                 shown.right[static_cast<std::size_t>(i)]);
    view.add("24", "Es stehen noch Spieltage in der Saison aus", shown.daysOutstanding);
    view.add("25", "Saison abgeschlossen", shown.seasonFinished);
    return view;
}

}  // namespace rzk
