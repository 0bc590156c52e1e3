// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/TableFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "core/data/SeasonFixtures.h"

namespace rzk {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using test::MakeSeason;

// Writes the low byte first, as the file stores its numbers. Negative values go in as two's
// complement, so -1 becomes FF FF. Both at and at + 1 must lie inside the bytes.
void Put16(Bytes& b, std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
// The cast to a signed 16-bit value brings FF FF back as -1 and not as 65535.
int Get16(const Bytes& b, std::size_t at) { return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8)); }

// The check that refused the bytes; nullopt when they load.
std::optional<LoadRefusal> Refusal(const Bytes& b) {
    LoadRefusal why{};
    if (DecodeTable(b, &why)) return std::nullopt;
    return why;
}

// Like Refusal, but through the file system, so it also meets the refusals that come before any
// decoding, such as Unreadable and NotAFile.
std::optional<LoadRefusal> FileRefusal(const fs::path& path) {
    LoadRefusal why{};
    if (LoadTableFile(path, &why)) return std::nullopt;
    return why;
}

// A file that cannot be opened gives an empty result and no error, so a test comparing two files
// should also check a size.
Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}
// Writes in place without SaveTableFile, so a test can put down bytes that are no table. The
// stream closes on return, and the file is complete for the next reader.
void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A fresh directory per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        // GoogleTest returns null here while no test is running, so a TempDir has to be created
        // inside a test body.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test runs that go on at the same time apart, the test name the
        // tests of one run.
        path_ =
            fs::temp_directory_path() / ("rzk-tablefile-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears what an interrupted run with the same process id may have left, since names() has
        // to see only the files of this test.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }
    // Lists every entry, so a temporary file left behind by a save is noticed. The order of a
    // directory listing is unspecified; compare several names without regard to order.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename());
        return out;
    }

private:
    fs::path path_;
};

// ---- layout ----

TEST(TableFileLayout, FileSizesFollowTheCounts) {
    EXPECT_EQ(EncodeTable(LeagueTable{}).size(), 370u);
    // 18 teams, 2 days of 9 pairings, 18 squads of 20 players.
    const Bytes b = EncodeTable(MakeSeason(18, 2, 9, 20));
    // 370 for the header, 18 * 57 for teams, 18 * 371 for pairings and 360 * 44 for players: 370 +
    // 1026 + 6678 + 15840 = 23914.
    EXPECT_EQ(b.size(), 23914u);
    // The counts sit in the header: teams at 72, the pairings of day d at 73 + d, the players of
    // squad s at 152 + s. Day 3 and squad 19 have no records and must be counted as 0.
    EXPECT_EQ(b[72], 18);
    EXPECT_EQ(b[74], 9);
    EXPECT_EQ(b[75], 9);
    EXPECT_EQ(b[76], 0);
    EXPECT_EQ(b[153], 20);
    EXPECT_EQ(b[153 + 17], 20);
    EXPECT_EQ(b[153 + 18], 0);

    const auto empty = DecodeTable(EncodeTable(LeagueTable{}));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->teams.empty());
}

// Every field at the offset the format gives it: values are set per field
// and then looked up at that offset; together the fields must cover every
// byte of the record except the link field.
class FieldMap {
public:
    // Holds one counter per byte of the record. Each field entered raises the counters of its
    // bytes, so check() can tell a gap (0) from an overlap (2).
    explicit FieldMap(std::size_t recordSize) : covered_(recordSize, 0) {}
    void i16(std::int16_t& field, std::size_t offset, int value) {
        field = static_cast<std::int16_t>(value);
        // Going through uint16_t keeps the sign from spreading into the upper half: -300 is noted
        // as 0xFED4, which is what check() assembles from two bytes.
        add(offset, 2, static_cast<std::uint32_t>(static_cast<std::uint16_t>(value)));
    }
    void u8(std::uint8_t& field, std::size_t offset, int value) {
        field = static_cast<std::uint8_t>(value);
        add(offset, 1, static_cast<std::uint32_t>(value));
    }
    void u32(std::uint32_t& field, std::size_t offset, std::uint32_t value) {
        field = value;
        add(offset, 4, value);
    }
    void i32(std::int32_t& field, std::size_t offset, std::int32_t value) {
        field = value;
        add(offset, 4, static_cast<std::uint32_t>(value));
    }
    // The whole width counts as covered although check() compares only up to the terminator. The
    // value must therefore be shorter than width.
    void text(std::string& field, std::size_t offset, std::size_t width, const std::string& value) {
        field = value;
        texts_.push_back({offset, value});
        for (std::size_t i = 0; i < width; ++i) ++covered_[offset + i];
    }
    template <std::size_t N>
    void i16s(std::array<std::int16_t, N>& a, std::size_t offset, int first, std::size_t count = N) {
        // Neighbouring slots get consecutive values, so two slots exchanged in the file would
        // show.
        for (std::size_t i = 0; i < count; ++i) i16(a[i], offset + 2 * i, first + static_cast<int>(i));
    }
    // `count`: the slots the record holds of a longer list.
    template <std::size_t N>
    void u8s(std::array<std::uint8_t, N>& a, std::size_t offset, int first, int mod = 256,
             std::size_t count = N) {
        // mod keeps the values within what the loader accepts: cautions with first 0 and mod 4 run
        // 0, 1, 2, 3, 0 and so on.
        for (std::size_t i = 0; i < count; ++i) u8(a[i], offset + i, (first + static_cast<int>(i)) % mod);
    }

