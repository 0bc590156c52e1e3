// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/TieBreakOrder.h"

#include <algorithm>
#include <array>

namespace rzk {

namespace {

// Turns ranking criteria into keys and German names, supplies the ready-made tie-break orders, and
// describes or checks a list of criteria. The key, name and reverse lookups share one table
// indexed by enumerator value, so its rows must stay in enumerator order. A season's own list of
// criteria takes precedence over the named order in its header.
struct CriterionText {
    const char* key;
    const char* name;
};

// By enumerator value.
constexpr std::array<CriterionText, kCriteria> kTexts = {{
    {"points", "Punkte"},
    {"points_per_game", "Punkte je Spiel"},
    {"goal_difference", "Tordifferenz"},
    {"goals", "Tore"},
    {"wins", "Siege"},
    {"away_goals", "Auswärtstore"},
    {"away_wins", "Auswärtssiege"},
    {"head_to_head_points", "Punkte im direkten Vergleich"},
    {"head_to_head_goal_difference", "Tordifferenz im direkten Vergleich"},
    {"head_to_head_goals", "Tore im direkten Vergleich"},
    {"head_to_head_away_goals", "Auswärtstore im direkten Vergleich"},
}};

// Indexes without a bounds check, so the value must be a real enumerator.
const CriterionText& TextOf(Criterion c) { return kTexts[static_cast<std::size_t>(c)]; }

}  // namespace

// Relies on every head-to-head enumerator standing from HeadToHeadPoints onwards, with no other
// criterion after it.
bool IsHeadToHead(Criterion criterion) { return criterion >= Criterion::HeadToHeadPoints; }

const char* CriterionKey(Criterion criterion) { return TextOf(criterion).key; }
const char* CriterionName(Criterion criterion) { return TextOf(criterion).name; }

// Exact, case-sensitive match against the table's keys; an unknown or empty key gives nullopt.
std::optional<Criterion> CriterionOfKey(std::string_view key) {
    for (std::size_t i = 0; i < kTexts.size(); ++i)
        if (key == kTexts[i].key) return static_cast<Criterion>(i);
    return std::nullopt;
}

// The reference is to a function-local static, so it stays valid after the call.
const TieBreakOrder& NamedOrder(TieBreak order) {
    using C = Criterion;
    static const TieBreakOrder classic{{C::Points, C::GoalDifference, C::Goals}, false};
    // Level after goals: the points of the games among them, their away goals
    // there, their away goals in all games.
    static const TieBreakOrder goalDifference{
        {C::Points, C::GoalDifference, C::Goals, C::HeadToHeadPoints, C::HeadToHeadAwayGoals, C::AwayGoals},
        false};
    static const TieBreakOrder headToHead{{C::Points, C::HeadToHeadPoints, C::HeadToHeadGoalDifference,
                                           C::HeadToHeadGoals, C::GoalDifference, C::Goals},
                                          true};
    switch (order) {
    case TieBreak::GoalDifference: return goalDifference;
    case TieBreak::HeadToHead: return headToHead;
    case TieBreak::Classic: break;
    }
    return classic;
}

TieBreakOrder SeasonOrder(const LeagueTable& table) {
    const Competition& c = table.competition;
    // With no list of its own, the season also takes the reapply flag from the named order, and
    // the competition's flag is ignored.
    if (c.order.empty()) return NamedOrder(table.header.tieBreak);
    return {c.order, c.reapplyHeadToHead};
}

std::string OrderDescription(const TieBreakOrder& order) {
    std::string text;
    const auto add = [&text](const char* words) {
        if (!text.empty()) text += ", ";
        text += words;
    };
    const std::vector<Criterion>& list = order.criteria;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Points are left out only in first place; a list of nothing but points therefore gives an
        // empty text.
        if (i == 0 && list[i] == Criterion::Points) continue;
        // A run of head-to-head criteria reads as one comparison when it
        // starts with its points, as the named orders have it.
        if (list[i] == Criterion::HeadToHeadPoints) {
            std::size_t end = i + 1;
            while (end < list.size() && IsHeadToHead(list[end])) ++end;
            add(order.reapplyHeadToHead ? "direkter Vergleich (wiederholt)" : "direkter Vergleich");
            // Of the rest of the run only away goals are named: the head-to-head order reads
            // "direkter Vergleich (wiederholt), Tordifferenz, Tore".
            for (std::size_t k = i + 1; k < end; ++k)
                if (list[k] == Criterion::HeadToHeadAwayGoals) add("Auswärtstore im direkten Vergleich");
            // The loop's own increment then moves on to the first criterion after the run.
            i = end - 1;
            continue;
        }
        add(CriterionName(list[i]));
    }
    return text;
}

// Returns nullopt for a usable order, otherwise the German reason. Each criterion is sought among
// those before it, so points, goals, points fails at index 2 and names "Punkte".
std::optional<std::string> OrderFault(const std::vector<Criterion>& criteria) {
    if (criteria.empty()) return std::string("Die Reihenfolge braucht mindestens ein Kriterium!");
    for (std::size_t i = 0; i < criteria.size(); ++i)
        if (std::find(criteria.begin(), criteria.begin() + static_cast<std::ptrdiff_t>(i), criteria[i]) !=
            criteria.begin() + static_cast<std::ptrdiff_t>(i))
            return "Das Kriterium „" + std::string(CriterionName(criteria[i])) +
                   "“ steht zweimal in der Reihenfolge!";
    return std::nullopt;
}

}  // namespace rzk
