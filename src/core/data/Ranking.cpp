#include "core/data/Ranking.h"

#include <algorithm>
#include <array>
#include <vector>

namespace rzk {

namespace {

// What one criterion step compares, best first; unused places stay 0.
using Key = std::array<int, 4>;
using Group = std::vector<std::size_t>;  // indices into the team list, in their previous order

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
    std::vector<Group> rank() {
        Group all(teams_.size());
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
        std::vector<Group> tiers;
        if (rules_.order == TieBreak::HeadToHead) {
            for (Group& level : split(all, [&](std::size_t t) { return pointsKey(overall(t), 0, 0); }))
                directComparison(std::move(level), tiers);
            return tiers;
        }
        for (Group& level : split(all, [&](std::size_t t) { return goalsKey(overall(t)); })) {
            if (rules_.order == TieBreak::GoalDifference && level.size() > 1) {
                germanTieBreak(std::move(level), tiers);
            } else {
                tiers.push_back(std::move(level));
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
    static std::vector<Group> split(const Group& group, KeyOf keyOf) {
        std::vector<std::pair<Key, std::size_t>> keyed;
        keyed.reserve(group.size());
        for (std::size_t t : group) keyed.emplace_back(keyOf(t), t);
        // Stable insertion: the teams come nearly in order (the standings
        // before), and it needs no buffer.
        for (std::size_t i = 1; i < keyed.size(); ++i) {
            const auto item = keyed[i];
            std::size_t j = i;
            for (; j > 0 && keyed[j - 1].first < item.first; --j) keyed[j] = keyed[j - 1];
            keyed[j] = item;
        }
        std::vector<Group> runs;
        for (std::size_t i = 0; i < keyed.size(); ++i) {
            if (i == 0 || keyed[i].first != keyed[i - 1].first) runs.emplace_back();
            runs.back().push_back(keyed[i].second);
        }
        return runs;
    }

    // The matches between the teams of `group` only.
    Tallies between(const Group& group) const {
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
    void germanTieBreak(Group level, std::vector<Group>& tiers) const {
        const Tallies mutual = between(level);
        const Tallies all = tally([](int) { return true; });
        for (Group& tier : split(level, [&](std::size_t t) {
                 return pointsKey(of(mutual, t), of(mutual, t).awayScored, of(all, t).awayScored);
             }))
            tiers.push_back(std::move(tier));
    }

    // Level on points: the table of the matches between them, again for those
    // it leaves level while it separates; what it cannot separate goes by the
    // goals of all matches.
    void directComparison(Group level, std::vector<Group>& tiers) const {
        if (level.size() < 2) {
            tiers.push_back(std::move(level));
            return;
        }
        const Tallies mutual = between(level);
        std::vector<Group> parts = split(level, [&](std::size_t t) { return goalsKey(of(mutual, t)); });
        if (parts.size() == 1) {
            for (Group& tier : split(level, [&](std::size_t t) {
                     const Tally o = overall(t);
                     return Key{o.scored - o.conceded, o.scored, 0, 0};
                 }))
                tiers.push_back(std::move(tier));
            return;
        }
        for (Group& part : parts) directComparison(std::move(part), tiers);
    }

    const TeamList& teams_;
    Rules rules_;
    Results results_;
};

}  // namespace

void RankStandings(TeamList& teams, const Rules& rules, Results results) {
    const std::vector<Group> tiers = Ranker(teams, rules, results).rank();
    TeamList sorted;
    sorted.reserve(teams.size());
    for (const Group& tier : tiers) {
        const auto place = static_cast<std::uint8_t>(sorted.size() + 1);
        for (std::size_t t : tier) {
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