    // base is where the record starts in the file, and linkOffset where its link field starts
    // within the record. For a record without a link field pass the record size, and then every
    // byte must be covered.
    void check(const Bytes& bytes, std::size_t base, std::size_t linkOffset) const {
        for (const auto& [offset, width, value] : numbers_) {
            std::uint32_t got = 0;
            // Assembles the value from its lowest byte up, independent of the byte order of the
            // machine running the test.
            for (std::size_t i = 0; i < width; ++i) got |= std::uint32_t{bytes[base + offset + i]} << (8 * i);
            EXPECT_EQ(got, value) << "field at offset " << offset;
        }
        for (const auto& [offset, value] : texts_) {
            // Reads up to the first zero byte, so the comparison also fails if the terminator is
            // missing after the text.
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[base + offset])), value)
                << "text at offset " << offset;
        }
        for (std::size_t i = 0; i < covered_.size(); ++i) {
            // Exactly one field per byte ahead of the link field, and none from there on.
            EXPECT_EQ(covered_[i], i < linkOffset ? 1 : 0) << "byte " << i;
            if (i >= linkOffset) {
                EXPECT_EQ(bytes[base + i], 0) << "link byte " << i;
            }
        }
    }

private:
    struct Number {
        std::size_t offset, width;
        // The bits of the field as an unsigned number, so that all widths and signs compare the
        // same way.
        std::uint32_t value;
    };
    struct Text {
        std::size_t offset;
        std::string value;
    };
    void add(std::size_t offset, std::size_t width, std::uint32_t value) {
        numbers_.push_back({offset, width, value});
        for (std::size_t i = 0; i < width; ++i) ++covered_[offset + i];
    }
    std::vector<Number> numbers_;
    std::vector<Text> texts_;
    std::vector<int> covered_;
};

