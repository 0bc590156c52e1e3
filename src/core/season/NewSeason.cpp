// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/NewSeason.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "core/data/Lookups.h"
#include "core/data/SeasonLength.h"
#include "core/data/Texts.h"
#include "core/season/NewTable.h"
#include "core/data/NumberText.h"

namespace rzk {

namespace {

Outcome Refuse(const std::string& text) { return Outcome::Refused(kErrorCaption, text); }

std::string Quoted(const std::string& name) { return "\u201E" + name + "\u201C"; }

bool Leaves(const NewSeasonInput& input, const std::string& name) {
    return std::find(input.leaving.begin(), input.leaving.end(), name) != input.leaving.end();
}

std::vector<std::string> NewTeamNames(const LeagueTable& old, const NewSeasonInput& input) {
    std::vector<std::string> names;
    for (const TeamEntry& team : old.teams)
        if (!Leaves(input, team.name)) names.push_back(team.name);
    names.insert(names.end(), input.joining.begin(), input.joining.end());
    return names;
}

std::string Padded(int value, std::size_t width) {
    std::string text = std::to_string(value);
    while (text.size() < width) text.insert(text.begin(), '0');
    return text;
}

}  // namespace

std::optional<Notice> UnfinishedSeasonQuestion(const LeagueTable& table) {
    const int days = SeasonDays(table);
    int played = 0;
    for (int d = 1; d <= kMaxDays; ++d) {
        const MatchDayList& day = table.day(d);
        if (!day.empty() &&
            std::all_of(day.begin(), day.end(), [](const MatchEntry& m) { return m.hasResult(); }))
            ++played;
    }
    if (played >= days) return std::nullopt;
    return Notice{kWarningCaption,
                  "Die Saison ist noch nicht abgeschlossen (" + std::to_string(played) + " von " +
                      std::to_string(days) + " Spieltagen). Trotzdem eine neue Saison beginnen?",
                  Icon::Question};
}

std::string NextSeasonName(const std::string& name) {
    // The last year in the name, with the second year of a split season after it.
    static const std::regex year(R"((^|[^0-9])((?:19|20)[0-9]{2})(?:([/-])([0-9]{2}|[0-9]{4}))?(?![0-9]))");
    std::smatch last;
    for (auto it = std::sregex_iterator(name.begin(), name.end(), year); it != std::sregex_iterator(); ++it)
        last = *it;
    if (last.empty()) return name;
    const int first = std::stoi(last[2].str()) + 1;
    std::string counted = std::to_string(first);
    if (last[4].matched) {
        const std::string second = last[4].str();
        const int next = std::stoi(second) + 1;
        counted += last[3].str() + (second.size() == 2 ? Padded(next % 100, 2) : std::to_string(next));
    }
    const auto at = static_cast<std::size_t>(last.position(2));
    const std::size_t length = static_cast<std::size_t>(last.length(0)) - last[1].length();
    return name.substr(0, at) + counted + name.substr(at + length);
}

std::vector<std::string> LeavingByZones(const LeagueTable& table) {
    const int n = static_cast<int>(table.teams.size());
    const int top = table.header.leaderTitle == 1 ? std::min<int>(table.header.promoted, n) : 0;
    const int bottom = std::min<int>(table.header.relegated, n - top);
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i)
        if (i < top || i >= n - bottom) names.push_back(table.teams[static_cast<std::size_t>(i)].name);
    return names;
}

Outcome CheckNewSeason(const Document& doc, const NewSeasonInput& input) {
    if (!doc.isOpen()) return Refuse(kNoSeasonText);
    const LeagueTable& old = *doc.season;
    if (auto fault = TableNameFault(input.name)) return Refuse(*fault);
    for (const std::string& name : input.leaving)
        if (std::none_of(old.teams.begin(), old.teams.end(),
                         [&](const TeamEntry& t) { return t.name == name; }))
            return Refuse("Die Mannschaft " + Quoted(name) + " gibt es in der Tabelle nicht!");
    std::set<std::string> names;
    for (const TeamEntry& team : old.teams)
        if (!Leaves(input, team.name)) names.insert(team.name);
    const std::size_t staying = NewTeamNames(old, NewSeasonInput{{}, input.leaving, {}}).size();
    for (std::size_t i = 0; i < input.joining.size(); ++i) {
        const std::string& name = input.joining[i];
        if (auto fault = TeamNameFault(name, static_cast<int>(staying + i + 1))) return Refuse(*fault);
        if (!names.insert(name).second)
            return Refuse("Die Mannschaft " + Quoted(name) + " ist schon in der Tabelle!");
    }
    const std::size_t count = staying + input.joining.size();
    if (!TeamCountOk(count)) return Refuse(kTeamCountText);
    if (auto fault = RoundsFault(static_cast<int>(count), old.competition.rounds)) return Refuse(*fault);
    return Outcome::Done();
}

LeagueTable NextSeason(const LeagueTable& old, const NewSeasonInput& input, const Date& today) {
    LeagueTable next;
    // Every setting travels, whatever the header holds; only what belongs to
    // one season starts anew.
    next.header = old.header;
    next.competition = old.competition;
    // The league's corrections belong to the season they were made in.
    next.competition.corrections.clear();
    // The league's rulings on results and withdrawals were about last season's games.
    next.competition.awarded.clear();
    next.competition.withdrawals.clear();
    TableHeader& h = next.header;
    StartSeasonHeader(h, input.name, today);

    std::map<int, int> newId;  // old team id -> new
    for (const TeamEntry& team : old.teams) {
        if (Leaves(input, team.name)) continue;
        TeamEntry entry;  // place 1, counters 0, trend 1
        entry.id = static_cast<std::int16_t>(next.teams.size() + 1);
        entry.name = team.name;
        newId[team.id] = entry.id;
        next.teams.push_back(std::move(entry));
    }
    for (const std::string& name : input.joining) {
        TeamEntry entry;
        entry.id = static_cast<std::int16_t>(next.teams.size() + 1);
        entry.name = name;
        next.teams.push_back(std::move(entry));
    }
    for (auto [from, to] : newId) {
        if (from < 1 || from > kMaxTeams) continue;
        SquadList squad = old.squad(from);
        for (PlayerEntry& player : squad) {
            player.teamId = static_cast<std::int16_t>(to);
            player.seasonGoals = 0;
        }
        next.squad(to) = std::move(squad);
    }

    // Qualification places that no longer fit the number of teams shrink.
    const int n = static_cast<int>(next.teams.size());
    if (h.uefaCount > 0 && h.uefaFirstPlace + h.uefaCount - 1 > n)
        h.uefaCount = static_cast<std::uint8_t>(std::max(0, n - h.uefaFirstPlace + 1));
    if (h.promoted + h.relegated > n) {
        h.relegated = static_cast<std::uint8_t>(std::min<int>(h.relegated, n));
        h.promoted = static_cast<std::uint8_t>(n - h.relegated);
    }
    return next;
}

void OpenNextSeason(Document& doc, LeagueTable next, const Date& today) {
    const bool squads =
        std::any_of(next.squads.begin(), next.squads.end(), [](const SquadList& s) { return !s.empty(); });
    OpenSeason(doc, std::move(next), today, kNewSeasonChange);
    if (squads) doc.menu.enable(followup::SquadSaved);
}

Outcome NewSeason(Document& doc, const NewSeasonInput& input, const Date& today) {
    if (Outcome check = CheckNewSeason(doc, input); !check.ok()) return check;
    OpenNextSeason(doc, NextSeason(*doc.season, input, today), today);
    return Outcome::Done();
}

}  // namespace rzk
