// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/Ranking.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace rzk {

namespace {

// What one criterion step compares, best first; unused places stay 0.
using Key = std::array<int, 4>;
using Group = std::vector<std::size_t>;  // indices into the team list, in their previous order
using Run = std::span<const std::size_t>;

// Runs of teams one after the other, kept flat: a ranking is made for every
// day of a replay, and a list per run cost more than the ranking.
struct Runs {
    Group order;
    std::vector<std::size_t> ends;  // run k is order[ends[k - 1], ends[k])

    std::size_t size() const { return ends.size(); }
    Run operator[](std::size_t k) const {
        const std::size_t from = k == 0 ? 0 : ends[k - 1];
        return Run(order).subspan(from, ends[k] - from);
    }
    void add(Run run) {
        order.insert(order.end(), run.begin(), run.end());
        ends.push_back(order.size());
    }
};

// One team's figures from a set of matches, indexed by team id.
struct Tally {
    int plus = 0;
    int minus = 0;
    int scored = 0;
    int conceded = 0;
    int awayScored = 0;
};
using Tallies = std::array<Tally, kMaxTeams + 1>;

bool KnownId(int id) { return id >= 1 && id <= kMaxTeams; }

void Count(Tally& team, int own, int other, bool away, int winPoints) {
    team.scored += own;
    team.conceded += other;
    if (away) team.awayScored += own;
    if (own > other) {
        team.plus += winPoints;
    } else if (own < other) {
        team.minus += winPoints;
    } else {
        team.plus += 1;
        team.minus += 1;
    }
}

class Ranker {
public:
    Ranker(const TeamList& teams, const Rules& rules, Results results)
        : teams_(teams), rules_(rules), results_(results) {}

    // The teams in standings order, split into runs that are level on everything.
    Runs rank() {
        Group all(teams_.size());
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
        Runs tiers;
        tiers.order.reserve(all.size());
        if (rules_.order == TieBreak::HeadToHead) {
            const Runs levels = split(all, [&](std::size_t t) { return pointsKey(overall(t), 0, 0); });
            for (std::size_t k = 0; k < levels.size(); ++k) directComparison(levels[k], tiers);
            return tiers;
        }
        const Runs levels = split(all, [&](std::size_t t) { return goalsKey(overall(t)); });
        for (std::size_t k = 0; k < levels.size(); ++k) {
            if (rules_.order == TieBreak::GoalDifference && levels[k].size() > 1) {
                germanTieBreak(levels[k], tiers);
            } else {
                tiers.add(levels[k]);
            }
        }
        return tiers;
    }

private:
    Tally overall(std::size_t t) const {
        const TeamEntry& e = teams_[t];
        return {e.plusPoints, e.minusPoints, e.goalsScored, e.goalsConceded, 0};
    }

    // Points first; under two points for a win fewer minus points count too.
    Key pointsKey(const Tally& t, int third, int fourth) const {
        const int minus = rules_.points == PointRule::TwoPoints ? -t.minus : 0;
        return {t.plus, minus, third, fourth};
    }
    Key goalsKey(const Tally& t) const { return pointsKey(t, t.scored - t.conceded, t.scored); }

    // Stable: equal keys keep the group's order. Best key first, then the runs of equal keys.
    template <class KeyOf>
    static Runs split(Run group, KeyOf keyOf) {
        std::vector<Key> keys;
        keys.reserve(group.size());
        for (std::size_t t : group) keys.push_back(keyOf(t));
        // Positions in the group, best key first. Stable insertion: the teams
        // come nearly in order (the standings before), and it needs no buffer.
        std::vector<std::size_t> at(group.size());
        for (std::size_t i = 0; i < at.size(); ++i) {
            std::size_t j = i;
            for (; j > 0 && keys[at[j - 1]] < keys[i]; --j) at[j] = at[j - 1];
            at[j] = i;
        }
        Runs runs;
        runs.order.reserve(at.size());
        for (std::size_t i = 0; i < at.size(); ++i) {
            if (i > 0 && keys[at[i]] != keys[at[i - 1]]) runs.ends.push_back(i);
            runs.order.push_back(group[at[i]]);
        }
        if (!at.empty()) runs.ends.push_back(at.size());
        return runs;
    }