TEST(TableFileLayout, EveryFieldAtItsOffset) {
    LeagueTable t;
    // One team, one pairing and one player, so that each kind of record appears once and its
    // position follows from the record sizes alone.
    t.teams.resize(1);
    t.day(1).resize(1);
    t.squad(1).resize(1);

    FieldMap hdr(kHeaderSize);
    TableHeader& h = t.header;
    // The tag is not a member of the header, but text() needs something to assign to; the copy
    // serves only to enter its bytes in the map.
    std::string tag = kFileTag;
    hdr.text(tag, 0, 18, kFileTag);
    hdr.text(h.tableName, 18, 31, "Name");
    hdr.text(h.created, 49, 11, "5.3.1996");
    hdr.text(h.changed, 60, 11, "6.4.1997");
    hdr.u8(h.currentDay, 71, 12);
    // Stand for bytes without a plain byte member in TableHeader. The counts are derived from the
    // lists on encoding, and the two rules are enums set separately, so the map merely notes what
    // must come out: 1 for each list filled above, 1 for ThreePoints and 2 for HeadToHead.
    std::uint8_t teams = 0, pairings = 0, squad = 0, reserved = 0, other = 0, rule = 0;
    hdr.u8(teams, 72, 1);
    h.pointRule = PointRule::ThreePoints;
    hdr.u8(rule, 73, 1);
    hdr.u8(pairings, 74, 1);
    // The counts of days 2 to 78 lie at 75 to 151, right up to the tie-break byte at 152.
    for (std::size_t d = 2; d <= 78; ++d) hdr.u8(other, 73 + d, 0);
    h.tieBreak = TieBreak::HeadToHead;
    hdr.u8(rule, 152, 2);
    hdr.u8(squad, 153, 1);
    for (std::size_t s = 2; s <= 40; ++s) hdr.u8(other, 152 + s, 0);
    hdr.u8(reserved, 193, 0);
    hdr.u8s(h.resultsFlag, 194, 1, 2);
    hdr.u8(h.leaderTitle, 272, 1);
    hdr.u8(h.uefaCount, 273, 5);
    hdr.u8(h.uefaFirstPlace, 274, 3);
    hdr.u8(h.promoted, 275, 2);
    hdr.u8(h.relegated, 276, 4);
    hdr.text(h.fontFace, 277, 32, "Liberation Serif");
    // A negative size shows that the sign survives the two bytes.
    hdr.i16(h.fontSize, 309, -300);
    hdr.u32(h.textColour, 311, 0x00ABCDEF);
    hdr.u32(h.backgroundColour, 315, 0x0000FF00);
    hdr.u8(h.scorerSource, 319, 1);
    hdr.u8s(h.menuState, 320, 7);

    FieldMap team(kTeamSize);
    TeamEntry& e = t.teams[0];
    team.i16(e.id, 0, 1);
    team.text(e.name, 2, 31, "Werder");
    team.u8(e.place, 33, 7);
    team.u8(e.plusPoints, 34, 200);
    team.u8(e.minusPoints, 35, 201);
    team.i16(e.goalsScored, 36, -1234);
    team.i16(e.goalsConceded, 38, 1235);
    team.i16(e.games, 40, 1236);
    team.i16(e.homeGames, 42, 1237);
    team.i16(e.awayGames, 44, 1238);
    team.i16(e.wins, 46, 1239);
    team.i16(e.draws, 48, 1240);
    team.i16(e.losses, 50, 1241);
    team.u8(e.trend, 52, 2);

    FieldMap match(kMatchSize);
    MatchEntry& m = t.day(1)[0];
    // Team ids have to stay within 1 to 40 and differ, because these bytes are loaded again at the
    // end of the test.
    match.i16(m.homeTeam, 0, 39);
    match.i16(m.guestTeam, 2, 40);
    match.i16(m.homeGoals, 4, 3);
    match.i16(m.guestGoals, 6, 4);
    match.i16(m.homeTip, 8, 5);
    match.i16(m.guestTip, 10, 6);
    match.i16s(m.runningHome, 12, 100);
    match.i16s(m.runningGuest, 52, 200);
    match.i16s(m.scorer, 92, 300);
    match.u8s(m.ownGoal, 132, 40);
    // The 20 minutes run from 60 to 79, inside the range of 1 to 90 that loading demands.
    match.i16s(m.minute, 152, 60);
    match.u8(m.scorersEntered, 192, 1);
    match.i16s(m.homeSide.lineup, 193, 500);
    match.i16s(m.homeSide.shirts, 215, 600);
    // The list in memory is longer than the record. Only the first kRecordCautionSlots entries
    // have a place here, 13 of them, which end where the guest line-up begins at 250.
    match.u8s(m.homeSide.cautions, 237, 0, 4, kRecordCautionSlots);
    match.i16s(m.guestSide.lineup, 250, 700);
    match.i16s(m.guestSide.shirts, 272, 800);
    match.u8s(m.guestSide.cautions, 294, 1, 4, kRecordCautionSlots);
    // Two slots of two bytes for each list, so the four lists follow each other at a distance of
    // 4.
    match.i16s(m.homeSide.playersOff, 307, 900, kRecordSubstitutions);
    match.i16s(m.homeSide.playersOn, 311, 910, kRecordSubstitutions);
    match.i16s(m.guestSide.playersOff, 315, 920, kRecordSubstitutions);
    match.i16s(m.guestSide.playersOn, 319, 930, kRecordSubstitutions);
    // Five slots of two bytes, 10 bytes to the next list. Further bench places have no room in the
    // record.
    match.i16s(m.homeSide.bench, 323, 1000, kRecordBenchSlots);
    match.i16s(m.homeSide.benchShirts, 333, 1100, kRecordBenchSlots);
    match.i16s(m.guestSide.bench, 343, 1200, kRecordBenchSlots);
    match.i16s(m.guestSide.benchShirts, 353, 1300, kRecordBenchSlots);
    match.i32(m.spectators, 363, -77777);

    FieldMap player(kPlayerSize);
    PlayerEntry& p = t.squad(1)[0];
    player.i16(p.teamId, 0, 1);
    player.i16(p.playerId, 2, 29);
    player.text(p.name, 4, 31, "Rudi");
    player.u8(p.position, 35, 17);
    player.i16(p.shirt, 36, -2);
    player.i16(p.seasonGoals, 38, 4321);

    const Bytes b = EncodeTable(t);
    // 370 + 57 + 371 + 44 = 842 bytes: nothing may follow the last player. The check must stop the
    // test here, since the lookups below index into the bytes without testing their range.
    ASSERT_EQ(b.size(), kHeaderSize + kTeamSize + kMatchSize + kPlayerSize);
    // The header has no link field, so its own size is passed and all 370 bytes have to be
    // covered. The other records end in a link of four bytes, from 53, 367 and 40 on.
    hdr.check(b, 0, kHeaderSize);
    team.check(b, kHeaderSize, 53);
    match.check(b, kHeaderSize + kTeamSize, 367);
    player.check(b, kHeaderSize + kTeamSize + kMatchSize, 40);

    // Reading gives back every field: encoding the loaded season again gives
    // the same bytes.
    const auto loaded = DecodeTable(b);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(EncodeTable(*loaded), b);
    EXPECT_EQ(loaded->day(1)[0].spectators, -77777);
    EXPECT_EQ(loaded->header.fontFace, "Liberation Serif");
}

// ---- loading ----

TEST(TableFileLoad, TagMustMatchExactly) {
    const Bytes good = EncodeTable(MakeSeason(4, 1, 2, 3));
    // The untouched bytes must load, or a refusal below would say nothing about the one byte
    // changed.
    ASSERT_TRUE(DecodeTable(good).has_value());

    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t byte;
    } cases[] = {
        {"version digit", 16, '1'},  // "Rasenchronist 1.1"
        {"major version", 14, '2'},  // "Rasenchronist 2.0"
        {"letter case", 0, 'r'},     // "rasenchronist 1.0"
        {"no terminator", 17, ' '},  // longer tag
        {"shorter tag", 16, 0},      // "Rasenchronist 1."
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that exactly one byte differs from the good file.
        Bytes b = good;
        b[c.at] = c.byte;
        EXPECT_EQ(Refusal(b), LoadRefusal::WrongTag) << c.what;
    }
    // The length is checked ahead of the tag; without bytes there is no tag to compare.
    EXPECT_EQ(Refusal(Bytes{}), LoadRefusal::ShortHeader);
}

