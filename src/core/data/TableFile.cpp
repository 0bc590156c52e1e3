// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/TableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>
#include <memory>

#include "core/data/Cp1252.h"
#include "core/data/ExtensionBlock.h"

// What a successful decode guarantees, so that showing, editing and saving the
// season never indexes out of bounds with a value taken from the file:
// - at most 40 teams, 20 pairings a day, 30 players a squad;
// - every team id (of teams and of both sides of a pairing) in 1..40, no id
//   carried by two teams, no team paired with itself, and every player's team
//   id that of the squad holding him (the standings engine relies on these);
// - current match day in 0..78, trends in 0..2, cautions in 0..3, goal
//   minutes -1 or 1..90;
// - every text converts back to the same bytes and fits its field.
// Everything else is kept as read: player ids, positions and shirts (only ever looked up or shown), goals,
// settings, colours, font size (the standings window clamps it), dates.
// The point rule and tie-break bytes read as 0 unless they hold a known value.
// Reserved bytes, link fields and bytes after a text's terminator are ignored.
// Bytes after the last counted record are the extension block: read only
// after the counted records, and a damaged block never refuses the file.

namespace rzk {

namespace {

// Header offsets.
constexpr std::size_t kTagWidth = 18;
constexpr std::size_t kHdrName = 18, kHdrCreated = 49, kHdrChanged = 60, kHdrCurrentDay = 71, kHdrTeams = 72,
                      kHdrPointRule = 73, kHdrPairings = 74, kHdrTieBreak = 152, kHdrSquads = 153,
                      kHdrResults = 194, kHdrLeader = 272, kHdrUefaCount = 273, kHdrUefaFirst = 274,
                      kHdrPromoted = 275, kHdrRelegated = 276, kHdrFontFace = 277, kHdrFontSize = 309,
                      kHdrTextColour = 311, kHdrBackground = 315, kHdrScorerSource = 319, kHdrMenu = 320;
constexpr std::size_t kNameWidth = 31, kDateWidth = 11, kFaceWidth = 32;

// The longest counted records and the longest block that are read; a longer
// block is cut and so counts as damaged.
constexpr std::size_t kMaxRecordsSize = kHeaderSize + kMaxTeams * kTeamSize +
                                        std::size_t{kMaxDays} * kMaxPairings * kMatchSize +
                                        std::size_t{kMaxTeams} * kMaxPlayers * kPlayerSize;
constexpr std::size_t kMaxBlockSize = std::size_t{16} << 20;
constexpr std::size_t kMaxFileSize = kMaxRecordsSize + kMaxBlockSize;

// ---- little-endian fields ----

void Put8(std::uint8_t* p, std::uint8_t v) { *p = v; }
void Put16(std::uint8_t* p, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    p[0] = static_cast<std::uint8_t>(u);
    p[1] = static_cast<std::uint8_t>(u >> 8);
}
void Put32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}
std::int16_t Get16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}
std::uint32_t Get32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Runs of 16-bit numbers are copied whole when this machine is little-endian
// itself, byte by byte otherwise. `Count` (if given) copies only the first
// values of a longer list.
constexpr bool kLittleEndianHost = std::endian::native == std::endian::little;

