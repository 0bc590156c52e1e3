// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scorers/GoalScorer.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include "core/data/ChangeName.h"
#include "core/data/Lookups.h"
#include "core/data/MenuState.h"
#include "core/data/Texts.h"
#include "core/data/NumberText.h"

namespace rzk {

namespace {

constexpr std::size_t kReadChars = 2;  // the score edits hold two characters

Outcome Refuse(const char* text) { return Outcome::Refused(kHintCaption, text); }

// A refusal pointing at goal row `row`; `field` is kScoreField, kMinuteField
// or kScorerField.
Outcome RefuseRow(const char* text, std::size_t row, int field) {
    return Refuse(text).pointAt({0, static_cast<int>(row), field});
}

// The player with this id; several records of one id: the last, as the lookups do.
template <class Squad>
auto* PlayerById(Squad* squad, int id) {
    using Entry = std::remove_reference_t<decltype((*squad)[0])>;
    if (!squad || id == 0) return static_cast<Entry*>(nullptr);
    const auto it =
        std::find_if(squad->rbegin(), squad->rend(), [id](const PlayerEntry& p) { return p.playerId == id; });
    return it == squad->rend() ? static_cast<Entry*>(nullptr) : &*it;
}

// The first two characters as typed; a character may take several UTF-8 bytes.
std::string_view FirstChars(std::string_view text) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80 && chars++ == kReadChars) return text.substr(0, i);
    }
    return text;
}

// The checks compare scores and minutes as one unsigned byte each.
int Byte(long value) { return static_cast<int>(static_cast<std::uint8_t>(value)); }

struct ParsedRow {
    std::optional<long> home, guest;  // nullopt: empty
    MatchMinute minute;               // minute -1: empty
};

// Whether a minute text is a number or "number+number", so that a figure out
// of range is told as a wrong minute, not as a wrong entry.
bool MinuteShaped(std::string_view text) {
    if (ReadInteger(text)) return true;
    const std::size_t plus = text.find('+');
    return plus != std::string_view::npos && plus > 0 && ReadInteger(text.substr(0, plus)) &&
           ReadInteger(text.substr(plus + 1));
}

void Append(std::vector<std::int16_t>& ids, const SquadList* squad, std::int16_t id) {
    if (id == 0 || !PlayerById(squad, id)) return;
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

}  // namespace

ScorerSource StoredScorerSource(const TableHeader& header) {
    return header.scorerSource == 1 ? ScorerSource::Lineup : ScorerSource::Squad;
}

GoalRows GoalRowsOf(const LeagueTable& table, const MatchEntry& match) {
    const auto text = [](std::int16_t value) { return value == -1 ? std::string() : std::to_string(value); };
    GoalRows rows;
    for (int k = 0; k < kMaxGoals; ++k) {
        const auto i = static_cast<std::size_t>(k);
        GoalRow& row = rows[i];
        row.homeScore = text(match.runningHome[i]);
        row.guestScore = text(match.runningGuest[i]);
        row.minute = MinuteText({match.minute[i], match.added[i]});
        const std::int16_t id = match.scorer[i];
        if (id == 0) continue;
        const Side column = ScorerSide(match, k + 1);
        if (!PlayerById(SquadById(table, TeamOf(match, column)), id)) continue;
        (column == Side::Home ? row.homeScorer : row.guestScorer) = id;
    }
    return rows;
}

std::vector<std::int16_t> ScorerChoices(const LeagueTable& table, const MatchEntry& match,
                                        ScorerSource source, Side side) {
    const SquadList* squad = SquadById(table, TeamOf(match, side));
    std::vector<std::int16_t> ids;
    if (!squad) return ids;
    if (source == ScorerSource::Squad) {
        for (const PlayerEntry& player : *squad) Append(ids, squad, player.playerId);
        return ids;
    }
    const MatchSide& fielded = side == Side::Home ? match.homeSide : match.guestSide;
    for (std::int16_t id : fielded.lineup) Append(ids, squad, id);
    for (std::int16_t id : fielded.playersOn) Append(ids, squad, id);
    return ids;
}

std::vector<std::int16_t> RowScorerChoices(const LeagueTable& table, const MatchEntry& match,
                                           ScorerSource source, Side side, int k) {
    std::vector<std::int16_t> ids = ScorerChoices(table, match, source, side);
    if (k < 0 || k >= kMaxGoals) return ids;
    const std::int16_t stored = match.scorer[static_cast<std::size_t>(k)];
    if (stored != 0 && ScorerSide(match, k + 1) == side)
        Append(ids, SquadById(table, TeamOf(match, side)), stored);
    return ids;
}

