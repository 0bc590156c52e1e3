// SPDX-License-Identifier: GPL-3.0-or-later
// The extension block after the counted records: absent when nothing needs
// it, invisible to a reader of the counted records, unknown chunks kept, and
// a damaged block never costs the season.

#include "core/data/ExtensionBlock.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/data/SeasonFixtures.h"
#include "core/data/PointCorrections.h"
#include "core/data/TableFile.h"

namespace rzk {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::MakeSeason;

// Writes the low byte first: 0x01020304 becomes 04 03 02 01.
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A chunk framed by hand, so the test does not trust the writer.
void PutChunk(Bytes& b, const char* tag, const Bytes& payload) {
    // The buffer may already hold a header and other chunks, so the start of this one is kept for
    // the CRC. A chunk is a tag of four bytes, the payload's length, the payload and the CRC:
    // twelve bytes around the payload.
    const std::size_t start = b.size();
    b.insert(b.end(), tag, tag + 4);
    Put32(b, static_cast<std::uint32_t>(payload.size()));
    b.insert(b.end(), payload.begin(), payload.end());
    // The CRC runs over tag and payload and leaves out the length, which lies between them. That
    // is why it is computed in two steps.
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, b.data() + start, 4);
    // An empty vector may return a null data pointer, and zlib's crc32 answers null with its start
    // value. Without this check the tag's part of the sum would be lost for chunks such as END.
    if (!payload.empty()) crc = crc32(crc, payload.data(), static_cast<uInt>(payload.size()));
    Put32(b, static_cast<std::uint32_t>(crc));
}

// Six header bytes, one chunk and the empty end chunk: a payload of 3 bytes makes 6 + 15 + 12 = 33
// bytes. The default tag is one the reader does not know, so its payload ends up in
// extension.unknown.
Bytes Block(const Bytes& payload, const char* tag = "ZUKU") {
    Bytes b = {'R', 'Z', 'K', 'X', 1, 0};
    PutChunk(b, tag, payload);
    PutChunk(b, "END ", {});
    return b;
}

TEST(ExtensionBlock, NoBlockWhenNothingNeedsIt) {
    const LeagueTable season = MakeSeason(18, 34, 9, 25);
    EXPECT_TRUE(EncodeBlock(season).empty());
    const auto loaded = DecodeTable(EncodeTable(season));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, season);
}

TEST(ExtensionBlock, UnknownChunkSurvivesLoadAndSave) {
    const Bytes records = EncodeTable(MakeSeason(6, 10, 3, 12));
    Bytes file = records;
    // The payload holds a 0 and a 0xFF, so treating it as text would cut or change it.
    const Bytes block = Block({1, 2, 3, 0, 0xFF});
    file.insert(file.end(), block.begin(), block.end());

    const auto loaded = DecodeTable(file);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_FALSE(loaded->extension.damaged);
    ASSERT_EQ(loaded->extension.unknown.size(), 1u);
    EXPECT_EQ(loaded->extension.unknown[0].payload, (Bytes{1, 2, 3, 0, 0xFF}));
    // Byte for byte the same file, so tag, length, payload and CRC of the unknown chunk are
    // written back as they were framed.
    EXPECT_EQ(EncodeTable(*loaded), file);

    // A reader of the counted records alone gets the same season.
    LeagueTable plain = *loaded;
    // Clearing the extension removes the block altogether, not just the chunk: what is left equals
    // the records encoded before the block was added.
    plain.extension = {};
    EXPECT_EQ(EncodeTable(plain), records);
}

