// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/Ranking.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/data/PointCorrections.h"
#include "core/data/CountedResult.h"

namespace rzk {

namespace {

// What one criterion compares, best first; points take both places under
// two points for a win (fewer minus points rank higher), else the second is 0.
using Key = std::array<std::int64_t, 2>;
using Group = std::vector<std::size_t>;  // indices into the team list, in their previous order
using Run = std::span<const std::size_t>;

// Points per game as a whole number: two different quotients of games up to
// 30000 still differ after scaling, equal ones stay equal.
constexpr std::int64_t kPerGameScale = 1'000'000'000;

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
    int wins = 0;
    int awayWins = 0;
    int games = 0;
};
using Tallies = std::array<Tally, kMaxTeams + 1>;

bool KnownId(int id) { return id >= 1 && id <= kMaxTeams; }

void Count(Tally& team, int own, int other, bool away, int winPoints) {
    team.scored += own;
    team.conceded += other;
    ++team.games;
    if (away) team.awayScored += own;
    if (own > other) {
        team.plus += winPoints;
        ++team.wins;
        if (away) ++team.awayWins;
    } else if (own < other) {
        team.minus += winPoints;
    } else {
        team.plus += 1;
        team.minus += 1;
    }
}

class Ranker {
public:
    Ranker(const TeamList& teams, PointRule points, const TieBreakOrder& order, Results results)
        : teams_(teams), points_(points), order_(order), results_(results) {}

    // The teams in standings order, split into runs that are level on everything.
    Runs rank() {
        Group all(teams_.size());
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
        Runs tiers;
        tiers.order.reserve(all.size());
        rankFrom(all, 0, tiers);
        return tiers;
    }

private:
    const std::vector<Criterion>& criteria() const { return order_.criteria; }

    // The figures the team counters hold (a manual correction included) and
    // the league's point corrections; the away figures are not among them
    // and come from the results.
    Tally overall(std::size_t t) const {
        const TeamEntry& e = teams_[t];
        return {e.plusPoints + e.correction,
                e.minusPoints,
                e.goalsScored,
                e.goalsConceded,
                0,
                e.wins,
                0,
                e.games};
    }

    Key keyOf(Criterion c, const Tally& t) const {
        switch (c) {
        case Criterion::Points:
        case Criterion::HeadToHeadPoints: return {t.plus, points_ == PointRule::TwoPoints ? -t.minus : 0};
        case Criterion::PointsPerGame:
            return {t.games > 0 ? std::int64_t{t.plus} * kPerGameScale / t.games : 0, 0};
        case Criterion::GoalDifference:
        case Criterion::HeadToHeadGoalDifference: return {t.scored - t.conceded, 0};
        case Criterion::Goals:
        case Criterion::HeadToHeadGoals: return {t.scored, 0};
        case Criterion::Wins: return {t.wins, 0};
        case Criterion::AwayGoals:
        case Criterion::HeadToHeadAwayGoals: return {t.awayScored, 0};
        case Criterion::AwayWins: return {t.awayWins, 0};
        }
        return {0, 0};
    }

    // Criteria from `c` on, for a group level on every criterion before.
    void rankFrom(Run group, std::size_t c, Runs& tiers) {
        if (group.size() < 2 || c == criteria().size()) {
            tiers.add(group);
            return;
        }
        if (IsHeadToHead(criteria()[c])) {
            std::size_t end = c;
            while (end < criteria().size() && IsHeadToHead(criteria()[end])) ++end;
            const Tallies mutual = between(group);
            rankAmong(group, {c, c, end}, mutual, false, tiers);
            return;
        }
        const Criterion criterion = criteria()[c];
        // Only the away figures need the results counted; the rest is in the counters.
        const bool fromResults = criterion == Criterion::AwayGoals || criterion == Criterion::AwayWins;
        if (fromResults) countAll();
        const Runs parts = split(
            group, [&](std::size_t t) { return keyOf(criterion, fromResults ? ofAll(t) : overall(t)); });
        for (std::size_t k = 0; k < parts.size(); ++k) rankFrom(parts[k], c + 1, tiers);
    }