TEST(TableFileLoad, FileCutShortIsDamaged) {
    const Bytes full = EncodeTable(MakeSeason(18, 2, 9, 20));
    // 370 + 1026 = 1396, the end of the 18 team records.
    const std::size_t teamsEnd = 370 + 18 * 57;
    // Two days of 9 pairings are 18 records of 371 bytes, which puts the end at 8074.
    const std::size_t daysEnd = teamsEnd + 18 * 371;
    using enum LoadRefusal;
    // A cut between two team records is no CutTeam: after five whole teams the loader accepts the
    // five and fails at the first counted pairing. A cut within a team is refused as CutTeam at
    // once. Pairings and players must all be present as counted.
    struct Case {
        const char* what;
        std::size_t size;
        std::optional<LoadRefusal> refusal;  // nullopt: loads
    } cases[] = {
        {"only the tag", 18, ShortHeader},
        {"inside the header", 369, ShortHeader},
        {"header only", 370, CutPairings},  // days and squads are counted
        {"inside the first team", 370 + 30, CutTeam},
        {"after five teams", 370 + 5 * 57, CutPairings},
        {"inside the last team", teamsEnd - 1, CutTeam},
        {"after the teams", teamsEnd, CutPairings},
        {"inside the first pairing", teamsEnd + 100, CutPairings},
        {"after match day 1", teamsEnd + 9 * 371, CutPairings},
        {"inside the last pairing", daysEnd - 1, CutPairings},
        {"after the days", daysEnd, CutSquad},
        {"inside a player", daysEnd + 44 * 7 + 5, CutSquad},
        {"one byte short", full.size() - 1, CutSquad},
        {"complete", full.size(), std::nullopt},
    };
    for (const Case& c : cases) {
        const Bytes b(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(c.size));
        EXPECT_EQ(Refusal(b), c.refusal) << c.what;
    }

    // Bytes after the last counted record are not read.
    Bytes longer = full;
    longer.insert(longer.end(), 100, 0xEE);
    const auto loaded = DecodeTable(longer);
    ASSERT_TRUE(loaded.has_value());
    // Saving the loaded season does not bring the surplus bytes back.
    EXPECT_EQ(EncodeTable(*loaded), full);
}

TEST(TableFileLoad, FewerTeamsThanCountedAtTheEndOfTheFile) {
    // Without days and squads nothing is counted after the teams, so a file that ends early
    // between two team records is still loadable.
    const Bytes full = EncodeTable(MakeSeason(18, 0, 0, 0));
    for (const std::size_t present : {0u, 1u, 10u, 17u}) {
        const Bytes b(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(370 + present * 57));
        const auto loaded = DecodeTable(b);
        ASSERT_TRUE(loaded.has_value()) << present;
        ASSERT_EQ(loaded->teams.size(), present);
        if (present > 0) {
            EXPECT_EQ(loaded->teams.back().name, "Team " + std::to_string(present));
        }
        // Saving again writes the count of the teams that are there.
        const Bytes again = EncodeTable(*loaded);
        EXPECT_EQ(again.size(), b.size());
        // The count in the header was 18 in the shortened file as well. It has to follow the list,
        // or the new file would claim teams it does not hold.
        EXPECT_EQ(again[72], present);
    }
}