TEST(ExtensionBlock, DamagedBlockKeepsTheCountedRecords) {
    const LeagueTable season = MakeSeason(6, 10, 3, 12);
    const Bytes records = EncodeTable(season);
    const Bytes good = Block({7, 7, 7});
    struct Case {
        const char* what;
        Bytes block;
    };
    // The last twelve bytes of the block are the end chunk, which has no payload. Dropping them
    // leaves a complete first chunk with nothing to close the block.
    std::vector<Case> cases = {
        {"no signature", {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}},
        {"signature only", {'R', 'Z', 'K', 'X', 1, 0}},
        {"no end chunk", Bytes(good.begin(), good.end() - 12)},
        {"cut inside the end chunk", Bytes(good.begin(), good.end() - 1)},
    };
    Bytes flipped = good;
    // Six bytes of header and eight of tag and length come before the payload, so this is its
    // second byte, at index 15.
    flipped[6 + 8 + 1] ^= 0x01;  // a payload byte
    cases.push_back({"flipped payload byte", flipped});
    Bytes crc = good;
    // The payload has three bytes, which puts the CRC at index 17.
    crc[6 + 8 + 3] ^= 0x80;  // the first CRC byte
    cases.push_back({"flipped CRC byte", crc});
    Bytes length = good;
    // The low byte of the length, at index 10, goes from 3 to 255, while the whole block has 33
    // bytes.
    length[6 + 4] = 0xFF;  // beyond the file
    cases.push_back({"length beyond the file", length});
    Bytes longEnd = {'R', 'Z', 'K', 'X', 1, 0};
    // The chunk is framed with a correct CRC, so the payload itself is the damage: the end chunk
    // has to be empty.
    PutChunk(longEnd, "END ", {1});
    cases.push_back({"end chunk with a payload", longEnd});

    for (const Case& c : cases) {
        Bytes file = records;
        file.insert(file.end(), c.block.begin(), c.block.end());
        const auto loaded = DecodeTable(file);
        ASSERT_TRUE(loaded.has_value()) << c.what;
        EXPECT_TRUE(loaded->extension.damaged) << c.what;
        // In the case without an end chunk the first chunk is intact, yet it is not kept. A block
        // is taken whole or not at all.
        EXPECT_TRUE(loaded->extension.unknown.empty()) << c.what;
        LeagueTable expected = season;
        expected.extension.damaged = true;
        // Comparing the whole season shows that the damaged flag is the one difference from a file
        // without a block.
        EXPECT_EQ(*loaded, expected) << c.what;
        // Saving drops the damaged block.
        EXPECT_EQ(EncodeTable(*loaded), records) << c.what;
    }
}

// The match chunk's entries have one size; a count that does not fit the
// payload, one entry more or less, is damage, however the CRC reads.
TEST(ExtensionBlock, MatchEntriesThatDoNotFitTheirCountAreDamage) {
    const Bytes file = EncodeTable(test::ModernSeason());
    const Bytes records = EncodeTable(MakeSeason(6, 10, 3, 25));
    const auto tag = std::search(file.begin(), file.end(), std::begin("MTCH"), std::end("MTCH") - 1);
    ASSERT_NE(tag, file.end());
    const auto at = static_cast<std::size_t>(tag - file.begin());
    // The length is stored low byte first. The fourth byte is left out, which is enough for
    // payloads below 16 MiB.
    const std::size_t length = file[at + 4] | (file[at + 5] << 8) | (file[at + 6] << 16);
    const Bytes payload(file.begin() + static_cast<std::ptrdiff_t>(at + 8),
                        file.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
    for (const int by : {1, -1}) {
        Bytes changed = payload;
        // The payload starts with the low byte of the entry count. The entries themselves stay, so
        // the count is one too high and then one too low.
        changed[0] = static_cast<std::uint8_t>(changed[0] + by);
        Bytes damaged = Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(at));
        // PutChunk works out a new CRC over the changed payload. Copying the old one would make
        // the CRC fail first, and the count would never be tested.
        PutChunk(damaged, "MTCH", changed);
        PutChunk(damaged, "END ", {});
        const auto loaded = DecodeTable(damaged);
        ASSERT_TRUE(loaded.has_value()) << by;
        EXPECT_TRUE(loaded->extension.damaged) << by;
    }
}

// The chunks of a block as framed, for tests that rearrange them.
struct Chunk {
    std::string tag;
    Bytes payload;
};
// Splits the block that starts at blockAt into its chunks, the end chunk included. Lengths are not
// checked against the file, so it needs a file that was written whole. The CRCs are dropped, since
// PutChunk computes them again.
std::vector<Chunk> ChunksOf(const Bytes& file, std::size_t blockAt) {
    std::vector<Chunk> chunks;
    for (std::size_t at = blockAt + 6; at + 12 <= file.size();) {
        const std::size_t length = file[at + 4] | (file[at + 5] << 8) | (file[at + 6] << 16);
        const auto from = file.begin() + static_cast<std::ptrdiff_t>(at);
        chunks.push_back(
            {std::string(from, from + 4), Bytes(from + 8, from + 8 + static_cast<std::ptrdiff_t>(length))});
        // Steps over the twelve framing bytes and the payload: a chunk with 5 bytes of payload is
        // 17 bytes long.
        at += 12 + length;
    }
    return chunks;
}