template <std::size_t Count = 0, std::size_t N>
void Put16s(std::uint8_t* p, const std::array<std::int16_t, N>& values) {
    constexpr std::size_t n = Count == 0 ? N : Count;
    static_assert(n <= N);
    if constexpr (kLittleEndianHost) {
        std::memcpy(p, values.data(), 2 * n);
    } else {
        for (std::size_t i = 0; i < n; ++i) Put16(p + 2 * i, values[i]);
    }
}
template <std::size_t Count = 0, std::size_t N>
void Put8s(std::uint8_t* p, const std::array<std::uint8_t, N>& values) {
    constexpr std::size_t n = Count == 0 ? N : Count;
    static_assert(n <= N);
    std::memcpy(p, values.data(), n);
}
template <std::size_t Count = 0, std::size_t N>
void Get16s(const std::uint8_t* p, std::array<std::int16_t, N>& values) {
    constexpr std::size_t n = Count == 0 ? N : Count;
    static_assert(n <= N);
    if constexpr (kLittleEndianHost) {
        std::memcpy(values.data(), p, 2 * n);
    } else {
        for (std::size_t i = 0; i < n; ++i) values[i] = Get16(p + 2 * i);
    }
}
template <std::size_t Count = 0, std::size_t N>
void Get8s(const std::uint8_t* p, std::array<std::uint8_t, N>& values) {
    constexpr std::size_t n = Count == 0 ? N : Count;
    static_assert(n <= N);
    std::memcpy(values.data(), p, n);
}

// ---- texts ----

// Writes `utf8` as Windows-1252 into a zero-filled field of `width` bytes,
// keeping at least one terminating zero. Callers only hand over storable
// texts of the allowed length; anything else is cut to the field and an
// unstorable character becomes '?', so nothing is written past the field.
void PutText(std::uint8_t* field, std::size_t width, std::string_view utf8) {
    if (const auto bytes = Utf8ToCp1252(utf8)) {
        std::memcpy(field, bytes->data(), std::min(bytes->size(), width - 1));
        return;
    }
    std::size_t out = 0;
    std::size_t pos = 0;
    while (pos < utf8.size() && out < width - 1) {
        // Find the end of one UTF-8 sequence (a stray byte counts alone).
        std::size_t end = pos + 1;
        while (end < utf8.size() && end - pos < 4 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) {
            ++end;
        }
        const auto one = Utf8ToCp1252(utf8.substr(pos, end - pos));
        field[out++] = one && one->size() == 1 ? static_cast<std::uint8_t>((*one)[0]) : '?';
        pos = end;
    }
}

// Reads a zero-terminated text; a field without terminator keeps width - 1 bytes.
std::string GetText(const std::uint8_t* field, std::size_t width) {
    const void* end = std::memchr(field, 0, width - 1);
    const std::size_t len =
        end != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - field) : width - 1;
    return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(field), len));
}

// ---- records ----

// Where the fields of one side of a pairing lie in a MatchEntry record.
struct SideLayout {
    std::size_t lineup, shirts, cautions, off, on, bench, benchShirts;
};
constexpr SideLayout kHomeSide{193, 215, 237, 307, 311, 323, 333};
constexpr SideLayout kGuestSide{250, 272, 294, 315, 319, 343, 353};

template <SideLayout L>
void PutSide(std::uint8_t* r, const MatchSide& s) {
    Put16s(r + L.lineup, s.lineup);
    Put16s(r + L.shirts, s.shirts);
    Put8s<kRecordCautionSlots>(r + L.cautions, s.cautions);
    Put16s<kRecordSubstitutions>(r + L.off, s.playersOff);
    Put16s<kRecordSubstitutions>(r + L.on, s.playersOn);
    Put16s<kRecordBenchSlots>(r + L.bench, s.bench);
    Put16s<kRecordBenchSlots>(r + L.benchShirts, s.benchShirts);
}

template <SideLayout L>
void GetSide(const std::uint8_t* r, MatchSide& s) {
    Get16s(r + L.lineup, s.lineup);
    Get16s(r + L.shirts, s.shirts);
    Get8s<kRecordCautionSlots>(r + L.cautions, s.cautions);
    Get16s<kRecordSubstitutions>(r + L.off, s.playersOff);
    Get16s<kRecordSubstitutions>(r + L.on, s.playersOn);
    Get16s<kRecordBenchSlots>(r + L.bench, s.bench);
    Get16s<kRecordBenchSlots>(r + L.benchShirts, s.benchShirts);
}

