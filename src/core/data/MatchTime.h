// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a match is played and when in it something happens: the kick-off of
// a pairing and minutes with stoppage or extra time ("90+4"), as stored and
// as typed and shown.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rzk {

inline constexpr int kMaxMinute = 120;  // extra time included
inline constexpr int kMaxAdded = 15;

// Date and optional time of a pairing's kick-off; year 0 = none.
struct Kickoff {
    std::int16_t year = 0;
    std::int8_t month = 0;
    std::int8_t day = 0;
    std::int8_t hour = -1;  // -1 = no time
    std::int8_t minute = 0;

    bool set() const { return year != 0; }
    bool timed() const { return set() && hour >= 0; }
    friend bool operator==(const Kickoff&, const Kickoff&) = default;
};

// A real date in 1..9999 and, if timed, a time of day.
bool ValidKickoff(const Kickoff& kickoff);

// As typed: "22.8.2026 15:30", "22.8.26" (two-digit years are 20xx), "" =
// none. nullopt for anything else.
std::optional<Kickoff> ReadKickoff(std::string_view text);
// "22.8.2026 15:30" or "22.8.2026", "" for none: what ReadKickoff reads back.
std::string KickoffInput(const Kickoff& kickoff);
// As shown: "Sa 22.8.2026 15:30".
std::string KickoffText(const Kickoff& kickoff);
// As the command line's JSON has it: "2026-08-22 15:30" or "2026-08-22".
std::string KickoffIso(const Kickoff& kickoff);
std::optional<Kickoff> ReadKickoffIso(std::string_view text);

// A minute of the match: 1..120 and 0..15 added; -1 = none.
struct MatchMinute {
    int minute = -1;
    int added = 0;
    friend bool operator==(const MatchMinute&, const MatchMinute&) = default;
    friend auto operator<=>(const MatchMinute&, const MatchMinute&) = default;
};

// "90", "90+4", blanks around allowed; "" = none. A figure out of range or
// longer than its field ("121", "905", "90+16") is refused, never cut.
std::optional<MatchMinute> ReadMinute(std::string_view text);
// "90+4", "90", "" for none.
std::string MinuteText(const MatchMinute& minute);

}  // namespace rzk
