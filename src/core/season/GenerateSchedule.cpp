// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/GenerateSchedule.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/data/Lookups.h"
#include "core/data/MenuState.h"
#include "core/data/Texts.h"
#include "core/season/ManipulateTable.h"
#include "core/data/NumberText.h"
#include "core/season/PlanMatchDay.h"

namespace rzk {

namespace {

Outcome Refuse(const char* text) { return Outcome::Refused(kHintCaption, text); }

// One half of the circle method for an even count: position count-1 stays,
// the others turn one step a day. Venues alternate with the distance from
// the turning centre, which leaves every team at most one repeat per half.
Fixture CircleHalf(int count) {
    const int ring = count - 1;
    Fixture half;
    for (int r = 0; r < ring; ++r) {
        std::vector<std::pair<int, int>> day;
        if (r % 2 == 0) {
            day.emplace_back(r, count - 1);
        } else {
            day.emplace_back(count - 1, r);
        }
        for (int i = 1; i < count / 2; ++i) {
            const int a = (r + i) % ring;
            const int b = (r - i + ring) % ring;
            if (i % 2 == 1) {
                day.emplace_back(a, b);
            } else {
                day.emplace_back(b, a);
            }
        }
        half.push_back(std::move(day));
    }
    return half;
}

std::vector<std::pair<int, int>> Swapped(const std::vector<std::pair<int, int>>& day) {
    std::vector<std::pair<int, int>> swapped;
    for (auto [home, guest] : day) swapped.emplace_back(guest, home);
    return swapped;
}

bool NamesUnique(const TeamList& teams) {
    std::set<std::string> names;
    for (const TeamEntry& team : teams)
        if (!names.insert(team.name).second) return false;
    return true;
}

bool IsEveryTeamOnce(const TeamList& teams, const std::vector<std::string>& order) {
    std::vector<std::string> given = order;
    std::vector<std::string> names;
    for (const TeamEntry& team : teams) names.push_back(team.name);
    std::sort(given.begin(), given.end());
    std::sort(names.begin(), names.end());
    return given == names;
}

}  // namespace

std::uint64_t SeededRandom::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t SeededRandom::below(std::uint64_t bound) {
    // Reject the few values that would favour the low remainders.
    const std::uint64_t threshold = (0 - bound) % bound;
    std::uint64_t value = next();
    while (value < threshold) value = next();
    return value % bound;
}

std::vector<std::string> ShuffledOrder(std::vector<std::string> names, std::uint64_t seed) {
    SeededRandom random(seed);
    for (std::size_t i = names.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(random.below(i));
        std::swap(names[i - 1], names[j]);
    }
    return names;
}

Fixture RoundRobin(int teams, bool mirror, int rounds) {
    if (teams < 2) return {};
    const int count = teams % 2 == 0 ? teams : teams + 1;  // the extra position is the rest
    Fixture half = CircleHalf(count);
    // Starting two days into the circle keeps the turn between the halves
    // free of a third home or away game in a row.
    if (count >= 6) std::rotate(half.begin(), half.begin() + 2, half.end());
    Fixture second;
    for (std::size_t d = 0; d < half.size(); ++d) {
        const std::size_t source = mirror ? d : (d + 1) % half.size();
        second.push_back(Swapped(half[source]));
    }
    // Further rounds repeat the first two in turn.
    Fixture plan;
    for (int r = 0; r < rounds; ++r) {
        const Fixture& round = r % 2 == 0 ? half : second;
        plan.insert(plan.end(), round.begin(), round.end());
    }
    if (count != teams) {
        for (auto& day : plan)
            std::erase_if(
                day, [teams](const std::pair<int, int>& p) { return p.first >= teams || p.second >= teams; });
    }
    return plan;
}

std::vector<std::string> ScheduleOrder(const LeagueTable& table, const GenerateScheduleInput& input) {
    std::vector<std::string> order = input.order;
    if (order.empty())
        for (const TeamEntry& team : table.teams) order.push_back(team.name);
    if (input.seed) order = ShuffledOrder(std::move(order), *input.seed);
    return order;
}

Notice PlanFreeDaysQuestion() { return Notice{kWarningCaption, kPlanFreeDaysText, Icon::Question}; }

Outcome GenerateSchedule(Document& doc, const GenerateScheduleInput& input, const Ask& ask,
                         const Date& today) {
    if (!doc.isOpen()) return Refuse(kNoSeasonText);
    const LeagueTable& table = *doc.season;
    const int teams = static_cast<int>(table.teams.size());
    if (teams < 2) return Refuse(kTooFewTeamsText);
    if (!NamesUnique(table.teams)) return Refuse(kDuplicateNamesText);
    if (!input.order.empty() && !IsEveryTeamOnce(table.teams, input.order)) return Refuse(kCheckOrderText);

    const std::vector<std::string> order = ScheduleOrder(table, input);
    const Fixture plan = RoundRobin(teams, input.mirror, table.competition.rounds);
    if (plan.size() > static_cast<std::size_t>(kMaxDays)) return Refuse(kCheckOrderText);

    int planned = 0;
    for (std::size_t d = 1; d <= plan.size(); ++d)
        if (!table.day(static_cast<int>(d)).empty()) ++planned;
    if (planned == static_cast<int>(plan.size())) return Refuse(kAllDaysPlannedText);
    if (planned > 0 && !ask(PlanFreeDaysQuestion())) return Declined();

    // Pairings are told apart by team id: with unique names that is what the
    // planning dialog's check by name means, and it needs no search per row.
    // Nothing below can be refused, so the season is changed in place.
    std::map<std::string, int> ids;
    for (const TeamEntry& team : table.teams) ids.emplace(team.name, team.id);
    std::map<std::pair<int, int>, int> existing;  // how often each pairing is planned
    for (const MatchDayList& list : table.days)
        for (const MatchEntry& entry : list) ++existing[{entry.homeTeam, entry.guestTeam}];
    const int limit = PairingLimit(table.competition.rounds);
    bool any = false;
    for (std::size_t d = 0; d < plan.size(); ++d) {
        MatchDayList& list = doc.season->day(static_cast<int>(d + 1));
        if (!list.empty()) continue;
        for (auto [home, guest] : plan[d]) {
            MatchEntry entry;  // no result, no tips, no goals, no line-ups, no spectators
            entry.homeTeam = static_cast<std::int16_t>(ids.at(order[static_cast<std::size_t>(home)]));
            entry.guestTeam = static_cast<std::int16_t>(ids.at(order[static_cast<std::size_t>(guest)]));
            if (int& count = existing[{entry.homeTeam, entry.guestTeam}]; count < limit) {
                ++count;
                list.push_back(entry);
            }
        }
        if (list.empty()) continue;
        any = true;
    }
    if (!any) return Refuse(kNothingLeftText);
    // The whole plan is one change.
    doc.confirmChange(today, followup::DayPlanned, kScheduleChange);
    return Outcome::Done();
}

}  // namespace rzk