void PutHeader(std::uint8_t* r, const LeagueTable& t, std::size_t teams,
               const std::array<std::size_t, kMaxDays>& pairings,
               const std::array<std::size_t, kMaxTeams>& squads) {
    const TableHeader& h = t.header;
    std::memcpy(r, kFileTag, kTagWidth - 1);
    PutText(r + kHdrName, kNameWidth, h.tableName);
    PutText(r + kHdrCreated, kDateWidth, h.created);
    PutText(r + kHdrChanged, kDateWidth, h.changed);
    Put8(r + kHdrCurrentDay, h.currentDay);
    Put8(r + kHdrTeams, static_cast<std::uint8_t>(teams));
    Put8(r + kHdrPointRule, static_cast<std::uint8_t>(h.pointRule));
    Put8(r + kHdrTieBreak, static_cast<std::uint8_t>(h.tieBreak));
    for (std::size_t d = 0; d < kMaxDays; ++d) {
        Put8(r + kHdrPairings + d, static_cast<std::uint8_t>(pairings[d]));
    }
    for (std::size_t s = 0; s < kMaxTeams; ++s) {
        Put8(r + kHdrSquads + s, static_cast<std::uint8_t>(squads[s]));
    }
    Put8s(r + kHdrResults, h.resultsFlag);
    Put8(r + kHdrLeader, h.leaderTitle);
    Put8(r + kHdrUefaCount, h.uefaCount);
    Put8(r + kHdrUefaFirst, h.uefaFirstPlace);
    Put8(r + kHdrPromoted, h.promoted);
    Put8(r + kHdrRelegated, h.relegated);
    PutText(r + kHdrFontFace, kFaceWidth, h.fontFace);
    Put16(r + kHdrFontSize, h.fontSize);
    Put32(r + kHdrTextColour, h.textColour);
    Put32(r + kHdrBackground, h.backgroundColour);
    Put8(r + kHdrScorerSource, h.scorerSource);
    Put8s(r + kHdrMenu, h.menuState);
}

void PutTeam(std::uint8_t* r, const TeamEntry& e) {
    Put16(r + 0, e.id);
    PutText(r + 2, kNameWidth, e.name);
    Put8(r + 33, e.place);
    Put8(r + 34, e.plusPoints);
    Put8(r + 35, e.minusPoints);
    Put16(r + 36, e.goalsScored);
    Put16(r + 38, e.goalsConceded);
    Put16(r + 40, e.games);
    Put16(r + 42, e.homeGames);
    Put16(r + 44, e.awayGames);
    Put16(r + 46, e.wins);
    Put16(r + 48, e.draws);
    Put16(r + 50, e.losses);
    Put8(r + 52, e.trend);
}

void GetTeam(const std::uint8_t* r, TeamEntry& e) {
    e.id = Get16(r + 0);
    e.name = GetText(r + 2, kNameWidth);
    e.place = r[33];
    e.plusPoints = r[34];
    e.minusPoints = r[35];
    e.goalsScored = Get16(r + 36);
    e.goalsConceded = Get16(r + 38);
    e.games = Get16(r + 40);
    e.homeGames = Get16(r + 42);
    e.awayGames = Get16(r + 44);
    e.wins = Get16(r + 46);
    e.draws = Get16(r + 48);
    e.losses = Get16(r + 50);
    e.trend = r[52];
}

void PutMatch(std::uint8_t* r, const MatchEntry& m) {
    Put16(r + 0, m.homeTeam);
    Put16(r + 2, m.guestTeam);
    Put16(r + 4, m.homeGoals);
    Put16(r + 6, m.guestGoals);
    Put16(r + 8, m.homeTip);
    Put16(r + 10, m.guestTip);
    Put16s(r + 12, m.runningHome);
    Put16s(r + 52, m.runningGuest);
    Put16s(r + 92, m.scorer);
    Put8s(r + 132, m.ownGoal);
    // A goal after the 90th minute stands there as the 90th; the block has the rest.
    std::array<std::int16_t, kMaxGoals> minutes = m.minute;
    for (std::int16_t& minute : minutes) minute = std::min<std::int16_t>(minute, kRecordMaxMinute);
    Put16s(r + 152, minutes);
    Put8(r + 192, m.scorersEntered);
    PutSide<kHomeSide>(r, m.homeSide);
    PutSide<kGuestSide>(r, m.guestSide);
    Put32(r + 363, static_cast<std::uint32_t>(m.spectators));
}