    // The matches between the teams of `group` only.
    Tallies between(Run group) const {
        std::array<bool, kMaxTeams + 1> member{};
        for (std::size_t t : group)
            if (KnownId(teams_[t].id)) member[static_cast<std::size_t>(teams_[t].id)] = true;
        return tally([&](int id) { return member[static_cast<std::size_t>(id)]; });
    }

    template <class Counts>
    Tallies tally(Counts counts) const {
        Tallies tallies{};
        const int win = WinPoints(rules_.points);
        for (const MatchDayList& day : results_) {
            for (const MatchEntry& m : day) {
                if (!m.hasResult() || m.homeTeam == m.guestTeam) continue;
                if (!KnownId(m.homeTeam) || !KnownId(m.guestTeam)) continue;
                if (!counts(m.homeTeam) || !counts(m.guestTeam)) continue;
                Count(tallies[static_cast<std::size_t>(m.homeTeam)], m.homeGoals, m.guestGoals, false, win);
                Count(tallies[static_cast<std::size_t>(m.guestTeam)], m.guestGoals, m.homeGoals, true, win);
            }
        }
        return tallies;
    }

    const Tally& of(const Tallies& tallies, std::size_t t) const {
        static const Tally none;
        const int id = teams_[t].id;
        return KnownId(id) ? tallies[static_cast<std::size_t>(id)] : none;
    }

    // Level on points, goal difference and goals: the points of the matches
    // between them, their away goals there, their away goals in all matches.
    void germanTieBreak(Run level, Runs& tiers) const {
        const Tallies mutual = between(level);
        const Tallies all = tally([](int) { return true; });
        const Runs parts = split(level, [&](std::size_t t) {
            return pointsKey(of(mutual, t), of(mutual, t).awayScored, of(all, t).awayScored);
        });
        for (std::size_t k = 0; k < parts.size(); ++k) tiers.add(parts[k]);
    }

    // Level on points: the table of the matches between them, again for those
    // it leaves level while it separates; what it cannot separate goes by the
    // goals of all matches.
    void directComparison(Run level, Runs& tiers) const {
        if (level.size() < 2) {
            tiers.add(level);
            return;
        }
        const Tallies mutual = between(level);
        const Runs parts = split(level, [&](std::size_t t) { return goalsKey(of(mutual, t)); });
        if (parts.size() == 1) {
            const Runs byGoals = split(level, [&](std::size_t t) {
                const Tally o = overall(t);
                return Key{o.scored - o.conceded, o.scored, 0, 0};
            });
            for (std::size_t k = 0; k < byGoals.size(); ++k) tiers.add(byGoals[k]);
            return;
        }
        for (std::size_t k = 0; k < parts.size(); ++k) directComparison(parts[k], tiers);
    }

    const TeamList& teams_;
    Rules rules_;
    Results results_;
};

}  // namespace

void RankStandings(TeamList& teams, const Rules& rules, Results results) {
    const Runs tiers = Ranker(teams, rules, results).rank();
    TeamList sorted;
    sorted.reserve(teams.size());
    for (std::size_t k = 0; k < tiers.size(); ++k) {
        const auto place = static_cast<std::uint8_t>(sorted.size() + 1);
        for (std::size_t t : tiers[k]) {
            sorted.push_back(std::move(teams[t]));
            sorted.back().place = place;
        }
    }
    teams = std::move(sorted);
}

Results ResultsUpTo(const LeagueTable& table, int day) {
    return Results(table.days).first(static_cast<std::size_t>(std::clamp(day, 0, kMaxDays)));
}

void RankSeason(LeagueTable& table) { RankStandings(table.teams, table.header.rules(), table.days); }

}  // namespace rzk