TEST(TableFileLoad, LimitsAndIdsBeyondTheFormatAreDamaged) {
    // Each case starts from a loadable file and breaks one thing; a count
    // above its limit comes with the extra record present, so only the limit
    // can refuse it.
    const LeagueTable fortyTeams = MakeSeason(40, 0, 0, 0);
    LeagueTable fullDay = MakeSeason(40, 0, 0, 0);
    // The limit of 20 pairings on the last possible day. No squads follow, so the records of this
    // day end the file.
    for (int j = 0; j < 20; ++j) fullDay.day(78).push_back(test::MakePairing(1, 2));
    LeagueTable fullSquad = MakeSeason(40, 0, 0, 0);
    // The limit of 30 players in the last squad, whose records end the file too. The first value
    // is the team id and has to match squad 40.
    fullSquad.squad(40).resize(30, PlayerEntry{40, 1, "Spieler", 0, 1, 0});
    const LeagueTable played = MakeSeason(2, 1, 1, 1);
    // Start of the first record of each kind: 370, 484 and 855. The cases add the offset of a
    // field to these, and 57 more reaches the second team.
    const std::size_t team1 = 370, pairing1 = 370 + 2 * 57, player1 = pairing1 + 371;

    using enum LoadRefusal;
    struct Case {
        const char* what;
        const LeagueTable* season;
        // Changes the encoded bytes and not the season, since the bytes are what the loader
        // judges.
        std::function<void(Bytes&)> damage;
        LoadRefusal refusal;
    } cases[] = {
        {"41 teams", &fortyTeams,
         [](Bytes& b) {
             b[72] = 41;
             b.insert(b.end(), b.end() - 57, b.end());
         },
         TeamCount},
        {"255 teams", &fortyTeams, [](Bytes& b) { b[72] = 255; }, TeamCount},
        {"21 pairings", &fullDay,
         [](Bytes& b) {
             b[74 + 77] = 21;
             b.insert(b.end(), b.end() - 371, b.end());
         },
         PairingCount},
        {"31 players", &fullSquad,
         [](Bytes& b) {
             b[153 + 39] = 31;
             b.insert(b.end(), b.end() - 44, b.end());
         },
         SquadSize},
        {"team id 0", &played, [&](Bytes& b) { Put16(b, team1, 0); }, TeamId},
        {"team id 41", &played, [&](Bytes& b) { Put16(b, team1 + 57, 41); }, TeamId},
        {"team id -1", &played, [&](Bytes& b) { Put16(b, team1, -1); }, TeamId},
        {"trend 3", &played, [&](Bytes& b) { b[team1 + 52] = 3; }, Trend},
        {"home team 0", &played, [&](Bytes& b) { Put16(b, pairing1, 0); }, PairingTeams},
        {"guest team 41", &played, [&](Bytes& b) { Put16(b, pairing1 + 2, 41); }, PairingTeams},
        {"caution 4", &played, [&](Bytes& b) { b[pairing1 + 294 + 12] = 4; }, Caution},
        {"goal minute 91", &played, [&](Bytes& b) { Put16(b, pairing1 + 152, 91); }, GoalMinute},
        {"goal minute 0", &played, [&](Bytes& b) { Put16(b, pairing1 + 152 + 38, 0); }, GoalMinute},
        {"goal minute -2", &played, [&](Bytes& b) { Put16(b, pairing1 + 152 + 14, -2); }, GoalMinute},
        {"goal minute 32767", &played, [&](Bytes& b) { Put16(b, pairing1 + 152 + 24, 32767); }, GoalMinute},
        {"goal minute -32768", &played, [&](Bytes& b) { Put16(b, pairing1 + 152 + 6, -32768); }, GoalMinute},
        {"goal minute 92", &played, [&](Bytes& b) { Put16(b, pairing1 + 152 + 30, 92); }, GoalMinute},
        {"player's team 0", &played, [&](Bytes& b) { Put16(b, player1, 0); }, PlayerTeam},
        {"player in another team's squad", &played, [&](Bytes& b) { Put16(b, player1, 2); }, PlayerTeam},
        {"current day 79", &played, [](Bytes& b) { b[71] = 79; }, CurrentDay},
        // The standings engine counts on unique ids and two different teams.
        {"two teams with id 1", &played, [&](Bytes& b) { Put16(b, team1 + 57, 1); }, TeamIdTwice},
        {"team paired with itself", &played, [&](Bytes& b) { Put16(b, pairing1 + 2, Get16(b, pairing1)); },
         PairingTeams},
    };
    for (const Case& c : cases) {
        Bytes b = EncodeTable(*c.season);
        // The season has to load before it is damaged, otherwise the refusal could come from
        // something else in it.
        ASSERT_TRUE(DecodeTable(b).has_value()) << c.what;
        c.damage(b);
        EXPECT_EQ(Refusal(b), c.refusal) << c.what;
    }

    // At the limits the file loads.
    LeagueTable minutes = played;
    // -1 stands for no minute and may occur in any slot, also between entered ones; 1 and 90 are
    // the outermost values that are accepted.
    minutes.day(1)[0].minute = {-1, 1, 90, 2, 89, -1, 45, 1, 90, 90, 1, -1, -1, 3, 88, 7, 8, 9, 10, -1};
    EXPECT_TRUE(DecodeTable(EncodeTable(minutes)).has_value());
    EXPECT_TRUE(DecodeTable(EncodeTable(fullDay)).has_value());
    EXPECT_TRUE(DecodeTable(EncodeTable(fullSquad)).has_value());
}

TEST(TableFileLoad, EveryGoalMinuteValue) {
    // Minutes are checked four at a time; every value in every lane position.
    const Bytes good = EncodeTable(MakeSeason(2, 1, 1, 0));
    const std::size_t minutes = 370 + 2 * 57 + 152;
    for (int v = -32768; v <= 32767; ++v) {
        Bytes b = good;
        // Goes through the 20 slots in turn: -1 lands in slot 7, 0 in slot 8, 1 in slot 9. The
        // valid range of 1 to 90 thus passes each slot at least four times, and the invalid values
        // far more often.
        const auto slot = static_cast<std::size_t>(v + 32768) % 20;
        Put16(b, minutes + 2 * slot, v);
        const bool valid = v == -1 || (v >= 1 && v <= 90);
        ASSERT_EQ(Refusal(b), valid ? std::nullopt : std::optional(LoadRefusal::GoalMinute))
            << "minute " << v << " in slot " << slot;
    }
}

TEST(TableFileLoad, OddValuesTheProgramCanShowAreKept) {
    LeagueTable t = MakeSeason(3, 1, 1, 2);
    t.squad(1)[0].position = 200;  // looked up, shown as no position
    t.squad(1)[1].playerId = 99;
    // The squads have two players each, so no player has this id. Ids of scorers and players are
    // not checked against the squads when loading.
    t.day(1)[0].scorer[0] = 77;
    t.header.fontSize = -5;  // the standings window clamps it
    t.header.created = "kein Datum";
    const Bytes b = EncodeTable(t);
    const auto loaded = DecodeTable(b);
    ASSERT_TRUE(loaded.has_value());
    // Comparing the bytes covers all of the odd values at once: none may be corrected on loading
    // or on saving.
    EXPECT_EQ(EncodeTable(*loaded), b);
}