    // A run of head-to-head criteria first..end, now at `at`, over one table
    // of the games among the teams level when the run began.
    struct Block {
        std::size_t first, at, end;
    };
    void rankAmong(Run group, Block block, const Tallies& mutual, bool separated, Runs& tiers) {
        if (group.size() < 2) {
            tiers.add(group);
            return;
        }
        if (block.at == block.end) {
            // A group split off by the comparison compares again among itself.
            if (separated && order_.reapplyHeadToHead) {
                rankFrom(group, block.first, tiers);
            } else {
                rankFrom(group, block.end, tiers);
            }
            return;
        }
        const Criterion criterion = criteria()[block.at];
        const Runs parts = split(group, [&](std::size_t t) { return keyOf(criterion, of(mutual, t)); });
        for (std::size_t k = 0; k < parts.size(); ++k)
            rankAmong(parts[k], {block.first, block.at + 1, block.end}, mutual, separated || parts.size() > 1,
                      tiers);
    }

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

    // Every match, counted once when a criterion first needs it.
    void countAll() {
        if (!all_) all_ = tally([](int) { return true; });
    }

    template <class Counts>
    Tallies tally(Counts counts) const {
        Tallies tallies{};
        const int win = WinPoints(points_);
        const Competition* counting =
            results_.competition && AdjustsResults(*results_.competition) ? results_.competition : nullptr;
        for (std::size_t d = 0; d < results_.days.size(); ++d) {
            for (const MatchEntry& m : results_.days[d]) {
                if (m.homeTeam == m.guestTeam) continue;
                if (!KnownId(m.homeTeam) || !KnownId(m.guestTeam)) continue;
                if (!counts(m.homeTeam) || !counts(m.guestTeam)) continue;
                const Score s = counting ? CountedScore(*counting, static_cast<int>(d + 1), m)
                                         : Score{m.homeGoals, m.guestGoals};
                if (!s.counts()) continue;
                Count(tallies[static_cast<std::size_t>(m.homeTeam)], s.home, s.guest, false, win);
                Count(tallies[static_cast<std::size_t>(m.guestTeam)], s.guest, s.home, true, win);
            }
        }
        return tallies;
    }

    const Tally& of(const Tallies& tallies, std::size_t t) const {
        static const Tally none;
        const int id = teams_[t].id;
        return KnownId(id) ? tallies[static_cast<std::size_t>(id)] : none;
    }
    const Tally& ofAll(std::size_t t) const {
        static const Tally none;
        return all_ ? of(*all_, t) : none;
    }

    const TeamList& teams_;
    PointRule points_;
    const TieBreakOrder& order_;
    Results results_;
    std::optional<Tallies> all_;
};

}  // namespace

void RankStandings(TeamList& teams, PointRule points, const TieBreakOrder& order, Results results) {
    const Runs tiers = Ranker(teams, points, order, results).rank();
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
    const Competition* c = results.competition;
    if (!c || c->withdrawals.empty()) return;
    const auto gone = [c](const TeamEntry& t) {
        return std::any_of(c->withdrawals.begin(), c->withdrawals.end(),
                           [&t](const Withdrawal& w) { return w.teamId == t.id; });
    };
    const auto first =
        std::stable_partition(teams.begin(), teams.end(), [&](const TeamEntry& t) { return !gone(t); });
    // The others close up: places shared before stay shared.
    int before = -1, place = 0;
    for (auto it = teams.begin(); it != first; ++it) {
        if (it->place != before) place = static_cast<int>(it - teams.begin()) + 1;
        before = it->place;
        it->place = static_cast<std::uint8_t>(place);
    }
    for (auto it = first; it != teams.end(); ++it) it->place = kWithdrawnPlace;
}

Results ResultsUpTo(const LeagueTable& table, int day) {
    return {std::span<const MatchDayList>(table.days)
                .first(static_cast<std::size_t>(std::clamp(day, 0, kMaxDays))),
            &table.competition};
}

void RankStandings(TeamList& teams, const Rules& rules, Results results) {
    RankStandings(teams, rules.points, NamedOrder(rules.order), results);
}

void RankSeason(LeagueTable& table) {
    SetCorrections(table.teams, table.competition, StandingsDay(table));
    RankStandings(table.teams, table.header.pointRule, SeasonOrder(table), ResultsUpTo(table, kMaxDays));
}

}  // namespace rzk
