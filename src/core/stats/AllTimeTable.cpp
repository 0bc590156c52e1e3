// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/AllTimeTable.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace rzk {

namespace {

// Sums several seasons into one ranked table, with renamed teams counted under one name.
// JoinRenames flattens a list of rename pairs into a map of the form AllTimeRule::same takes,
// AllTimeTable passes every team name through CurrentName with that map before adding its figures,
// and the finished rows are sorted and placed. Rank supplies the key for both last steps: points,
// then goal difference, then goals scored, so rows that tie on all three share a place.
auto Rank(const AllTimeRow& r) {
    return std::make_tuple(r.points, r.goalsScored - r.goalsConceded, r.goalsScored);
}

}  // namespace

std::string CurrentName(const std::string& name, const std::map<std::string, std::string>& same) {
    std::string current = name;
    std::set<std::string> seen{current};
    for (auto it = same.find(current); it != same.end(); it = same.find(current)) {
        if (!seen.insert(it->second).second) break;
        current = it->second;
    }
    return current;
}

std::optional<std::map<std::string, std::string>> JoinRenames(
    const std::vector<std::pair<std::string, std::string>>& renames, std::string& conflict) {
    std::map<std::string, std::string> next;
    for (const auto& [from, to] : renames) {
        // emplace keeps the first entry, so a pair repeated with the same new name passes and only
        // a differing one is a conflict.
        const auto [it, added] = next.emplace(from, to);
        if (!added && it->second != to) {
            conflict = from;
            return std::nullopt;
        }
    }
    const auto end = [&](std::string name) {
        std::set<std::string> seen;
        while (next.count(name) && seen.insert(name).second) name = next[name];
        if (!next.count(name)) return name;
        std::set<std::string> circle;  // `name` lies on it
        for (std::string n = name; circle.insert(n).second;) n = next[n];
        // Searching from the back finds the last rename given on the circle, so every name on it
        // gets the same end. With A=B, B=A both end at A, and the joined map holds only B to A.
        for (auto it = renames.rbegin(); it != renames.rend(); ++it)
            if (circle.count(it->first)) return it->second;
        return name;
    };
    std::map<std::string, std::string> joined;
    for (const auto& [from, to] : next) {
        std::string last = end(from);
        if (last != from) joined.emplace(from, std::move(last));
    }
    return joined;
}

std::vector<AllTimeRow> AllTimeTable(const std::vector<const LeagueTable*>& seasons,
                                     const AllTimeRule& rule) {
    std::map<std::string, AllTimeRow> byName;
    for (const LeagueTable* season : seasons) {
        std::set<std::string> counted;  // a name twice in one season is one season
        for (const TeamEntry& team : season->teams) {
            const std::string& name = CurrentName(team.name, rule.same);
            AllTimeRow& row = byName[name];
            row.name = name;
            if (counted.insert(name).second) ++row.seasons;
            row.games += team.games;
            row.wins += team.wins;
            row.draws += team.draws;
            row.losses += team.losses;
            row.goalsScored += team.goalsScored;
            row.goalsConceded += team.goalsConceded;
            row.corrections += team.correction;
        }
    }
    std::vector<AllTimeRow> rows;
    for (auto& [name, row] : byName) {
        // Derived only after all seasons are summed: 10 wins, 5 draws and a correction of -2 at 2
        // points per win give 23.
        row.points = row.wins * rule.pointsPerWin + row.draws + row.corrections;
        rows.push_back(row);
    }
    // byName iterates in name order and the sort is stable, so rows of equal rank stay sorted by
    // name.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const AllTimeRow& a, const AllTimeRow& b) { return Rank(a) > Rank(b); });
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].place =
            i > 0 && Rank(rows[i]) == Rank(rows[i - 1]) ? rows[i - 1].place : static_cast<int>(i) + 1;
    return rows;
}

}  // namespace rzk