TEST(TableFileLoad, RuleBytes) {
    // Files written before the rules existed hold zeros there; a value this
    // version does not know loses only the rule.
    struct Case {
        std::uint8_t pointByte, orderByte;
        PointRule points;
        TieBreak order;
    } cases[] = {
        {0, 0, PointRule::TwoPoints, TieBreak::Classic},
        {1, 1, PointRule::ThreePoints, TieBreak::GoalDifference},
        {0, 2, PointRule::TwoPoints, TieBreak::HeadToHead},
        {2, 3, PointRule::TwoPoints, TieBreak::Classic},
        {255, 255, PointRule::TwoPoints, TieBreak::Classic},
    };
    const Bytes plain = EncodeTable(MakeSeason(4, 2, 2, 1));
    for (const Case& c : cases) {
        Bytes b = plain;
        b[73] = c.pointByte;
        b[152] = c.orderByte;
        const auto loaded = DecodeTable(b);
        ASSERT_TRUE(loaded.has_value()) << int{c.pointByte};
        EXPECT_EQ(loaded->header.pointRule, c.points) << int{c.pointByte};
        EXPECT_EQ(loaded->header.tieBreak, c.order) << int{c.orderByte};
        Bytes again = EncodeTable(*loaded);
        // A byte that is not known is not carried along: 2 or 255 is read as TwoPoints and saved
        // as the value of TwoPoints.
        EXPECT_EQ(again[73], static_cast<int>(c.points));
        EXPECT_EQ(again[152], static_cast<int>(c.order));
        // Puts back the two bytes in which the files may differ, so the comparison covers all the
        // others.
        again[73] = plain[73];
        again[152] = plain[152];
        EXPECT_EQ(again, plain) << "nothing else changes";
    }
}

TEST(TableFileLoad, TextFields) {
    Bytes b = EncodeTable(MakeSeason(1, 0, 0, 0));
    // The name starts 2 bytes into the first team record, after the id.
    const std::size_t name = 370 + 2;
    // 31 bytes without a terminator: the last one is not part of the name.
    std::memset(&b[name], 'A', 31);
    // Bytes after a terminator are not part of the name either.
    std::memcpy(&b[18], "Liga\0Rest", 9);
    // Bytes Windows-1252 leaves undefined survive a load and a save.
    std::memcpy(&b[277], "\x81\x8D\x8F\x90\x9D\x80", 7);
    const auto loaded = DecodeTable(b);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->teams[0].name, std::string(30, 'A'));
    EXPECT_EQ(loaded->header.tableName, "Liga");
    // The five undefined bytes become the control characters of the same number, which makes the
    // way back unambiguous; 0x80 is the euro sign.
    EXPECT_EQ(loaded->header.fontFace, "\u0081\u008D\u008F\u0090\u009D€");

    const Bytes again = EncodeTable(*loaded);
    EXPECT_EQ(again[name + 29], 'A');
    // The field held 31 letters. Saving keeps 30 of them and turns the last byte into a
    // terminator.
    EXPECT_EQ(again[name + 30], 0);
    EXPECT_EQ(0, std::memcmp(&again[277], "\x81\x8D\x8F\x90\x9D\x80", 7));
}

TEST(TableFileSave, TextsThatDoNotFitStayInTheirField) {
    // Callers never hand over such texts; if one slips through, the file
    // stays well formed.
    LeagueTable t = MakeSeason(1, 0, 0, 1);
    t.teams[0].name = std::string(40, 'x');
    t.squad(1)[0].name = std::string("Null\0Byte", 9) + "😀\xff";
    t.header.fontFace = std::string(50, 'F');
    const Bytes b = EncodeTable(t);
    // Byte 30 is the last of the 31-byte name field and must be the terminator even though 40
    // letters were handed over.
    EXPECT_EQ(b[370 + 2 + 30], 0);
    // The place comes right after the name and shows that the text did not run on into it.
    EXPECT_EQ(b[370 + 33], t.teams[0].place);
    EXPECT_EQ(b[308], 0);  // font face terminator, before the font size
    const auto loaded = DecodeTable(b);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->teams[0].name, std::string(30, 'x'));
    EXPECT_EQ(loaded->squad(1)[0].name, "Null?Byte??");
    // The font field is one byte wider than the name fields, so 31 letters remain and not 30.
    EXPECT_EQ(loaded->header.fontFace, std::string(31, 'F'));
}

// ---- files ----