// The match entries are checked against the report's sizes; a file whose
// block names the entries first is read the same.
TEST(ExtensionBlock, ChunksInAnotherOrderReadTheSame) {
    const LeagueTable season = test::ModernSeason();
    const Bytes file = EncodeTable(season);
    // The block starts where the counted records end. A plain season of the same dimensions has
    // records of the same size, so its length gives the place; the check for the tag MREP below
    // confirms it.
    const std::size_t blockAt = EncodeTable(test::MakeSeason(6, 10, 3, 25)).size();
    std::vector<Chunk> chunks = ChunksOf(file, blockAt);
    // With the end chunk staying in place, two others are needed for the reversal to change
    // anything.
    ASSERT_GE(chunks.size(), 3u);
    ASSERT_EQ(chunks[0].tag, "MREP");
    std::reverse(chunks.begin(), chunks.end() - 1);  // the end chunk stays last
    // Keeps the records and the six header bytes; the chunks are framed anew behind them.
    Bytes reordered(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(blockAt) + 6);
    for (const Chunk& c : chunks) PutChunk(reordered, c.tag.c_str(), c.payload);
    ASSERT_NE(reordered, file);
    const auto loaded = DecodeTable(reordered);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, season);
}

// Past the result's goals the entry's slots are read in one go; a minute
// stored there anyway must not be lost.
TEST(ExtensionBlock, GoalMinutesPastTheResultsGoalsRoundTrip) {
    struct Case {
        const char* what;
        int home, guest;  // -1: no result
    } cases[] = {{"no result", -1, -1}, {"0:0", 0, 0}, {"1:0", 1, 0}, {"12:9", 12, 9}};
    // The slots used are the fourth and the twentieth. The first three results have fewer goals
    // than that, so both minutes lie past them. 12:9 makes 21 goals and covers both, which tests
    // the ordinary way of reading as well.
    for (const Case& c : cases) {
        LeagueTable season = test::ModernSeason();
        MatchEntry& m = season.day(1)[0];
        m.homeGoals = static_cast<std::int16_t>(c.home);
        m.guestGoals = static_cast<std::int16_t>(c.guest);
        // Minute 120 is more than the counted records hold, which stop at 90, so it can come back
        // through the block alone. The same goes for the added time.
        m.minute[19] = 120;
        m.added[19] = 1;
        m.minute[3] = 45;
        m.added[3] = 2;
        const auto loaded = DecodeTable(EncodeTable(season));
        ASSERT_TRUE(loaded.has_value()) << c.what;
        EXPECT_FALSE(loaded->extension.damaged) << c.what;
        EXPECT_EQ(loaded->day(1)[0], m) << c.what;
    }
}

// The fuzz target's seed with a block is read whole, so its runs start
// inside the chunk readers.
TEST(ExtensionBlock, TheFuzzSeedReachesTheChunkReaders) {
    std::ifstream in(RZK_SOURCE_DIR "/tests/fuzz/corpus/block.tab", std::ios::binary);
    // The extra parentheses keep this from being read as the declaration of a function.
    const Bytes seed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto loaded = DecodeTable(seed);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_FALSE(loaded->extension.damaged);
    // An undamaged flag alone would also fit a file without a block. The five substitutions and a
    // kick-off time can come from the chunks alone, so they prove that the block was read.
    EXPECT_EQ(loaded->extension.substitutions, 5);
    const auto kicksOff = [](const MatchDayList& day) {
        return std::any_of(day.begin(), day.end(), [](const MatchEntry& m) { return m.kickoff.set(); });
    };
    EXPECT_TRUE(std::any_of(loaded->days.begin(), loaded->days.end(), kicksOff));
}