// Every goal minute -1 or 1..90: the goal chart counts per minute.
bool ValidMinutes(const std::array<std::int16_t, kMaxGoals>& minutes) {
    return std::all_of(minutes.begin(), minutes.end(),
                       [](std::int16_t m) { return m == -1 || (m >= 1 && m <= 90); });
}

// Cautions 0 none, 1 yellow, 2 red, 3 yellow-red.
bool ValidSide(const MatchSide& s) {
    return std::all_of(s.cautions.begin(), s.cautions.end(), [](std::uint8_t c) { return c <= 3; });
}

void GetMatch(const std::uint8_t* r, MatchEntry& m) {
    m.homeTeam = Get16(r + 0);
    m.guestTeam = Get16(r + 2);
    m.homeGoals = Get16(r + 4);
    m.guestGoals = Get16(r + 6);
    m.homeTip = Get16(r + 8);
    m.guestTip = Get16(r + 10);
    Get16s(r + 12, m.runningHome);
    Get16s(r + 52, m.runningGuest);
    Get16s(r + 92, m.scorer);
    Get8s(r + 132, m.ownGoal);
    Get16s(r + 152, m.minute);
    m.scorersEntered = r[192];
    GetSide<kHomeSide>(r, m.homeSide);
    GetSide<kGuestSide>(r, m.guestSide);
    m.spectators = static_cast<std::int32_t>(Get32(r + 363));
}

std::optional<LeagueTable> Refuse(LoadRefusal* why, LoadRefusal reason) {
    if (why) *why = reason;
    return std::nullopt;
}

std::optional<LoadRefusal> MatchProblem(const MatchEntry& m) {
    if (m.homeTeam < 1 || m.homeTeam > kMaxTeams || m.guestTeam < 1 || m.guestTeam > kMaxTeams ||
        m.homeTeam == m.guestTeam) {
        return LoadRefusal::PairingTeams;
    }
    if (!ValidMinutes(m.minute)) return LoadRefusal::GoalMinute;
    if (!ValidSide(m.homeSide) || !ValidSide(m.guestSide)) return LoadRefusal::Caution;
    return std::nullopt;
}

void PutPlayer(std::uint8_t* r, const PlayerEntry& p) {
    Put16(r + 0, p.teamId);
    Put16(r + 2, p.playerId);
    PutText(r + 4, kNameWidth, p.name);
    Put8(r + 35, p.position);
    Put16(r + 36, p.shirt);
    Put16(r + 38, p.seasonGoals);
}

void GetPlayer(const std::uint8_t* r, PlayerEntry& p) {
    p.teamId = Get16(r + 0);
    p.playerId = Get16(r + 2);
    p.name = GetText(r + 4, kNameWidth);
    p.position = r[35];
    p.shirt = Get16(r + 36);
    p.seasonGoals = Get16(r + 38);
}

// ---- saving ----

constexpr const char* kNoDirectoryText = "Das Verzeichnis existiert nicht.";