Outcome EnterGoals(Document& doc, const EnterGoalsInput& input, const Date& today) {
    if (!doc.isOpen()) return Refuse(kNoSeasonText);
    LeagueTable& table = *doc.season;
    MatchEntry* found = PairingOf(table, input.pairing);
    if (!found) return Outcome::Refused(kErrorCaption, kNoSuchPairingText);
    MatchEntry& match = *found;

    // Entries: both scores or neither, no minute without a goal, whole numbers.
    std::array<ParsedRow, kMaxGoals> parsed;
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        const GoalRow& row = input.rows[i];
        const std::string_view home = FirstChars(row.homeScore);
        const std::string_view guest = FirstChars(row.guestScore);
        const std::string_view minute = row.minute;
        if (home.empty() != guest.empty()) return RefuseRow(kCheckEntriesText, i, kScoreField);
        if (home.empty() && !minute.empty()) return RefuseRow(kCheckEntriesText, i, kScoreField);
        const auto read = [](std::string_view text, std::optional<long>& into) {
            if (text.empty()) return true;
            into = ReadInteger(text);
            return into.has_value();
        };
        if (!read(home, parsed[i].home) || !read(guest, parsed[i].guest))
            return RefuseRow(kCheckEntriesText, i, kScoreField);
        const std::optional<MatchMinute> typed = ReadMinute(minute);
        if (!typed)
            return RefuseRow(MinuteShaped(minute) ? kCheckMinutesText : kCheckEntriesText, i, kMinuteField);
        parsed[i].minute = *typed;
    }

    // Goal order: each row one goal more for one side, never beyond the
    // result (a pairing without result counts as 0:0), and no gaps.
    const auto limit = [](std::int16_t goals) { return std::clamp<int>(goals, 0, 255); };
    const int resultHome = limit(match.homeGoals);
    const int resultGuest = limit(match.guestGoals);
    int h = 0;
    int g = 0;
    for (std::size_t i = 0; i < parsed.size() && parsed[i].home; ++i) {
        const int x = Byte(*parsed[i].home);
        const int y = Byte(*parsed[i].guest);
        if (x == h + 1 && y == g) {
            ++h;
        } else if (x == h && y == g + 1) {
            ++g;
        } else {
            return RefuseRow(kCheckGoalOrderText, i, kScoreField);
        }
        if (h > resultHome || g > resultGuest) return RefuseRow(kCheckGoalOrderText, i, kScoreField);
    }
    for (std::size_t i = 0; i + 1 < parsed.size(); ++i)
        if (!parsed[i].home && parsed[i + 1].home) return RefuseRow(kCheckGoalOrderText, i, kScoreField);

    // Minutes (45+2 before 46) never falling between two goals that both have one.
    for (std::size_t i = 1; i < parsed.size(); ++i) {
        const MatchMinute& m = parsed[i].minute;
        const MatchMinute& before = parsed[i - 1].minute;
        if (m.minute != -1 && before.minute != -1 && m < before)
            return RefuseRow(kCheckMinutesText, i, kMinuteField);
    }

    // Scorers: at most one per goal, none without a goal, only players the row offers.
    for (int k = 0; k < kMaxGoals; ++k) {
        const GoalRow& row = input.rows[static_cast<std::size_t>(k)];
        const bool goal = parsed[static_cast<std::size_t>(k)].home.has_value();
        const auto at = static_cast<std::size_t>(k);
        if (row.homeScorer != 0 && row.guestScorer != 0)
            return RefuseRow(kCheckScorersText, at, kScorerField);
        if (!goal && (row.homeScorer != 0 || row.guestScorer != 0))
            return RefuseRow(kCheckScorersText, at, kScorerField);
        for (Side side : {Side::Home, Side::Guest}) {
            const std::int16_t id = side == Side::Home ? row.homeScorer : row.guestScorer;
            if (id == 0) continue;
            const auto offered = RowScorerChoices(table, match, input.source, side, k);
            if (std::find(offered.begin(), offered.end(), id) == offered.end())
                return RefuseRow(kCheckScorersText, at, kScorerField);
        }
    }

    // The old goals leave their scorers before the new ones are credited, so
    // a goal that stays with its scorer is never lost to the floor at 0.
    TakeGoalsFromScorers(table, match);
    const auto stored = [](const std::optional<long>& value) {
        return static_cast<std::int16_t>(value ? *value : -1);
    };
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        match.runningHome[i] = stored(parsed[i].home);
        match.runningGuest[i] = stored(parsed[i].guest);
        match.minute[i] = static_cast<std::int16_t>(parsed[i].minute.minute);
        match.added[i] = static_cast<std::uint8_t>(parsed[i].minute.added);
    }
    for (int k = 0; k < kMaxGoals; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const GoalRow& row = input.rows[i];
        const Side scored = ScoringSide(match.runningHome, k + 1);
        const Side column = row.homeScorer != 0 ? Side::Home : Side::Guest;
        const std::int16_t id = column == Side::Home ? row.homeScorer : row.guestScorer;
        match.scorer[i] = id;
        match.ownGoal[i] = id != 0 && column != scored ? 1 : 0;  // a scorer of the other side
        if (id == 0 || match.ownGoal[i] != 0) continue;
        PlayerEntry* player = PlayerById(SquadById(table, ScorerTeam(match, k + 1)), id);
        if (player && player->seasonGoals < std::numeric_limits<std::int16_t>::max()) ++player->seasonGoals;
    }

    table.header.scorerSource = input.source == ScorerSource::Lineup ? 1 : 0;
    match.scorersEntered = 1;
    doc.confirmChange(today, followup::ScorersConfirmed,
                      PairingChangeName(kGoalsChange, table, input.pairing.day, input.pairing.index));
    return Outcome::Done();
}

bool ScorerEntryChoosable(const MatchEntry& match) {
    if (match.hasResult()) return true;
    for (std::size_t i = 0; i < kMaxGoals; ++i)
        if (match.runningHome[i] != -1 || match.runningGuest[i] != -1 || match.scorer[i] != 0) return true;
    return false;
}

}  // namespace rzk
