// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a table file: either refused as damaged, or a season that the
// program can show, work on and save again without surprises.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "cli/SeasonJson.h"
#include "core/views/StandingsText.h"
#include "core/data/Cp1252.h"
#include "core/data/DateStamp.h"
#include "core/data/Lookups.h"
#include "core/data/MenuState.h"
#include "core/data/Ranking.h"
#include "core/data/Standings.h"
#include "core/data/TableFile.h"

namespace {

// A broken promise stops the run with the line that saw it.
#define Require(condition)                                                        \
    do {                                                                          \
        if (!(condition)) {                                                       \
            std::fprintf(stderr, "fuzz_load.cpp:%d: %s\n", __LINE__, #condition); \
            std::abort();                                                         \
        }                                                                         \
    } while (false)

// What the dialogs look up with the ids and names a file brings.
void Lookups(const rzk::LeagueTable& t) {
    for (const rzk::TeamEntry& team : t.teams) {
        Require(rzk::IsStorableText(team.name, rzk::kNameChars));
        const std::int16_t id = rzk::TeamIdByName(t.teams, team.name);
        Require(id >= 1 && id <= rzk::kMaxTeams);
        (void)rzk::TeamNameById(t.teams, team.id);
        const rzk::SquadList& squad = rzk::SquadOfTeamName(t.teams, team.name, t.squads);
        for (const rzk::PlayerEntry& p : squad) {
            Require(rzk::PlayerByName(squad, p.name) != nullptr);
            (void)rzk::PositionName(p.position);
            (void)rzk::PlayerIdByName(squad, p.name);
        }
    }
    for (int d = 1; d <= rzk::kMaxDays; ++d) {
        for (const rzk::MatchEntry& m : t.day(d)) {
            const rzk::SquadList& home = t.squad(m.homeTeam);
            const rzk::SquadList& guest = t.squad(m.guestTeam);
            (void)rzk::TeamNameById(t.teams, m.homeTeam);
            for (const std::int16_t s : m.scorer) {
                (void)rzk::PlayerNameById(home, s);
                (void)rzk::PlayerNameById(guest, s);
            }
            for (const std::int16_t p : m.homeSide.lineup) (void)rzk::PlayerNameById(home, p);
            for (const std::int16_t p : m.guestSide.bench) (void)rzk::PlayerNameById(guest, p);
        }
    }
    (void)rzk::ParseDate(t.header.created);
    (void)rzk::ParseDate(t.header.changed);
    Require(rzk::IsStorableText(t.header.tableName, rzk::kNameChars));
    Require(rzk::IsStorableText(t.header.fontFace, rzk::kFontFaceChars));
}

// Result entry on every day: old results out, new ones in, sort, places, trends.
void Standings(rzk::LeagueTable& t) {
    for (int d = 1; d <= rzk::kMaxDays; ++d) {
        rzk::MatchDayList& day = t.day(d);
        if (day.empty()) continue;
        const rzk::PointRule rule = t.header.pointRule;
        rzk::RetractResults(t.teams, day, rule);
        for (rzk::MatchEntry& m : day) std::swap(m.homeGoals, m.guestGoals);
        const rzk::PlaceMemo before = rzk::NotePlaces(t.teams);
        rzk::ApplyResults(t.teams, day, rule);
        rzk::RankSeason(t);
        rzk::SetTrends(t.teams, before);
        for (const rzk::TeamEntry& team : t.teams) {
            // A withdrawn team has no place.
            Require(team.place <= t.teams.size());
            Require(team.place >= 1 || !t.competition.withdrawals.empty());
            Require(team.trend <= 2);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::optional<rzk::LeagueTable> season = rzk::DecodeTable(bytes);
    if (!season) return 0;

    // Saving what was loaded gives a file that loads to the same season.
    const std::vector<std::uint8_t> saved = rzk::EncodeTable(*season);
    Require(saved.size() <= size);
    const std::optional<rzk::LeagueTable> again = rzk::DecodeTable(saved);
    Require(again.has_value());
    Require(rzk::EncodeTable(*again) == saved);

    // The menu as a load leaves it.
    rzk::MenuState menu;
    rzk::RestoreMenuState(menu, season->header);
    rzk::StoreMenuState(menu, season->header);

    Lookups(*season);

    // The command-line "show", as text and as JSON; the JSON imports back to
    // the same file unless import refuses it. Chunks of a later version are
    // kept by load and save but have no JSON, so they are left out here.
    (void)rzk::StandingsText(*season);
    const rzk::cli::Json json = rzk::cli::SeasonToJson(*season);
    (void)json.dump();
    try {
        const nlohmann::json read = nlohmann::json::parse(json.dump());
        rzk::LeagueTable known = *season;
        known.extension.unknown.clear();
        Require(rzk::EncodeTable(rzk::cli::SeasonFromJson(read)) == rzk::EncodeTable(known));
    } catch (const rzk::cli::SeasonJsonError&) {
    }

    Standings(*season);
    const std::vector<std::uint8_t> after = rzk::EncodeTable(*season);
    Require(rzk::DecodeTable(after).has_value());
    return 0;
}