std::string Reason(int err) {
    switch (err) {
    case ENOSPC:
    case EDQUOT: return " Der Datenträger ist voll.";
    case EACCES:
    case EPERM: return " Keine Berechtigung.";
    case ENOENT:
    case ENOTDIR: return std::string(" ") + kNoDirectoryText;
    case EROFS: return " Der Datenträger ist schreibgeschützt.";
    case EISDIR: return std::string(" ") + kIsDirectoryText;
    case EFBIG: return " Die Datei wird zu groß.";
    default: return "";
    }
}

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// What a save may replace: a regular file that may be written, or a name not
// taken yet. A symbolic link to a regular file is written through and kept,
// or, for exports, replaced itself. Devices, pipes, sockets and folders are
// never replaced by a regular file.
std::optional<std::filesystem::path> SaveTarget(const std::filesystem::path& path, bool followLink,
                                                std::string& refusal) {
    const std::string& name = path.native();
    struct stat st {};
    if (!name.empty() && name.back() == '/') {
        refusal = ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? kIsDirectoryText : kNoDirectoryText;
        return std::nullopt;
    }
    std::filesystem::path target = path;
    if (::lstat(name.c_str(), &st) != 0) {
        if (errno == ENOENT) return target;
        refusal = "Die Datei konnte nicht angelegt werden." + Reason(errno);
        return std::nullopt;
    }
    if (S_ISLNK(st.st_mode) && !followLink) return target;
    if (S_ISLNK(st.st_mode)) {
        std::error_code ec;
        target = std::filesystem::canonical(path, ec);
        if (ec || ::stat(target.c_str(), &st) != 0) {
            refusal = "Der Verweis zeigt auf keine vorhandene Datei.";
            return std::nullopt;
        }
    }
    if (S_ISDIR(st.st_mode)) {
        refusal = kIsDirectoryText;
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        refusal =
            "Das ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Socket); "
            "sie wird nicht ersetzt.";
        return std::nullopt;
    }
    // The mode bits count even for root, who could write anyway.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0) {
        refusal = "Die Datei ist schreibgeschützt.";
        return std::nullopt;
    }
    return target;
}

}  // namespace

std::vector<std::uint8_t> EncodeTable(const LeagueTable& table) {
    // Counts come from the list lengths; a list longer than the file can hold
    // is cut to the limit so the header always matches the records written.
    const std::size_t teams = std::min<std::size_t>(table.teams.size(), kMaxTeams);
    std::array<std::size_t, kMaxDays> pairings{};
    std::array<std::size_t, kMaxTeams> squads{};
    std::size_t size = kHeaderSize + teams * kTeamSize;
    for (std::size_t d = 0; d < kMaxDays; ++d) {
        pairings[d] = std::min<std::size_t>(table.days[d].size(), kMaxPairings);
        size += pairings[d] * kMatchSize;
    }
    for (std::size_t s = 0; s < kMaxTeams; ++s) {
        squads[s] = std::min<std::size_t>(table.squads[s].size(), kMaxPlayers);
        size += squads[s] * kPlayerSize;
    }

    std::vector<std::uint8_t> bytes(size, 0);
    std::uint8_t* p = bytes.data();
    PutHeader(p, table, teams, pairings, squads);
    p += kHeaderSize;
    for (std::size_t i = 0; i < teams; ++i, p += kTeamSize) PutTeam(p, table.teams[i]);
    for (std::size_t d = 0; d < kMaxDays; ++d) {
        for (std::size_t j = 0; j < pairings[d]; ++j, p += kMatchSize) PutMatch(p, table.days[d][j]);
    }
    for (std::size_t s = 0; s < kMaxTeams; ++s) {
        for (std::size_t j = 0; j < squads[s]; ++j, p += kPlayerSize) {
            PutPlayer(p, table.squads[s][j]);
        }
    }
    const std::vector<std::uint8_t> block = EncodeBlock(table);
    bytes.insert(bytes.end(), block.begin(), block.end());
    return bytes;
}