TEST(TableFileFiles, SaveLoadSaveGivesTheSameBytes) {
    TempDir dir;
    const fs::path first = dir.path() / "liga.tab";
    const fs::path second = dir.path() / "liga2.tab";
    // Names outside ASCII, so the way through Windows-1252 and back is part of the comparison.
    const LeagueTable season = MakeSeason(18, 2, 9, 20, true);
    std::string error;
    ASSERT_TRUE(SaveTableFile(first, season, &error)) << error;
    const auto loaded = LoadTableFile(first);
    ASSERT_TRUE(loaded.has_value());
    ASSERT_TRUE(SaveTableFile(second, *loaded, &error)) << error;
    EXPECT_EQ(ReadFile(first), ReadFile(second));
    EXPECT_EQ(ReadFile(first).size(), 23914u);

    // The teams come back in the saved order with their names.
    ASSERT_EQ(loaded->teams.size(), 18u);
    for (std::size_t i = 0; i < 18; ++i) EXPECT_EQ(loaded->teams[i].name, season.teams[i].name);
    // This name has 30 characters and just fits the 31-byte field with its terminator. In UTF-8 it
    // is longer, so the limit must be applied to the converted text.
    EXPECT_EQ(loaded->header.tableName, season.header.tableName);
    // The last player of the last squad, the final record of the file.
    EXPECT_EQ(loaded->squad(18)[19].name, season.squad(18)[19].name);
    // No temporary file may remain beside the two tables.
    EXPECT_THAT(dir.names(), ::testing::UnorderedElementsAre("liga.tab", "liga2.tab"));
}

TEST(TableFileFiles, LinkFieldsAreIgnored) {
    const Bytes clean = EncodeTable(MakeSeason(3, 2, 2, 2));
    Bytes linked = clean;
    std::size_t at = 370;
    // Overwrites the last four bytes of count records of the given size and moves at past them.
    // The calls have to follow the order of the file: teams, pairings, players.
    auto scribble = [&](std::size_t size, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i, at += size) {
            std::memcpy(&linked[at + size - 4], "\xDE\xAD\xBE\xEF", 4);
        }
    };
    scribble(57, 3);
    scribble(371, 4);
    scribble(44, 6);
    // 3 teams, 2 days of 2 pairings and 3 squads of 2 players reach exactly the end, so every link
    // field was hit and nothing else.
    ASSERT_EQ(at, linked.size());
    const auto loaded = DecodeTable(linked);
    ASSERT_TRUE(loaded.has_value());
    // The links come out as zeros again, whatever the loaded file held in them.
    EXPECT_EQ(EncodeTable(*loaded), clean);
}

TEST(TableFileFiles, NamesAreWindows1252InTheFile) {
    LeagueTable t = MakeSeason(1, 0, 0, 1);
    t.header.tableName = "Süd €";
    t.teams[0].name = "Köln ß";
    t.squad(1)[0].name = "Jürgen Ä Ö Ü";
    TempDir dir;
    const fs::path file = dir.path() / "umlaute.tab";
    ASSERT_TRUE(SaveTableFile(file, t));
    const Bytes b = ReadFile(file);
    // The literal is split because the hex escape would otherwise take the following d as another
    // digit. Six bytes include the terminator.
    EXPECT_EQ(0, std::memcmp(&b[18],
                             "S\xFC"
                             "d \x80\0",
                             6));
    EXPECT_EQ(0, std::memcmp(&b[372], "K\xF6ln \xDF\0", 7));
    // Past the header and the one team, 4 bytes into the player record. No pairings lie in
    // between, because the season has no days.
    EXPECT_EQ(0, std::memcmp(&b[370 + 57 + 4], "J\xFCrgen \xC4 \xD6 \xDC\0", 13));
    const auto loaded = LoadTableFile(file);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->header.tableName, "Süd €");
    EXPECT_EQ(loaded->teams[0].name, "Köln ß");
    EXPECT_EQ(loaded->squad(1)[0].name, "Jürgen Ä Ö Ü");
}

TEST(TableFileFiles, WhatCannotBeLoaded) {
    TempDir dir;
    EXPECT_EQ(FileRefusal(dir.path() / "fehlt.tab"), LoadRefusal::Unreadable);
    EXPECT_EQ(FileRefusal(dir.path()), LoadRefusal::NotAFile);
    const fs::path pipe = dir.path() / "pipe";
    // Opening a pipe for reading blocks until somebody writes, so the kind of file has to be known
    // before the loader waits on it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(FileRefusal(pipe), LoadRefusal::NotAFile);  // and does not wait for a writer
    const fs::path text = dir.path() / "text.txt";
    WriteFile(text, Bytes{'h', 'a', 'l', 'l', 'o'});
    EXPECT_EQ(FileRefusal(text), LoadRefusal::ShortHeader);
}

// The file system refuses to let this process write more than `limit` bytes
// into any file while the guard lives; a write beyond fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        // A write beyond the limit raises SIGXFSZ, which ends the process by default. Ignored, the
        // write returns an error that the save can report.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Lowers only the soft limit. The hard limit stays, so the destructor can raise the soft
        // one again without special rights.
        rlimit lower = old_;
        lower.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    // The limit goes back up before the signal handler returns, so there is no moment with the low
    // limit and a deadly signal. Both settings apply to the whole process, hence the guard should
    // live as briefly as possible.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(TableFileFiles, FailedSaveKeepsTheOldFile) {
    TempDir dir;
    const fs::path file = dir.path() / "liga.tab";
    ASSERT_TRUE(SaveTableFile(file, MakeSeason(2, 0, 0, 0)));
    const Bytes before = ReadFile(file);

    std::string error;
    bool saved = true;
    {
        // 4096 bytes are less than the 23914 of the new season, so the write fails partway. The
        // block ends the limit before the checks, whose output might go to a file as well.
        FileSizeLimit limit(4096);
        saved = SaveTableFile(file, MakeSeason(18, 2, 9, 20), &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_THAT(error, ::testing::HasSubstr("konnte nicht vollständig geschrieben werden"));
    // The old table has to be intact byte for byte, which rules out writing into it directly.
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_THAT(dir.names(), ::testing::ElementsAre("liga.tab"));  // no temporary file left

    // The same save succeeds once the disk has room again.
    ASSERT_TRUE(SaveTableFile(file, MakeSeason(18, 2, 9, 20), &error)) << error;
    EXPECT_EQ(ReadFile(file).size(), 23914u);
}

TEST(TableFileFiles, SaveThatCannotCreateOrReplace) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(SaveTableFile(dir.path() / "fehlt" / "liga.tab", LeagueTable{}, &error));
    EXPECT_THAT(error, ::testing::HasSubstr("konnte nicht angelegt werden"));
    EXPECT_THAT(error, ::testing::HasSubstr("Das Verzeichnis existiert nicht."));
    // A save does not create missing directories, not even when it fails later.
    EXPECT_FALSE(fs::exists(dir.path() / "fehlt"));
}

