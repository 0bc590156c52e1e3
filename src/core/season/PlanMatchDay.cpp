// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/PlanMatchDay.h"

#include <algorithm>
#include <set>

#include "core/data/ChangeName.h"
#include "core/data/Lookups.h"
#include "core/data/MenuState.h"
#include "core/data/SeasonLength.h"
#include "core/data/Texts.h"
#include "core/data/NumberText.h"
#include "core/season/KickoffTimes.h"

namespace rzk {

namespace {

constexpr long kLargestTip = 99;  // the tip fields hold two digits

Outcome Refuse(const char* text) { return Outcome::Refused(kHintCaption, text); }

bool TipOk(const std::string& tip) {
    if (tip.empty()) return true;
    auto value = ReadUnsigned(tip);
    return value && *value <= kLargestTip;
}

std::int16_t TipValue(const std::string& tip) {
    return tip.empty() ? std::int16_t{-1} : static_cast<std::int16_t>(*ReadUnsigned(tip));
}

bool RowFilled(const PlanRow& row) { return !row.home.empty() || !row.guest.empty(); }

}  // namespace

std::vector<int> PlannableDays(const LeagueTable& table) {
    std::vector<int> days;
    const int count = SeasonDays(table);
    for (int d = 1; d <= count; ++d)
        if (table.day(d).empty()) days.push_back(d);
    return days;
}

int ReadDayText(std::string_view text) {
    auto value = ReadUnsigned(text);
    return value ? static_cast<int>(*value) : 0;
}

int DayOfPairing(const LeagueTable& table, std::string_view home, std::string_view guest) {
    const std::vector<int> days = DaysOfPairing(table, home, guest);
    return days.empty() ? 0 : days.back();
}

std::vector<int> DaysOfPairing(const LeagueTable& table, std::string_view home, std::string_view guest) {
    std::vector<int> days;
    for (int d = 1; d <= kMaxDays; ++d)
        for (const MatchEntry& entry : table.day(d))
            if (TeamNameById(table.teams, entry.homeTeam) == home &&
                TeamNameById(table.teams, entry.guestTeam) == guest)
                days.push_back(d);
    return days;
}

Outcome CheckPlacement(const LeagueTable& table, std::string_view home, std::string_view guest) {
    const std::vector<int> days = DaysOfPairing(table, home, guest);
    if (static_cast<int>(days.size()) < PairingLimit(table.competition.rounds)) return Outcome::Done();
    const int day = days.back();
    return Outcome::Refused(kHintCaption,
                            "Diese Begegnung gibt es schon am " + std::to_string(day) + ". Spieltag!");
}

Outcome CheckPlanDay(const Document& doc, const PlanDayInput& input) {
    if (!doc.isOpen()) return Refuse(kNoSeasonText);
    const LeagueTable& table = *doc.season;

    const int day = ReadDayText(input.dayText);
    if (day == 0 || (day <= kMaxDays && !table.day(day).empty())) return Refuse(kDayNotFreeText);
    if (std::none_of(input.rows.begin(), input.rows.end(), RowFilled)) return Refuse(kCheckPairingsText);
    if (day > kMaxDays) return Refuse(kDayOutOfRangeText);
    if (input.rows.size() > static_cast<std::size_t>(kMaxPairings)) return Refuse(kCheckPairingsText);

    std::set<int> placed;  // a team plays at most once a day
    for (const PlanRow& row : input.rows) {
        if (row.home.empty() != row.guest.empty()) return Refuse(kCheckPairingsText);
        if (!row.home.empty()) {
            const int home = TeamIdByName(table.teams, row.home);
            const int guest = TeamIdByName(table.teams, row.guest);
            if (home == 0 || guest == 0 || home == guest || !placed.insert(home).second ||
                !placed.insert(guest).second)
                return Refuse(kCheckPairingsText);
            if (Outcome placement = CheckPlacement(table, row.home, row.guest); !placement.ok())
                return placement;
        }
        if (!TipOk(row.homeTip) || !TipOk(row.guestTip)) return Refuse(kCheckTipsText);
    }
    if (!ReadKickoff(input.kickoff)) return Refuse(kCheckKickoffText);
    return Outcome::Done();
}

Outcome PlanMatchDay(Document& doc, const PlanDayInput& input, const Date& today) {
    if (Outcome check = CheckPlanDay(doc, input); !check.ok()) return check;
    LeagueTable& table = *doc.season;
    MatchDayList& list = table.day(ReadDayText(input.dayText));
    for (const PlanRow& row : input.rows) {
        if (row.home.empty()) continue;
        MatchEntry entry;  // no result, no goals, no line-ups, no spectators
        entry.homeTeam = TeamIdByName(table.teams, row.home);
        entry.guestTeam = TeamIdByName(table.teams, row.guest);
        entry.homeTip = TipValue(row.homeTip);
        entry.guestTip = TipValue(row.guestTip);
        entry.kickoff = *ReadKickoff(input.kickoff);  // every pairing of the day takes it
        list.push_back(entry);
    }
    doc.confirmChange(today, followup::DayPlanned, DayChangeName(kPlanChange, ReadDayText(input.dayText)));
    return Outcome::Done();
}

}  // namespace rzk