namespace {

// The counted records as the original format reads them; `end` gets where
// they end.
std::optional<LeagueTable> DecodeRecords(std::span<const std::uint8_t> bytes, LoadRefusal* why,
                                         std::size_t& end) {
    if (bytes.size() < kHeaderSize) return Refuse(why, LoadRefusal::ShortHeader);
    const std::uint8_t* h = bytes.data();
    // The tag and its terminating zero.
    if (std::memcmp(h, kFileTag, kTagWidth) != 0) return Refuse(why, LoadRefusal::WrongTag);

    LeagueTable t;
    TableHeader& hd = t.header;
    hd.tableName = GetText(h + kHdrName, kNameWidth);
    hd.created = GetText(h + kHdrCreated, kDateWidth);
    hd.changed = GetText(h + kHdrChanged, kDateWidth);
    hd.currentDay = h[kHdrCurrentDay];
    hd.pointRule = PointRuleOfByte(h[kHdrPointRule]);
    hd.tieBreak = TieBreakOfByte(h[kHdrTieBreak]);
    Get8s(h + kHdrResults, hd.resultsFlag);
    hd.leaderTitle = h[kHdrLeader];
    hd.uefaCount = h[kHdrUefaCount];
    hd.uefaFirstPlace = h[kHdrUefaFirst];
    hd.promoted = h[kHdrPromoted];
    hd.relegated = h[kHdrRelegated];
    hd.fontFace = GetText(h + kHdrFontFace, kFaceWidth);
    hd.fontSize = Get16(h + kHdrFontSize);
    hd.textColour = Get32(h + kHdrTextColour);
    hd.backgroundColour = Get32(h + kHdrBackground);
    hd.scorerSource = h[kHdrScorerSource];
    Get8s(h + kHdrMenu, hd.menuState);

    const std::size_t teamCount = h[kHdrTeams];
    if (teamCount > kMaxTeams) return Refuse(why, LoadRefusal::TeamCount);
    if (hd.currentDay > kMaxDays) return Refuse(why, LoadRefusal::CurrentDay);
    for (std::size_t d = 0; d < kMaxDays; ++d) {
        if (h[kHdrPairings + d] > kMaxPairings) return Refuse(why, LoadRefusal::PairingCount);
    }
    for (std::size_t s = 0; s < kMaxTeams; ++s) {
        if (h[kHdrSquads + s] > kMaxPlayers) return Refuse(why, LoadRefusal::SquadSize);
    }

    std::size_t pos = kHeaderSize;
    auto left = [&] { return bytes.size() - pos; };

    // Teams: the file may end right after fewer teams than counted; the
    // season then has the teams that are there.
    t.teams.reserve(teamCount);
    std::array<bool, kMaxTeams + 1> idTaken{};
    for (std::size_t i = 0; i < teamCount && left() > 0; ++i, pos += kTeamSize) {
        if (left() < kTeamSize) return Refuse(why, LoadRefusal::CutTeam);
        TeamEntry& team = t.teams.emplace_back();
        GetTeam(h + pos, team);
        if (team.id < 1 || team.id > kMaxTeams) return Refuse(why, LoadRefusal::TeamId);
        if (team.trend > 2) return Refuse(why, LoadRefusal::Trend);
        bool& taken = idTaken[static_cast<std::size_t>(team.id)];
        if (taken) return Refuse(why, LoadRefusal::TeamIdTwice);
        taken = true;
    }
    for (std::size_t d = 0; d < kMaxDays; ++d) {
        const std::size_t count = h[kHdrPairings + d];
        if (left() < count * kMatchSize) return Refuse(why, LoadRefusal::CutPairings);
        t.days[d].resize(count);
        for (std::size_t j = 0; j < count; ++j, pos += kMatchSize) {
            GetMatch(h + pos, t.days[d][j]);
            if (const auto problem = MatchProblem(t.days[d][j])) return Refuse(why, *problem);
        }
    }
    for (std::size_t s = 0; s < kMaxTeams; ++s) {
        const std::size_t count = h[kHdrSquads + s];
        if (left() < count * kPlayerSize) return Refuse(why, LoadRefusal::CutSquad);
        t.squads[s].reserve(count);
        for (std::size_t j = 0; j < count; ++j, pos += kPlayerSize) {
            PlayerEntry& p = t.squads[s].emplace_back();
            GetPlayer(h + pos, p);
            if (p.teamId != static_cast<int>(s) + 1) return Refuse(why, LoadRefusal::PlayerTeam);
        }
    }
    end = pos;
    return t;
}

}  // namespace

