// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/CountedResult.h"

#include <algorithm>

#include "core/data/Ranking.h"
#include "core/data/Standings.h"

namespace rzk {

namespace {

const Withdrawal* WithdrawalOf(const Competition& c, int team) {
    for (const Withdrawal& w : c.withdrawals)
        if (w.teamId == team) return &w;
    return nullptr;
}

}  // namespace

const AwardedResult* AwardOf(const Competition& c, int day, const MatchEntry& m) {
    for (const AwardedResult& a : c.awarded)
        if (a.day == day && a.homeTeam == m.homeTeam && a.guestTeam == m.guestTeam) return &a;
    return nullptr;
}

// The order of the checks is the order of precedence. With 3:0 as award goals and a guest
// withdrawn from day 20 under Award, its game on day 19 keeps the played result and the one on day
// 20 counts 3:0, unless the league awarded another result.
Score CountedScore(const Competition& c, int day, const MatchEntry& m) {
    const Score played{m.homeGoals, m.guestGoals};
    if (!AdjustsResults(c)) return played;
    const Withdrawal* home = WithdrawalOf(c, m.homeTeam);
    const Withdrawal* guest = WithdrawalOf(c, m.guestTeam);
    // The day of the withdrawal plays no part here: annulling also covers the games before it.
    // Past this point any withdrawal left follows the Award rule.
    if ((home && home->rule == WithdrawalRule::Annul) || (guest && guest->rule == WithdrawalRule::Annul))
        return {};
    if (const AwardedResult* a = AwardOf(c, day, m)) return {a->homeGoals, a->guestGoals};
    const bool homeGone = home && day >= home->day;
    const bool guestGone = guest && day >= guest->day;
    if (homeGone && guestGone) return {};  // nobody left to win it
    const auto& [winner, loser] = c.awardGoals;
    if (homeGone) return {loser, winner};
    if (guestGone) return {winner, loser};
    return played;
}

bool OutOfSeason(const Competition& c, int day, const MatchEntry& m) {
    if (c.withdrawals.empty()) return false;
    if (!WithdrawalOf(c, m.homeTeam) && !WithdrawalOf(c, m.guestTeam)) return false;
    return !CountedScore(c, day, m).counts();
}

Counting CountingOf(const Competition& c, int day, const MatchEntry& m) {
    if (!AdjustsResults(c)) return Counting::Played;
    const Score counted = CountedScore(c, day, m);
    // A pairing that was never played has nothing to annul and is reported as Played.
    if (!counted.counts()) return m.hasResult() ? Counting::Annulled : Counting::Played;
    // A league award equal to the played result still reports Awarded, which is why AwardOf is
    // asked as well as the score.
    if (counted == Score{m.homeGoals, m.guestGoals} && !AwardOf(c, day, m)) return Counting::Played;
    return Counting::Awarded;
}

// The returned reference may point into the table or into `scratch`, so both must outlive its use.
// `scratch` is filled only when at least one score differs.
const MatchDayList& CountedDay(const LeagueTable& table, int day, MatchDayList& scratch) {
    const MatchDayList& stored = table.day(day);
    if (!AdjustsResults(table.competition)) return stored;
    bool same = true;
    for (const MatchEntry& m : stored)
        same = same && CountedScore(table.competition, day, m) == Score{m.homeGoals, m.guestGoals};
    if (same) return stored;
    scratch = stored;
    for (MatchEntry& m : scratch) {
        const Score s = CountedScore(table.competition, day, m);
        m.homeGoals = static_cast<std::int16_t>(s.home);
        m.guestGoals = static_cast<std::int16_t>(s.guest);
    }
    return scratch;
}

// Expects table.competition to hold the new rules already. On false that competition stays in
// place; only the teams, flags and current day are kept from changing.
bool Recount(LeagueTable& table, const Competition& before) {
    const PointRule rule = table.header.pointRule;
    const auto scored = [](const MatchEntry& m, Score s) {
        MatchEntry counted = m;
        counted.homeGoals = static_cast<std::int16_t>(s.home);
        counted.guestGoals = static_cast<std::int16_t>(s.guest);
        return counted;
    };
    // Teams, flags and last day are worked on as copies and stored after the last day has passed,
    // so a failure on a late day cannot leave earlier days half counted.
    TeamList teams = table.teams;
    auto flags = table.header.resultsFlag;
    int lastDay = table.header.currentDay;
    for (int d = 1; d <= kMaxDays; ++d) {
        MatchDayList was, now;
        for (const MatchEntry& m : table.day(d)) {
            const Score old = CountedScore(before, d, m);
            const Score counted = CountedScore(table.competition, d, m);
            // Only pairings whose score changed are collected, the same ones in both lists. If a
            // 2:1 becomes 0:3, `was` holds the 2:1 and `now` the 0:3.
            if (old == counted) continue;
            was.push_back(scored(m, old));
            now.push_back(scored(m, counted));
        }
        if (was.empty()) continue;
        // The old scores must go out before the check, so that CountersHold judges the new ones
        // against counters that no longer contain them.
        RetractResults(teams, was, rule);
        if (!CountersHold(teams, now, rule)) return false;
        ApplyResults(teams, now, rule);
        bool any = false;
        for (const MatchEntry& m : table.day(d))
            any = any || m.hasResult() || CountedScore(table.competition, d, m).counts();
        // Days count from 1 and flags from 0. An awarded result flags a day on which nothing was
        // played.
        flags[static_cast<std::size_t>(d - 1)] = any ? 1 : 0;
        // The current day can only rise here: an award on day 30 moves it from 26 to 30, while a
        // change on day 10 leaves it at 26.
        if (any) lastDay = std::max(lastDay, d);
    }
    table.teams = std::move(teams);
    table.header.resultsFlag = flags;
    table.header.currentDay = static_cast<std::uint8_t>(lastDay);
    RankSeason(table);  // trends stay as the last result entry set them, as after a manipulation
    return true;
}

}  // namespace rzk