// Only a regular file that may be written (or one a link points to) is
// replaced, and a name not taken yet is created; nothing else is touched.
TEST(TableFileFiles, SaveReplacesNothingButAWritableRegularFile) {
    TempDir dir;
    const fs::path d = dir.path();
    fs::create_directory(d / "ordner");
    ASSERT_EQ(::mkfifo((d / "pipe").c_str(), 0600), 0);
    fs::create_symlink(d / "pipe", d / "zur-pipe");
    // A link without a target. Opening it for writing would create the file it names, which is
    // what the check for \"nichts\" below excludes.
    fs::create_symlink(d / "nichts", d / "ins-leere");
    ASSERT_TRUE(SaveTableFile(d / "nurlesen.tab", LeagueTable{}));
    // Takes away the right to write after the file exists; the directory stays writable, so
    // replacing the file by renaming would still be possible.
    fs::permissions(d / "nurlesen.tab", fs::perms::owner_read | fs::perms::group_read);

    struct Case {
        std::string name, reason;
    } cases[] = {
        {"ordner", "Unter diesem Namen gibt es ein Verzeichnis."},
        {"ordner/", "Unter diesem Namen gibt es ein Verzeichnis."},
        {"gibtsnicht/", "Das Verzeichnis existiert nicht."},
        {"pipe", "keine gewöhnliche Datei"},
        {"zur-pipe", "keine gewöhnliche Datei"},
        {"ins-leere", "Der Verweis zeigt auf keine vorhandene Datei."},
        {"nurlesen.tab", "Die Datei ist schreibgeschützt."},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SaveTableFile(d.string() + "/" + c.name, MakeSeason(2, 0, 0, 0), &error)) << c.name;
        EXPECT_THAT(error, ::testing::HasSubstr(c.reason)) << c.name;
        EXPECT_THAT(error, ::testing::Not(::testing::HasSubstr(c.name))) << "the caller names the file";
    }
    EXPECT_TRUE(fs::is_directory(d / "ordner"));
    EXPECT_TRUE(fs::is_fifo(d / "pipe"));
    EXPECT_TRUE(fs::is_symlink(d / "zur-pipe"));
    // Nothing was created through the dangling link.
    EXPECT_FALSE(fs::exists(d / "nichts"));
    // Still the empty table of 370 bytes; the refused season with two teams would have 484.
    EXPECT_EQ(ReadFile(d / "nurlesen.tab").size(), 370u);
    EXPECT_THAT(dir.names(),
                ::testing::UnorderedElementsAre("ordner", "pipe", "zur-pipe", "ins-leere", "nurlesen.tab"));
}

TEST(TableFileFiles, SaveUnderTheLongestNameTheFileSystemTakes) {
    TempDir dir;
    const long limit = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
    // pathconf gives -1 on failure or when there is no fixed limit, and then there is no longest
    // name to build.
    ASSERT_GT(limit, 0);
    // With the name at the limit, a temporary file cannot be named by adding something to it: the
    // file system would refuse the longer name.
    const fs::path file = dir.path() / std::string(static_cast<std::size_t>(limit), 'x');
    std::string error;
    ASSERT_TRUE(SaveTableFile(file, MakeSeason(2, 0, 0, 0), &error)) << error;
    ASSERT_TRUE(SaveTableFile(file, MakeSeason(4, 0, 0, 0), &error)) << error;  // and replaced
    EXPECT_EQ(ReadFile(file).size(), 370u + 4 * 57);
}

TEST(TableFileFiles, SaveKeepsPermissionsAndFollowsLinks) {
    TempDir dir;
    const fs::path file = dir.path() / "liga.tab";
    const fs::path link = dir.path() / "verweis.tab";
    ASSERT_TRUE(SaveTableFile(file, LeagueTable{}));
    // Set between the two saves, so that the second has to carry them over to the new content.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(file, link);
    ASSERT_TRUE(SaveTableFile(link, MakeSeason(2, 0, 0, 0)));
    EXPECT_TRUE(fs::is_symlink(link));
    // The season went to the file behind the link: 370 + 2 * 57 = 484 bytes. Had the link itself
    // been replaced, this file would still have 370.
    EXPECT_EQ(ReadFile(file).size(), 370u + 2 * 57);
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
}  // namespace rzk