std::optional<LeagueTable> DecodeTable(std::span<const std::uint8_t> bytes, LoadRefusal* why) {
    std::size_t end = 0;
    std::optional<LeagueTable> table = DecodeRecords(bytes, why, end);
    if (!table || DecodeBlock(bytes.subspan(end), *table)) return table;
    // Part of a damaged block may have been taken in: read the records again.
    table = DecodeRecords(bytes, why, end);
    table->extension.damaged = true;
    return table;
}

std::optional<LeagueTable> LoadTableFile(const std::filesystem::path& path, LoadRefusal* why) {
    // Non-blocking open and the regular-file check keep a pipe or device
    // chosen by mistake from hanging the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Refuse(why, LoadRefusal::Unreadable);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Refuse(why, LoadRefusal::NotAFile);
    }
    const auto want = std::min<std::size_t>(static_cast<std::size_t>(st.st_size), kMaxFileSize);
    const std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[want]);  // no need to clear it
    std::size_t got = 0;
    while (got < want) {
        const ssize_t n = ::read(fd, bytes.get() + got, want - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return Refuse(why, LoadRefusal::Unreadable);
        }
        if (n == 0) break;  // shrank while reading: decode what is there
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return DecodeTable(std::span<const std::uint8_t>(bytes.get(), got), why);
}

bool SaveTableFile(const std::filesystem::path& path, const LeagueTable& table, std::string* error) {
    const std::vector<std::uint8_t> bytes = EncodeTable(table);
    return SaveFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

bool SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    const std::optional<PendingFile> pending = WriteTemporary(path, bytes, error);
    return pending && CommitFile(*pending, error);
}

std::optional<PendingFile> WriteTemporary(const std::filesystem::path& path, std::string_view bytes,
                                          std::string* error, const TemporaryOptions& options) {
    std::string refusal;
    const std::optional<std::filesystem::path> target = SaveTarget(path, options.followLink, refusal);
    if (!target) {
        SetError(error, refusal);
        return std::nullopt;
    }
    std::filesystem::path dir = target->parent_path();
    if (dir.empty()) dir = ".";

    // A short fresh name beside the target: a long target name plus a suffix
    // could pass the file system's name limit. O_EXCL never reuses a file.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        std::string name = kTemporaryPrefix;
        name += std::to_string(::getpid());
        name += '-';
        name += std::to_string(counter++);
        temp = dir / name;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        SetError(error, "Die Datei konnte nicht angelegt werden." + Reason(errno));
        return std::nullopt;
    }

    // Keep the permissions of the file being replaced (never of a link's target).
    struct stat old {};
    if (::lstat(target->c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(fd, old.st_mode & 07777);
    }

    const bool written = WriteAll(fd, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) &&
                         (!options.sync || ::fsync(fd) == 0);
    const int writeErr = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temp.c_str());
        SetError(error, "Die Datei konnte nicht vollständig geschrieben werden." +
                            Reason(written ? errno : writeErr));
        return std::nullopt;
    }
    return PendingFile{temp, *target};
}

bool CommitFile(const PendingFile& file, std::string* error) {
    if (::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
        const int renameErr = errno;
        ::unlink(file.temporary.c_str());
        SetError(error, "Die Datei konnte nicht ersetzt werden." + Reason(renameErr));
        return false;
    }
    // Make the rename itself durable; a failure here no longer loses data.
    std::filesystem::path dir = file.target.parent_path();
    if (dir.empty()) dir = ".";
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

void DiscardFile(const PendingFile& file) { ::unlink(file.temporary.c_str()); }

std::string WriteErrorReason(int error) { return Reason(error); }

}  // namespace rzk