TEST(ExtensionBlock, TodaysMatchRoundTripsAndOldReadersSeeTheRecords) {
    const LeagueTable season = test::ModernSeason();
    const Bytes file = EncodeTable(season);
    const auto loaded = DecodeTable(file);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, season);
    EXPECT_EQ(EncodeTable(*loaded), file);

    // A reader of the counted records alone: what they hold and nothing more.
    LeagueTable old = season;
    // From here the season is cut down to what the counted records can hold. The result serves
    // twice: its encoding must be the beginning of the full file, and it is what a reader gets
    // when the block is damaged.
    old.extension = {};
    for (MatchDayList& day : old.days) {
        for (MatchEntry& m : day) {
            m.kickoff = {};
            m.added = {};
            // Minutes past 90 appear in the records as 90; the true minute is in the block.
            for (std::int16_t& minute : m.minute) minute = std::min<std::int16_t>(minute, 90);
            for (MatchSide* side : {&m.homeSide, &m.guestSide}) {
                // The records have room for two substitutions a side, without their minutes, so
                // the minutes are set to -1 for none.
                for (std::size_t s = 2; s < kSubstitutions; ++s) side->playersOff[s] = side->playersOn[s] = 0;
                side->substitutionMinute.fill(-1);
                side->substitutionAdded = {};
                // Five bench slots fit the records. An empty slot has the player 0 and the shirt
                // -1.
                for (std::size_t b = 5; b < kBenchSlots; ++b) {
                    side->bench[b] = 0;
                    side->benchShirts[b] = -1;
                }
                // Thirteen card slots are eleven for the line-up and one for each of the two
                // substitutions.
                for (std::size_t c = 13; c < kCautionSlots; ++c) side->cautions[c] = 0;
            }
        }
    }
    const Bytes records = EncodeTable(old);
    ASSERT_LT(records.size(), file.size());
    EXPECT_TRUE(std::equal(records.begin(), records.end(), file.begin()));
    // The signature follows the last record byte directly, with no gap or padding.
    EXPECT_EQ(std::string(file.begin() + static_cast<std::ptrdiff_t>(records.size()),
                          file.begin() + static_cast<std::ptrdiff_t>(records.size()) + 4),
              "RZKX");
    const auto plain = DecodeTable(records);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(*plain, old);

    // Any flipped byte of the block: the counted records stay, nothing of the block is taken.
    for (std::size_t at = records.size(); at < file.size(); at += 37) {
        Bytes flipped = file;
        // Flips a single bit. Steps of 37 bytes take samples from the whole block, starting with
        // the first byte of the signature.
        flipped[at] ^= 0x10;
        const auto damaged = DecodeTable(flipped);
        ASSERT_TRUE(damaged.has_value()) << at;
        EXPECT_TRUE(damaged->extension.damaged) << at;
        // Built from the cut-down season and not the full one: the flip may sit in a late chunk,
        // and the chunks before it must not leave anything behind.
        LeagueTable expected = old;
        expected.extension.damaged = true;
        EXPECT_EQ(*damaged, expected) << at;
    }
}

// The window, the JSON and every export show as many slots as the sizes
// say: a block that fills one past them was not written here.
TEST(ExtensionBlock, SlotsPastTheSeasonsSizesAreDamage) {
    struct Case {
        const char* what;
        void (*fill)(MatchSide&);
    } cases[] = {
        {"bench slot 12", [](MatchSide& s) { s.bench[11] = 1; }},
        {"its shirt", [](MatchSide& s) { s.benchShirts[11] = 7; }},
        {"substitution 5", [](MatchSide& s) { s.playersOn[4] = 1; }},
        {"its minute", [](MatchSide& s) { s.substitutionMinute[4] = 70; }},
        {"card of slot 16", [](MatchSide& s) { s.cautions[15] = 1; }},
    };
    for (const Case& c : cases) {
        LeagueTable season = test::ModernSeason();
        // With 3 substitutions and a bench of 9 the cases all lie outside: bench index 11,
        // substitution index 4 and card index 15.
        season.extension.substitutions = 3;
        season.extension.benchSize = 9;
        for (MatchDayList& day : season.days)
            for (MatchEntry& m : day)
                for (MatchSide* side : {&m.homeSide, &m.guestSide}) {
                    // ModernSeason may fill more slots than these smaller sizes allow. They are
                    // emptied first, as any of them would count as damage before the case has
                    // filled its own.
                    for (std::size_t i = 3; i < kSubstitutions; ++i) {
                        side->playersOff[i] = side->playersOn[i] = 0;
                        side->substitutionMinute[i] = -1;
                        side->substitutionAdded[i] = 0;
                    }
                    for (std::size_t i = 9; i < kBenchSlots; ++i) {
                        side->bench[i] = 0;
                        side->benchShirts[i] = -1;
                    }
                    // Eleven for the line-up and three for the substitutions make 14 card slots,
                    // so index 13 is the last one allowed.
                    for (std::size_t i = 14; i < kCautionSlots; ++i) side->cautions[i] = 0;
                }
        // The same season without the extra slot loads undamaged, which ties the damage found
        // below to the one value that fill sets.
        const auto fitting = DecodeTable(EncodeTable(season));
        ASSERT_TRUE(fitting.has_value());
        EXPECT_FALSE(fitting->extension.damaged) << c.what;
        // The writer does not drop or refuse the extra value. It is the reader that notices it,
        // when the file is decoded again.
        c.fill(season.day(1).front().guestSide);
        const auto loaded = DecodeTable(EncodeTable(season));
        ASSERT_TRUE(loaded.has_value());
        EXPECT_TRUE(loaded->extension.damaged) << c.what;
    }
}

