// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/Settings.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/data/MatchChunks.h"
#include "core/data/NumberText.h"
#include "core/data/Ranking.h"
#include "core/data/Texts.h"
#include "core/data/TieBreakOrder.h"

namespace rzk {

namespace {

// Applies the qualification settings, colours, report sizes and ranking rules to the open season
// in two phases. ApplySettings first runs all checks against the unchanged season; the helpers
// scan the planned pairings and filled report slots, and converted points go into a copy. Only
// when nothing is refused does it write the header, extension, competition and teams. Ranking
// comes after these writes because it reads the new rules, and confirming the change comes last. A
// new check therefore belongs before the first write.
constexpr std::int64_t kLargestColour = 0xFFFFFF;

Outcome Refuse(const char* text) { return Outcome::Refused(kErrorCaption, text); }

bool CountOk(int count) { return count >= 0 && count <= kMaxQualifiers; }
// The colour is still 64 bits wide here, so an oversized value is caught before it is narrowed to
// 32 bits.
bool ColourOk(std::int64_t colour) { return colour >= 0 && colour <= kLargestColour; }

// Each team's points under the other rule: every win and loss is worth one
// point more (or less) on its side; draws and manual corrections stay.
// Nothing, when a counter would leave what its byte holds.
std::optional<TeamList> ConvertPoints(const TeamList& teams, PointRule to) {
    // Going to three points, a team with 10 wins, 5 losses and 23:13 points becomes 33:18; going
    // back subtracts the same amounts.
    const int step = to == PointRule::ThreePoints ? 1 : -1;
    constexpr int kLargestPoints = 255;
    TeamList converted = teams;
    for (TeamEntry& team : converted) {
        // Summed as int so that the range check sees the true value: 250 points and 10 more wins
        // give 260, which a byte would wrap. One team out of range drops the whole conversion.
        const int plus = team.plusPoints + step * team.wins;
        const int minus = team.minusPoints + step * team.losses;
        if (plus < 0 || plus > kLargestPoints || minus < 0 || minus > kLargestPoints) return std::nullopt;
        team.plusPoints = static_cast<std::uint8_t>(plus);
        team.minusPoints = static_cast<std::uint8_t>(minus);
    }
    return converted;
}

// Reducing the rounds must leave every planned day and pairing in the season.
bool PlanFitsRounds(const LeagueTable& table, int rounds) {
    const int days = SeasonDays(static_cast<int>(table.teams.size()), rounds);
    std::map<std::pair<int, int>, int> planned;
    for (int d = 1; d <= kMaxDays; ++d)
        for (const MatchEntry& e : table.day(d)) {
            // Even a single pairing after the last day of the shorter season is enough to refuse.
            if (d > days) return false;
            // The key is ordered, so home and return match count separately. The increment comes
            // first, so the current match is included in the comparison.
            if (++planned[{e.homeTeam, e.guestTeam}] > PairingLimit(rounds)) return false;
        }
    return true;
}

}  // namespace

std::optional<std::string> AwardGoalsFault(const std::array<int, 2>& goals) {
    for (int g : goals)
        if (g < 0 || g > 99) return std::string(kAwardGoalsText);
    return std::nullopt;
}

namespace {

constexpr const char* kReportSizesUsedText =
    "Es sind bereits mehr Auswechslungen oder Auswechselspieler eingetragen, als diese Vorgaben zulassen!";

// Both numbers are the highest slot in use, counted from 1, not how many are filled; 0 means none.
struct ReportUse {
    int substitutions = 0;
    int bench = 0;
};

// The last substitution and bench slot any pairing fills, so that smaller
// settings never hide stored players.
ReportUse UsedReportSizes(const LeagueTable& table) {
    ReportUse used;
    for (const MatchDayList& day : table.days) {
        for (const MatchEntry& m : day) {
            for (const MatchSide* side : {&m.homeSide, &m.guestSide}) {
                for (int s = 0; s < kSubstitutions; ++s) {
                    const auto i = static_cast<std::size_t>(s);
                    // Any one of these entries marks the slot as used; a minute of -1 means none
                    // entered. Cautions of substitutes sit behind the lineup's, hence the offset.
                    // If only the third slot (s = 2) is filled, the result is 3.
                    if (side->playersOff[i] != 0 || side->playersOn[i] != 0 ||
                        side->substitutionMinute[i] != -1 || side->cautions[kLineupSlots + i] != 0)
                        used.substitutions = std::max(used.substitutions, s + 1);
                }
                for (int b = 0; b < kBenchSlots; ++b)
                    if (side->bench[static_cast<std::size_t>(b)] != 0)
                        used.bench = std::max(used.bench, b + 1);
            }
        }
    }
    return used;
}

}  // namespace

Outcome ApplySettings(Document& doc, const SettingsInput& input, const Date& today, const RulesInput& rules) {
    if (!doc.isOpen()) return Refuse(kNoSeasonText);
    LeagueTable& table = *doc.season;
    const int teams = static_cast<int>(table.teams.size());
    const bool champion = input.leaderTitle == 0;

    if (input.leaderTitle != 0 && input.leaderTitle != 1) return Refuse(kLeaderTitleText);
    if (champion) {
        // An empty place list reads 0; that is harmless only without UEFA-cup places.
        const int lowestPlace = input.uefaCount > 0 ? 1 : 0;
        // The last UEFA-cup place must exist: with 18 teams, first place 16 and count 3 end at 18
        // and pass, while count 4 ends at 19 and is refused.
        if (!CountOk(input.uefaCount) || input.uefaFirstPlace < lowestPlace || input.uefaFirstPlace > teams ||
            input.uefaFirstPlace + input.uefaCount - 1 > teams)
            return Refuse(kCheckUefaText);
    } else {
        if (!CountOk(input.promoted)) return Refuse(kPromotedRangeText);
        // The sum is tested only for a relegated count in range; otherwise the range check further
        // down gives its own message.
        if (CountOk(input.relegated) && input.promoted + input.relegated > teams)
            return Refuse(kTooManyPromotedText);
    }
    if (!CountOk(input.relegated)) return Refuse(kRelegatedRangeText);
    if (!ColourOk(input.textColour) || !ColourOk(input.backgroundColour)) return Refuse(kColourRangeText);
    // Sizes left out fall back to the season's own, so the checks below see the pair that will
    // really be stored.
    const int substitutions = input.substitutions.value_or(table.extension.substitutions);
    const int bench = input.benchSize.value_or(table.extension.benchSize);
    if (!ValidReportSettings(substitutions, bench)) return Refuse(kReportSizesText);
    if (const ReportUse used = UsedReportSizes(table);
        used.substitutions > substitutions || used.bench > bench)
        return Refuse(kReportSizesUsedText);

    const Competition& competition = table.competition;
    // The plan is checked only when the number of rounds changes.
    if (rules.rounds && *rules.rounds != competition.rounds) {
        if (auto fault = RoundsFault(teams, *rules.rounds)) return Outcome::Refused(kErrorCaption, *fault);
        if (!PlanFitsRounds(table, *rules.rounds)) return Refuse(kRoundsTooFewText);
    }
    if (rules.criteria)
        if (auto fault = OrderFault(*rules.criteria)) return Outcome::Refused(kErrorCaption, *fault);
    if (rules.awardGoals)
        if (auto fault = AwardGoalsFault(*rules.awardGoals)) return Outcome::Refused(kErrorCaption, *fault);

    // Taken before any write, as the comparison at the end needs the order that was in force.
    const TieBreakOrder orderBefore = SeasonOrder(table);
    const Rules before = table.header.rules();
    const Rules after{rules.pointRule.value_or(before.points), rules.tieBreak.value_or(before.order)};
    std::optional<TeamList> converted;
    if (after.points != before.points) {
        converted = ConvertPoints(table.teams, after.points);
        if (!converted) return Refuse(kPointRuleOverflowText);
    }

    TableHeader& header = table.header;
    header.leaderTitle = champion ? 0 : 1;
    if (champion) {
        header.uefaCount = static_cast<std::uint8_t>(input.uefaCount);
        header.uefaFirstPlace = static_cast<std::uint8_t>(input.uefaFirstPlace);
        header.promoted = 0;  // the promoted list shows 0 and is disabled in this mode
    } else {
        header.promoted = static_cast<std::uint8_t>(input.promoted);  // UEFA-cup values stay as stored
    }
    header.relegated = static_cast<std::uint8_t>(input.relegated);
    header.textColour = static_cast<std::uint32_t>(input.textColour);
    header.backgroundColour = static_cast<std::uint32_t>(input.backgroundColour);
    table.extension.substitutions = static_cast<std::uint8_t>(substitutions);
    table.extension.benchSize = static_cast<std::uint8_t>(bench);
    Competition& own = table.competition;
    if (rules.rounds) own.rounds = *rules.rounds;
    if (rules.awardGoals) own.awardGoals = *rules.awardGoals;
    // A named order clears the league's own list first; criteria given in the same input are
    // stored afterwards and win.
    if (rules.tieBreak) own.order.clear();
    if (rules.criteria) own.order = *rules.criteria;
    if (rules.reapplyHeadToHead) own.reapplyHeadToHead = *rules.reapplyHeadToHead;
    // With an empty list the flag would be reset just below. Copying the named order's criteria
    // into the list lets a differing choice survive.
    if (own.order.empty() && rules.reapplyHeadToHead &&
        *rules.reapplyHeadToHead != NamedOrder(after.order).reapplyHeadToHead)
        own.order =
            NamedOrder(after.order).criteria;  // a named order reapplied otherwise is a list of its own
    if (own.order.empty()) own.reapplyHeadToHead = false;  // the named orders know their own
    // The converted points must be in place before RankSeason runs.
    if (converted) table.teams = std::move(*converted);
    header.pointRule = after.points;
    header.tieBreak = after.order;
    // SeasonOrder is compared as well, because a changed criteria list leaves the header's rules
    // equal.
    if (after != before || SeasonOrder(table) != orderBefore) RankSeason(table);
    doc.confirmChange(today, {}, kSettingsChange);
    return Outcome::Done();
}

}  // namespace rzk
