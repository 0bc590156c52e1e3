// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The season in memory: one header, the teams in standings order, the pairings
// of every match day and the squad of every team. The list lengths are the
// counts the table file carries; they are never stored twice.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/Competition.h"
#include "core/data/Extension.h"
#include "core/data/MatchTime.h"
#include "core/data/Rules.h"

namespace rzk {

inline constexpr int kMaxTeams = 40;
inline constexpr int kMaxDays = 78;
inline constexpr int kMaxPairings = 20;  // per match day
inline constexpr int kMaxPlayers = 30;   // per squad
inline constexpr int kMaxGoals = 20;     // per pairing
inline constexpr int kLineupSlots = 11;
inline constexpr int kCautionSlots = 16;  // the line-up's 11, then the players on in substitutions 1..5
inline constexpr int kBenchSlots = 12;
inline constexpr int kSubstitutions = 5;
// What a counted record holds of these; the rest is saved in the extension block.
inline constexpr int kRecordCautionSlots = 13;
inline constexpr int kRecordBenchSlots = 5;
inline constexpr int kRecordSubstitutions = 2;
inline constexpr int kRecordMaxMinute = 90;  // a later goal is stored there as 90
inline constexpr int kMenuStateBytes = 50;

inline constexpr int kNameChars = 30;      // table, team and player names
inline constexpr int kFontFaceChars = 31;  // the font face field holds 32 bytes
inline constexpr const char* kFileTag = "Rasenchronist 1.0";

inline constexpr std::uint32_t kGreen = 0x00FF00;  // red + 256 * green + 65536 * blue

// Texts are UTF-8 in memory and Windows-1252 in the file.
struct TableHeader {
    friend bool operator==(const TableHeader&, const TableHeader&) = default;
    std::string tableName;
    std::string created;  // date stamp, e.g. "5.3.1996"
    std::string changed;
    std::uint8_t currentDay = 0;  // highest day with results; only raised
    PointRule pointRule = PointRule::TwoPoints;
    TieBreak tieBreak = TieBreak::Classic;
    std::array<std::uint8_t, kMaxDays> resultsFlag{};  // index d - 1
    std::uint8_t leaderTitle = 0;                      // 0 champion, 1 promoted
    std::uint8_t uefaCount = 0;
    std::uint8_t uefaFirstPlace = 2;
    std::uint8_t promoted = 0;
    std::uint8_t relegated = 0;
    std::string fontFace = "Times New Roman";
    std::int16_t fontSize = 15;
    std::uint32_t textColour = 0;
    std::uint32_t backgroundColour = kGreen;
    std::uint8_t scorerSource = 0;  // 1 line-up, 0 squad
    std::array<std::uint8_t, kMenuStateBytes> menuState{};

    Rules rules() const { return {pointRule, tieBreak}; }
};

struct TeamEntry {
    friend bool operator==(const TeamEntry&, const TeamEntry&) = default;
    std::int16_t id = 0;
    std::string name;
    std::uint8_t place = 1;
    std::uint8_t plusPoints = 0;
    std::uint8_t minusPoints = 0;
    std::int16_t goalsScored = 0;
    std::int16_t goalsConceded = 0;
    std::int16_t games = 0;
    std::int16_t homeGames = 0;
    std::int16_t awayGames = 0;
    std::int16_t wins = 0;
    std::int16_t draws = 0;
    std::int16_t losses = 0;
    std::uint8_t trend = 1;  // 0 up, 1 unchanged, 2 down
    // The league's point corrections counted in this standings (PointCorrections.h);
    // not a counter, so never stored in the counted record.
    int correction = 0;
    bool corrected = false;
};

// What one team of a pairing fielded. Player ids: 0 = none; shirts: -1 = none.
struct MatchSide {
    friend bool operator==(const MatchSide&, const MatchSide&) = default;
    std::array<std::int16_t, kLineupSlots> lineup{};
    std::array<std::int16_t, kLineupSlots> shirts{};
    std::array<std::uint8_t, kCautionSlots> cautions{};  // 0 none, 1 yellow, 2 red, 3 yellow-red
    std::array<std::int16_t, kSubstitutions> playersOff{};
    std::array<std::int16_t, kSubstitutions> playersOn{};
    std::array<std::int16_t, kBenchSlots> bench{};
    std::array<std::int16_t, kBenchSlots> benchShirts{};
    std::array<std::int16_t, kSubstitutions> substitutionMinute{};  // -1 = none
    std::array<std::uint8_t, kSubstitutions> substitutionAdded{};

    MatchSide() {
        shirts.fill(-1);
        benchShirts.fill(-1);
        substitutionMinute.fill(-1);
    }
};

struct MatchEntry {
    friend bool operator==(const MatchEntry&, const MatchEntry&) = default;
    std::int16_t homeTeam = 0;
    std::int16_t guestTeam = 0;
    std::int16_t homeGoals = -1;
    std::int16_t guestGoals = -1;
    std::int16_t homeTip = -1;
    std::int16_t guestTip = -1;
    std::array<std::int16_t, kMaxGoals> runningHome{};
    std::array<std::int16_t, kMaxGoals> runningGuest{};
    std::array<std::int16_t, kMaxGoals> scorer{};
    std::array<std::uint8_t, kMaxGoals> ownGoal{};
    std::array<std::int16_t, kMaxGoals> minute{};  // 1..120, -1 = none
    std::array<std::uint8_t, kMaxGoals> added{};   // stoppage time 0..15
    std::uint8_t scorersEntered = 0;
    MatchSide homeSide;
    MatchSide guestSide;
    std::int32_t spectators = -1;
    Kickoff kickoff;

    MatchEntry() {
        runningHome.fill(-1);
        runningGuest.fill(-1);
        minute.fill(-1);
    }

    bool hasResult() const { return homeGoals != -1 && guestGoals != -1; }
};

struct PlayerEntry {
    friend bool operator==(const PlayerEntry&, const PlayerEntry&) = default;
    std::int16_t teamId = 0;
    std::int16_t playerId = 0;
    std::string name;
    std::uint8_t position = 18;  // 0..17, 18 = none chosen
    std::int16_t shirt = 0;
    std::int16_t seasonGoals = 0;
};

using TeamList = std::vector<TeamEntry>;       // standings order
using MatchDayList = std::vector<MatchEntry>;  // planning order
using SquadList = std::vector<PlayerEntry>;    // entry order

struct LeagueTable {
    friend bool operator==(const LeagueTable&, const LeagueTable&) = default;
    TableHeader header;
    TeamList teams;
    std::array<MatchDayList, kMaxDays> days;  // index d - 1
    std::array<SquadList, kMaxTeams> squads;  // index team id - 1
    Competition competition{};                // saved in the file's extension block
    Extension extension;                      // saved in the file's extension block

    MatchDayList& day(int d) { return days.at(static_cast<std::size_t>(d - 1)); }
    const MatchDayList& day(int d) const { return days.at(static_cast<std::size_t>(d - 1)); }
    SquadList& squad(int teamId) { return squads.at(static_cast<std::size_t>(teamId - 1)); }
    const SquadList& squad(int teamId) const { return squads.at(static_cast<std::size_t>(teamId - 1)); }
};

}  // namespace rzk