TEST(ExtensionBlock, LeagueRulesRoundTripAndTheOriginalModelNeedsNoBlock) {
    const LeagueTable base = MakeSeason(10, 18, 5, 12);
    struct Case {
        const char* what;
        Competition rules;
        bool block;
    };
    Competition named;  // a named order chosen in the header needs no list
    Competition rounds3;
    rounds3.rounds = 3;
    Competition own;
    // An order of its own has to be written as a list. The named orders are chosen in the header,
    // which belongs to the counted records, and need no block.
    own.order = {Criterion::PointsPerGame, Criterion::Wins, Criterion::HeadToHeadPoints,
                 Criterion::HeadToHeadAwayGoals, Criterion::AwayGoals};
    // Reapplying is set together with an own order because the reader takes it as damage beside a
    // named one.
    own.reapplyHeadToHead = true;
    Competition awardGoals;
    awardGoals.awardGoals = {2, 0};
    Competition all = own;
    all.rounds = 4;
    all.awardGoals = {5, 1};
    const std::vector<Case> cases = {
        {"defaults", named, false},        {"three rounds", rounds3, true}, {"own order", own, true},
        {"award goals", awardGoals, true}, {"everything", all, true},
    };
    // The named order lies beneath the extra rules, so each set of rules is tried on top of each
    // of the three.
    for (TieBreak order : {TieBreak::Classic, TieBreak::GoalDifference, TieBreak::HeadToHead}) {
        for (const Case& c : cases) {
            LeagueTable season = base;
            season.header.tieBreak = order;
            // Encoded after the order is set but before the rules are. These bytes hold the new
            // header, and the later comparison shows what the rules add.
            const Bytes records = EncodeTable(season);
            season.competition = c.rules;
            const Bytes file = EncodeTable(season);
            // The block must be there exactly when a rule differs from the defaults; an unneeded
            // one would change files that an older reader could have read to the end.
            EXPECT_EQ(!EncodeBlock(season).empty(), c.block) << c.what;
            if (!c.block) {
                EXPECT_EQ(file, records) << c.what;
            }
            // The counted records stay as an older reader knows them.
            ASSERT_GE(file.size(), records.size());
            EXPECT_TRUE(std::equal(records.begin(), records.end(), file.begin())) << c.what;
            const auto loaded = DecodeTable(file);
            ASSERT_TRUE(loaded.has_value()) << c.what;
            EXPECT_EQ(*loaded, season) << c.what;
            EXPECT_EQ(EncodeTable(*loaded), file) << c.what;
        }
    }
}

// A good payload is {3, 0, 3, 0, 0}: three rounds, no reapplying, 3:0 for an awarded match and no
// criteria of its own. The cases stay close to this form, and Block gives them a correct CRC, so
// it is the content that gets them rejected.
TEST(ExtensionBlock, MalformedLeagueRulesAreADamagedBlock) {
    const LeagueTable season = MakeSeason(10, 18, 5, 12);
    const Bytes records = EncodeTable(season);
    // rounds, reapply, award goals home and guest, count, criteria
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"five rounds", {5, 0, 3, 0, 0}},           {"no rounds", {0, 0, 3, 0, 0}},
        {"unknown criterion", {2, 0, 3, 0, 1, 11}}, {"criterion twice", {2, 0, 3, 0, 2, 0, 0}},
        {"reapplied named order", {2, 1, 3, 0, 0}}, {"reapply not a flag", {2, 2, 3, 0, 1, 0}},
        {"100 goals", {2, 0, 100, 0, 0}},           {"criteria missing", {2, 0, 3, 0, 2, 0}},
        {"bytes left over", {3, 0, 3, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Bytes file = records;
        const Bytes block = Block(c.second, "COMP");
        file.insert(file.end(), block.begin(), block.end());
        const auto loaded = DecodeTable(file);
        ASSERT_TRUE(loaded.has_value()) << c.first;
        EXPECT_TRUE(loaded->extension.damaged) << c.first;
        // The rules fall back to the defaults as a whole, so values read before the bad one, such
        // as two rounds, are not kept.
        EXPECT_EQ(loaded->competition, Competition{}) << c.first;
    }
    // Forty teams cannot meet three times within 78 days.
    LeagueTable big = MakeSeason(40, 2, 20, 0);
    Bytes file = EncodeTable(big);
    // The payload is well formed, and three rounds are fine for ten teams. Forty teams need 39
    // days a round: two rounds take exactly 78, three would take 117. The check therefore has to
    // know the size of the league.
    const Bytes block = Block({3, 0, 3, 0, 0}, "COMP");
    file.insert(file.end(), block.begin(), block.end());
    const auto loaded = DecodeTable(file);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->extension.damaged);
}

