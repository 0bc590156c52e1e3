// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/NewTable.h"

#include <optional>

#include "core/data/Cp1252.h"
#include "core/data/MatchChunks.h"
#include "core/data/Texts.h"
#include "core/data/TieBreakOrder.h"
#include "core/season/Settings.h"

namespace rzk {

namespace {

// Why a name cannot be stored, or nothing when it can. Counting the
// converted bytes counts characters, as Windows-1252 has one byte each.
// A name of blanks only counts as empty; a control character would break the
// lines the name is shown in.
enum class NameFault { None, Empty, TooLong, NotStorable, NotPrintable };

NameFault CheckName(const std::string& name) {
    if (IsBlankText(name)) return NameFault::Empty;
    const std::optional<std::string> bytes = Utf8ToCp1252(name);
    if (!bytes || bytes->find('\0') != std::string::npos) return NameFault::NotStorable;
    if (!IsPrintableText(name)) return NameFault::NotPrintable;
    if (static_cast<int>(bytes->size()) > kNameChars) return NameFault::TooLong;
    return NameFault::None;
}

}  // namespace

std::optional<std::string> TeamNameFault(const std::string& name, int number) {
    const std::string who = "Der Name der " + std::to_string(number) + ". Mannschaft";
    switch (CheckName(name)) {
    case NameFault::None: return std::nullopt;
    case NameFault::Empty: return who + " fehlt!";
    case NameFault::TooLong: return who + " darf höchstens 30 Zeichen lang sein!";
    case NameFault::NotStorable:
        return who + " enthält Zeichen, die in der Tabellendatei nicht gespeichert werden können!";
    case NameFault::NotPrintable: return who + " enthält Steuerzeichen (etwa Zeilenumbruch oder Tabulator)!";
    }
    return std::nullopt;
}

std::optional<std::string> TableNameFault(const std::string& name) {
    switch (CheckName(name)) {
    case NameFault::None: return std::nullopt;
    case NameFault::Empty: return kNoTableNameText;
    case NameFault::TooLong: return "Der Tabellenname darf höchstens 30 Zeichen lang sein!";
    case NameFault::NotStorable:
        return "Der Tabellenname enthält Zeichen, die in der Tabellendatei nicht gespeichert werden "
               "können!";
    case NameFault::NotPrintable:
        return "Der Tabellenname enthält Steuerzeichen (etwa Zeilenumbruch oder Tabulator)!";
    }
    return std::nullopt;
}

Outcome CreateTable(Document& doc, const NewTableInput& input, const Date& today, const Rules& rules) {
    if (auto fault = TableNameFault(input.name)) return Outcome::Refused(kErrorCaption, *fault);
    const std::size_t n = input.teams.size();
    if (!TeamCountOk(n)) return Outcome::Refused(kErrorCaption, kTeamCountText);
    if (auto fault = RoundsFault(static_cast<int>(n), input.rounds))
        return Outcome::Refused(kErrorCaption, *fault);
    if (input.order)
        if (auto fault = OrderFault(*input.order)) return Outcome::Refused(kErrorCaption, *fault);
    if (auto fault = AwardGoalsFault(input.awardGoals)) return Outcome::Refused(kErrorCaption, *fault);
    for (std::size_t i = 0; i < n; ++i) {
        if (auto fault = TeamNameFault(input.teams[i], static_cast<int>(i) + 1))
            return Outcome::Refused(kErrorCaption, *fault);
    }

    if (!ValidReportSettings(input.substitutions, input.benchSize))
        return Outcome::Refused(kErrorCaption, kReportSizesText);

    LeagueTable table;  // every day and squad list empty, results flags 0
    table.extension.substitutions = static_cast<std::uint8_t>(input.substitutions);
    table.extension.benchSize = static_cast<std::uint8_t>(input.benchSize);
    TableHeader& h = table.header;
    StartSeasonHeader(h, input.name, today);
    h.pointRule = rules.points;
    h.tieBreak = rules.order;
    const bool bigLeague = n >= 8;
    h.leaderTitle = 0;
    h.uefaCount = bigLeague ? 4 : 0;
    h.uefaFirstPlace = 2;
    h.promoted = 0;
    h.relegated = bigLeague ? 3 : 0;
    h.fontFace = "Times New Roman";
    h.fontSize = 15;
    h.textColour = 0;
    h.backgroundColour = kGreen;
    h.scorerSource = 0;

    table.competition.rounds = input.rounds;
    if (input.order) {
        table.competition.order = *input.order;
        table.competition.reapplyHeadToHead = input.reapplyHeadToHead;
    }
    table.competition.awardGoals = input.awardGoals;
    table.teams.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        TeamEntry team;  // place 1, counters 0, trend 1
        team.id = static_cast<std::int16_t>(i + 1);
        team.name = input.teams[i];
        table.teams.push_back(std::move(team));
    }

    OpenSeason(doc, std::move(table), today, kNewTableChange);
    return Outcome::Done();
}

void StartSeasonHeader(TableHeader& header, const std::string& name, const Date& today) {
    header.tableName = name;
    header.created = DateStamp(today);
    header.changed = header.created;
    header.currentDay = 0;
    header.resultsFlag.fill(0);
    header.menuState.fill(0);
}

void OpenSeason(Document& doc, LeagueTable table, const Date& today, std::string_view what) {
    // A season still open would have been closed first, which puts the menu
    // back into its no-season state.
    if (doc.isOpen()) ResetMenu(doc.menu);
    doc.season = std::move(table);
    doc.untitled = true;
    doc.confirmChange(today, followup::NewTable, what);
}

}  // namespace rzk
