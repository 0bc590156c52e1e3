// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seasons built in code for the table file tests, the fuzz corpus and the
// benchmark: every field gets a value that differs from its neighbours, so a
// field written to the wrong place shows.

#include <string>

#include "core/data/Records.h"
#include "core/data/SeasonBuilder.h"

namespace rzk::test {

inline TeamEntry MakeTeam(int id, std::string name) {
    TeamEntry t;
    t.id = static_cast<std::int16_t>(id);
    t.name = std::move(name);
    return t;
}

inline MatchEntry MakePairing(int home, int guest, int homeGoals = -1, int guestGoals = -1) {
    MatchEntry m;
    m.homeTeam = static_cast<std::int16_t>(home);
    m.guestTeam = static_cast<std::int16_t>(guest);
    m.homeGoals = static_cast<std::int16_t>(homeGoals);
    m.guestGoals = static_cast<std::int16_t>(guestGoals);
    return m;
}

// A pairing with everything a played match can hold: goals with scorers and
// minutes, line-ups, bench, substitutions, cautions, spectators.
inline MatchEntry MakePlayedPairing(int home, int guest, int seed) {
    MatchEntry m = MakePairing(home, guest, seed % 4, (seed + 1) % 3);
    m.homeTip = static_cast<std::int16_t>(seed % 3);
    m.guestTip = static_cast<std::int16_t>(seed % 2);
    const int goals = m.homeGoals + m.guestGoals;
    int h = 0;
    int g = 0;
    for (int k = 0; k < goals; ++k) {
        (k < m.homeGoals ? h : g) += 1;
        const auto i = static_cast<std::size_t>(k);
        m.runningHome[i] = static_cast<std::int16_t>(h);
        m.runningGuest[i] = static_cast<std::int16_t>(g);
        m.scorer[i] = static_cast<std::int16_t>(1 + (seed + k) % 20);
        m.ownGoal[i] = static_cast<std::uint8_t>(k == 2 ? 1 : 0);
        m.minute[i] = static_cast<std::int16_t>(10 + 15 * k);
    }
    m.scorersEntered = 1;
    for (MatchSide* side : {&m.homeSide, &m.guestSide}) {
        const int base = side == &m.homeSide ? 0 : 100;
        for (std::size_t i = 0; i < side->lineup.size(); ++i) {
            side->lineup[i] = static_cast<std::int16_t>(i + 1);
            side->shirts[i] = static_cast<std::int16_t>(base + static_cast<int>(i) + 2);
        }
        // What the counted records hold; today's match is ModernSeason's.
        for (std::size_t j = 0; j < kRecordCautionSlots; ++j) {
            side->cautions[j] = static_cast<std::uint8_t>((j + static_cast<std::size_t>(seed)) % 4);
        }
        side->playersOff = {3, 7};
        side->playersOn = {12, 14};
        for (std::size_t s = 0; s < kRecordBenchSlots; ++s) {
            side->bench[s] = static_cast<std::int16_t>(12 + s);
            side->benchShirts[s] = static_cast<std::int16_t>(base + 20 + static_cast<int>(s));
        }
    }
    m.spectators = 12000 + 1000 * seed;
    return m;
}

// `teams` teams with squads of `players`, `days` match days of `pairings`
// played pairings each. Names may carry characters outside ASCII.
inline LeagueTable MakeSeason(int teams, int days, int pairings, int players, bool umlauts = false) {
    LeagueTable t;
    TableHeader& h = t.header;
    h.tableName = umlauts ? "Oberliga Süd-West 1995/96 ÄÖÜ€" : "Bundesliga 1995/96";
    h.created = "5.3.1996";
    h.changed = "16.12.2026";
    h.currentDay = static_cast<std::uint8_t>(days);
    for (int d = 0; d < days; ++d) h.resultsFlag[static_cast<std::size_t>(d)] = 1;
    h.uefaCount = 4;
    h.relegated = 3;
    h.fontSize = 17;
    h.textColour = 0x123456;
    h.scorerSource = 1;
    for (std::size_t i = 0; i < 29; ++i) h.menuState[i] = static_cast<std::uint8_t>(i % 2);

    t.teams = SeasonBuilder::Numbered(teams, umlauts ? "Fortuna Düsseldorf ß€ " : "Team ").table().teams;
    for (int i = 1; i <= teams; ++i) {
        TeamEntry& e = t.teams[static_cast<std::size_t>(i - 1)];
        e.place = static_cast<std::uint8_t>(i);
        e.plusPoints = static_cast<std::uint8_t>(2 * i);
        e.minusPoints = static_cast<std::uint8_t>(i + 1);
        e.goalsScored = static_cast<std::int16_t>(3 * i);
        e.goalsConceded = static_cast<std::int16_t>(i + 5);
        e.games = static_cast<std::int16_t>(i + 6);
        e.homeGames = static_cast<std::int16_t>(i + 7);
        e.awayGames = static_cast<std::int16_t>(i + 8);
        e.wins = static_cast<std::int16_t>(i + 9);
        e.draws = static_cast<std::int16_t>(i + 10);
        e.losses = static_cast<std::int16_t>(i + 11);
        e.trend = static_cast<std::uint8_t>(i % 3);
    }
    for (int d = 1; d <= days; ++d) {
        for (int j = 0; j < pairings; ++j) {
            const int home = teams > 0 ? (2 * j + d) % teams + 1 : 1;
            const int guest = teams > 0 ? (2 * j + d + 1) % teams + 1 : 2;
            t.day(d).push_back(MakePlayedPairing(home, guest, d + j));
        }
    }
    for (int s = 1; s <= teams; ++s) {
        for (int p = 1; p <= players; ++p) {
            PlayerEntry e;
            e.teamId = static_cast<std::int16_t>(s);
            e.playerId = static_cast<std::int16_t>(p);
            e.name = (umlauts ? "Jürgen Müller-Groß " : "Spieler ") + std::to_string(p);
            e.position = static_cast<std::uint8_t>(p % 19);
            e.shirt = static_cast<std::int16_t>(p + 1);
            e.seasonGoals = static_cast<std::int16_t>(p % 5);
            t.squad(s).push_back(e);
        }
    }
    return t;
}

// Day 1, pairing 1 as today's match has it: kick-off, five substitutions
// with minutes, nine on the bench, a card on slot 16, a goal at 90+3 and one
// in extra time; day 2 has a kick-off without time.
inline LeagueTable ModernSeason() {
    LeagueTable t = MakeSeason(6, 10, 3, 25);
    t.extension.substitutions = 5;
    t.extension.benchSize = 9;
    MatchEntry& m = t.day(1)[0];
    m.kickoff = *ReadKickoff("22.8.2026 15:30");
    for (std::size_t s = 0; s < kSubstitutions; ++s) {
        m.homeSide.playersOff[s] = static_cast<std::int16_t>(s + 1);
        m.homeSide.playersOn[s] = static_cast<std::int16_t>(12 + s);
        m.homeSide.substitutionMinute[s] = static_cast<std::int16_t>(46 + 10 * s);
    }
    m.homeSide.substitutionAdded[4] = 2;
    for (std::size_t b = 0; b < 9; ++b) {
        m.homeSide.bench[b] = static_cast<std::int16_t>(12 + b);
        m.homeSide.benchShirts[b] = static_cast<std::int16_t>(30 + b);
    }
    m.homeSide.cautions[15] = 1;
    m.runningHome[0] = 1;
    m.runningGuest[0] = 0;
    m.minute[0] = 90;
    m.added[0] = 3;
    m.runningHome[1] = 1;
    m.runningGuest[1] = 1;
    m.minute[1] = 105;
    t.day(2)[1].kickoff = *ReadKickoff("23.8.2026");
    return t;
}

}  // namespace rzk::test