TEST(ExtensionBlock, PointCorrectionsRoundTripBesideTheCountedRecords) {
    LeagueTable season = MakeSeason(10, 18, 5, 12);
    season.header.currentDay = 18;
    // Encoded before the corrections are set, to have the bytes that the counted records must
    // keep.
    const Bytes records = EncodeTable(season);
    // The fields are team, points, reason and first day. With the current day at 18, the first two
    // count and give team 3 a change of -12 + 2 = -10, while the 99 points for team 7 wait for day
    // 19. The empty reason and the euro sign test the text's length in bytes.
    season.competition.corrections = {
        {3, -12, "Insolvenz", 0}, {3, 2, "", 18}, {7, 99, "Lizenzverstoß €", 19}};
    // Loading counts those reached by the current day into the standings.
    SetCorrections(season.teams, season.competition, 18);
    const Bytes file = EncodeTable(season);
    ASSERT_GT(file.size(), records.size());
    // SetCorrections has already counted the points into the standings, yet the record bytes match
    // those from before. The records therefore hold the uncorrected values, and loading applies
    // the corrections again; writing the corrected ones would count them twice.
    EXPECT_TRUE(std::equal(records.begin(), records.end(), file.begin()));
    const auto loaded = DecodeTable(file);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_FALSE(loaded->extension.damaged);
    EXPECT_EQ(*loaded, season);
    EXPECT_EQ(EncodeTable(*loaded), file);
}

// Numbers are stored low byte first, so 0xF4, 0xFF is -12 and a count of one is 1, 0. The cases
// spoil one thing each: team 11 in a league of ten, a day past 78, a reason that ends too early,
// or bytes that do not match the count.
TEST(ExtensionBlock, MalformedCorrectionsAreADamagedBlock) {
    const LeagueTable season = MakeSeason(10, 18, 5, 12);
    const Bytes records = EncodeTable(season);
    // count, then team, points (i16), from day, reason (u16 length, bytes)
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"no corrections", {0, 0}},
        {"unknown team", {1, 0, 11, 0xF4, 0xFF, 0, 0, 0}},
        {"zero points", {1, 0, 3, 0, 0, 0, 0, 0}},
        {"100 points", {1, 0, 3, 100, 0, 0, 0, 0}},
        {"day 79", {1, 0, 3, 0xF4, 0xFF, 79, 0, 0}},
        {"reason not UTF-8", {1, 0, 3, 0xF4, 0xFF, 0, 1, 0, 0xE4}},
        {"reason with a line feed", {1, 0, 3, 0xF4, 0xFF, 0, 1, 0, '\n'}},
        {"reason cut short", {1, 0, 3, 0xF4, 0xFF, 0, 5, 0, 'a'}},
        {"second correction missing", {2, 0, 3, 0xF4, 0xFF, 0, 0, 0}},
        {"bytes left over", {1, 0, 3, 0xF4, 0xFF, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Bytes file = records;
        const Bytes block = Block(c.second, "CORR");
        file.insert(file.end(), block.begin(), block.end());
        const auto loaded = DecodeTable(file);
        ASSERT_TRUE(loaded.has_value()) << c.first;
        EXPECT_TRUE(loaded->extension.damaged) << c.first;
        // Nothing of the list is kept: in the case with the second correction missing, the first
        // is complete and still must not be applied.
        EXPECT_TRUE(loaded->competition.corrections.empty()) << c.first;
    }
    // 61 characters of reason
    Bytes payload = {1, 0, 3, 0xF4, 0xFF, 0, 61, 0};
    // The length field says 61 and 61 letters follow, so the framing is right and the reason is
    // rejected for being too long.
    payload.insert(payload.end(), 61, 'x');
    Bytes file = records;
    const Bytes block = Block(payload, "CORR");
    file.insert(file.end(), block.begin(), block.end());
    EXPECT_TRUE(DecodeTable(file)->extension.damaged);
}

}  // namespace
}  // namespace rzk
