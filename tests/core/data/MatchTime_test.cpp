// SPDX-License-Identifier: GPL-3.0-or-later
// Minutes with stoppage time and kick-offs: what is typed, stored and shown.

#include "core/data/MatchTime.h"

#include <gtest/gtest.h>

namespace rzk {
namespace {

// Checks how match minutes and kick-offs are read from typed text and written as text. A refused
// input gives an empty optional, while blank typed input is a successful read of the default
// value. Kick-offs also have a stored ISO form, which must read back to the same value.
TEST(MatchTime, MinutesAreReadWholeNeverCut) {
    struct Case {
        const char* typed;
        std::optional<MatchMinute> read;
    };
    const Case cases[] = {
        {"", MatchMinute{}},          {" 12 ", MatchMinute{12, 0}},
        {"45+2", MatchMinute{45, 2}}, {"90+15", MatchMinute{90, 15}},
        {"105", MatchMinute{105, 0}}, {"120+1", MatchMinute{120, 1}},
        {"0", std::nullopt},          {"121", std::nullopt},
        {"905", std::nullopt},        {"90+16", std::nullopt},
        {"90+", std::nullopt},        {"+4", std::nullopt},
        {"9a", std::nullopt},         {"-1", std::nullopt},
    };
    // 905 must be refused, not cut to 90; 90+15 still passes and 90+16 does not.
    for (const Case& c : cases) EXPECT_EQ(ReadMinute(c.typed), c.read) << c.typed;
    EXPECT_EQ(MinuteText({90, 4}), "90+4");
    EXPECT_EQ(MinuteText({17, 0}), "17");
    EXPECT_EQ(MinuteText({}), "");
    // The minute is compared before the stoppage, so 45+2 sorts before 46+0.
    EXPECT_LT((MatchMinute{45, 2}), (MatchMinute{46, 0}));
}

TEST(MatchTime, KickoffTypedStoredAndShown) {
    const std::optional<Kickoff> k = ReadKickoff("22.8.2026 15:30");
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(KickoffText(*k), "Sa 22.8.2026 15:30");
    EXPECT_EQ(KickoffIso(*k), "2026-08-22 15:30");
    EXPECT_EQ(ReadKickoffIso("2026-08-22 15:30"), k);
    EXPECT_EQ(KickoffInput(*k), "22.8.2026 15:30");

    // The two-digit year 26 is read as 2026, and without a time the ISO text ends after the date.
    const std::optional<Kickoff> dateOnly = ReadKickoff("22.8.26");
    ASSERT_TRUE(dateOnly.has_value());
    EXPECT_FALSE(dateOnly->timed());
    EXPECT_EQ(KickoffIso(*dateOnly), "2026-08-22");
    EXPECT_EQ(ReadKickoff(" "), Kickoff{});

    for (const char* bad :
         {"31.2.2026", "22.8.2026 24:00", "22.8.2026 15", "22.8.2026x15:30", "22.8.226", "22.8", "heute"})
        EXPECT_FALSE(ReadKickoff(bad).has_value()) << bad;
    // The stored form is stricter than the typed one: a one-digit month and empty text are refused
    // here.
    for (const char* bad : {"2026-8-22", "2026-08-22T15:30", "2026-02-30", ""})
        EXPECT_FALSE(ReadKickoffIso(bad).has_value()) << bad;
}

}  // namespace
}  // namespace rzk
