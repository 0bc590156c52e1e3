// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SeasonJson.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/JsonWriter.h"
#include "core/data/Cp1252.h"
#include "core/data/CountedResult.h"
#include "core/data/ExtensionBlock.h"
#include "core/data/MatchTime.h"
#include "core/data/PointCorrections.h"
#include "core/data/TableFile.h"
#include "core/data/TieBreakOrder.h"
#include "core/stats/EnterAttendance.h"

namespace rzk::cli {

namespace {

// ---- JSON -> season ----

// Read as a plain map per object: parsing and looking up stay linear in the
// size of the input, whatever the number of keys.
using In = nlohmann::json;

// Turns a season table into JSON and back. For reading, ParseJsonInput bounds and parses the text,
// then SeasonFromJson walks the value section by section; the readers carry a dotted path along so
// that a fault ends in an exception naming the exact entry. The header comes first because its
// settings fix how long the lists of a pairing must be, and teams come before the corrections and
// withdrawals that refer to them. For writing, WriteSeasonJson streams the table through a
// JsonWriter, and SeasonToJson parses that same text, so both forms share one set of keys.
[[noreturn]] void Fail(const std::string& text) { throw SeasonJsonError(text); }

std::string Quoted(const std::string& path) { return "„" + path + "“"; }

// An empty path stands for the top level, so the key is returned without a leading dot: "" and
// "tag" give "tag", "settings" and "tiebreak" give "settings.tiebreak".
std::string Join(const std::string& path, const char* key) {
    return path.empty() ? std::string(key) : path + "." + key;
}

// Positions count from 0 as in the JSON list: the third team is "teams[2]".
std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// An empty path means the whole input, which has no name to quote and therefore gets its own
// message.
void ExpectObject(const In& v, const std::string& path) {
    if (!v.is_object())
        Fail(path.empty() ? std::string("Die Daten müssen ein JSON-Objekt sein.")
                          : Quoted(path) + " muss ein JSON-Objekt sein.");
}

// The type is checked before the lookup, because find() on a value that is no object just returns
// end() and the message would then wrongly speak of a missing entry. The result refers into `obj`,
// so it is valid only as long as the parsed input lives.
const In& Member(const In& obj, const char* key, const std::string& path) {
    ExpectObject(obj, path);
    auto it = obj.find(key);
    if (it == obj.end()) Fail("Der Eintrag " + Quoted(Join(path, key)) + " fehlt.");
    return *it;
}

// The one gate for numbers here: a fraction such as 3.0, a text or null leaves `n` empty and is
// refused with the same message as a value outside lo..hi. `hi` must not be negative, since it is
// compared as an unsigned number below.
std::int64_t WholeNumber(const In& v, const std::string& path, std::int64_t lo, std::int64_t hi) {
    std::optional<std::int64_t> n;
    // is_number_integer() is also true for unsigned values, so the unsigned case has to be asked
    // first; the parser stores a number without a minus sign as unsigned.
    if (v.is_number_unsigned()) {
        const std::uint64_t u = v.get<std::uint64_t>();
        // Compared before the cast, since 18446744073709551615 would otherwise turn into -1 and
        // pass a range that starts at -1, like that of "spectators".
        if (u <= static_cast<std::uint64_t>(hi)) n = static_cast<std::int64_t>(u);
    } else if (v.is_number_integer()) {
        n = v.get<std::int64_t>();
    }
    if (!n || *n < lo || *n > hi)
        Fail(Quoted(path) + " muss eine ganze Zahl von " + std::to_string(lo) + " bis " + std::to_string(hi) +
             " sein.");
    return *n;
}

// A number that fits the record field of type T.
template <class T>
T Field(const In& obj, const char* key, const std::string& path) {
    // The limits of T pass through int64, so T may be a signed type or an unsigned one of up to 32
    // bits: uint8_t gives 0..255, int16_t gives -32768..32767. The maximum of uint64_t would
    // arrive as -1 and refuse every number.
    const std::string where = Join(path, key);
    return static_cast<T>(WholeNumber(Member(obj, key, path), where, std::numeric_limits<T>::min(),
                                      std::numeric_limits<T>::max()));
}

// A number in lo..hi, the values a loaded table file may hold there.
template <class T>
T Ranged(const In& obj, const char* key, const std::string& path, std::int64_t lo, std::int64_t hi) {
    // The cast loses nothing only while lo..hi lies inside T; whoever widens a range has to check
    // the field's type as well.
    return static_cast<T>(WholeNumber(Member(obj, key, path), Join(path, key), lo, hi));
}

// Like Field, for a value already taken out of its list, so `path` names the element itself and no
// key is joined to it.
template <class T>
T Element(const In& v, const std::string& path) {
    return static_cast<T>(WholeNumber(v, path, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// Checks a text against what the table file can store, but returns it unchanged as UTF-8; the
// converted bytes serve only for checking. The limit counts Windows-1252 bytes: "Köln" is 5 bytes
// of UTF-8 but counts as 4.
std::string Text(const In& obj, const char* key, const std::string& path, int maxChars) {
    const std::string where = Join(path, key);
    const In& v = Member(obj, key, path);
    if (!v.is_string()) Fail(Quoted(where) + " muss ein Text sein.");
    const std::string& text = v.get_ref<const std::string&>();
    // Empty when some character has no Windows-1252 counterpart. A zero character does convert,
    // yet it would end a zero-terminated field early, so it is refused along with the others.
    const std::optional<std::string> bytes = Utf8ToCp1252(text);
    if (!bytes || bytes->find('\0') != std::string::npos)
        Fail(Quoted(where) + " enthält Zeichen, die in der Tabellendatei nicht gespeichert werden können.");
    if (!IsPrintableText(text))
        Fail(Quoted(where) + " enthält Steuerzeichen (etwa Zeilenumbruch oder Tabulator).");
    // Windows-1252 has one byte per character.
    if (bytes->size() > static_cast<std::size_t>(maxChars))
        Fail(Quoted(where) + " ist zu lang (höchstens " + std::to_string(maxChars) + " Zeichen).");
    return text;
}

// The result refers into the input, as with Member; ExactList and LimitedList add their length
// rules on top of this check.
const In& List(const In& obj, const char* key, const std::string& path) {
    const In& v = Member(obj, key, path);
    if (!v.is_array()) Fail(Quoted(Join(path, key)) + " muss eine Liste sein.");
    return v;
}

// For lists whose positions have a meaning, such as goal rows or line-up slots. Empty places must
// be written out too, because a shorter list would leave open which slots were meant.
const In& ExactList(const In& obj, const char* key, const std::string& path, std::size_t length) {
    const In& v = List(obj, key, path);
    if (v.size() != length)
        Fail(Quoted(Join(path, key)) + " muss genau " + std::to_string(length) +
             " Einträge haben, hat aber " + std::to_string(v.size()) + ".");
    return v;
}

// `limitText` completes the message after the semicolon and brings no full stop of its own. An
// empty list passes.
const In& LimitedList(const In& obj, const char* key, const std::string& path, std::size_t limit,
                      const std::string& limitText) {
    const In& v = List(obj, key, path);
    if (v.size() > limit)
        Fail(Quoted(Join(path, key)) + " hat " + std::to_string(v.size()) + " Einträge; " + limitText + ".");
    return v;
}

// One JSON list fills two parallel arrays: entry i gives players[i] and shirts[i]. Both arrays
// have kLineupSlots places, so checking the length once against `players` covers both.
void ReadPlayerSlots(const In& obj, const char* key, const std::string& path,
                     std::array<std::int16_t, kLineupSlots>& players,
                     std::array<std::int16_t, kLineupSlots>& shirts) {
    const In& list = ExactList(obj, key, path, players.size());
    const std::string base = Join(path, key);
    for (std::size_t i = 0; i < players.size(); ++i) {
        const std::string at = Index(base, i);
        players[i] = Field<std::int16_t>(list[i], "player", at);
        shirts[i] = Field<std::int16_t>(list[i], "shirt", at);
    }
}

// How long the lists of a pairing are: as the season's match report settings say.
struct Sizes {
    std::size_t substitutions = kOldSubstitutions;
    std::size_t bench = kOldBenchSize;
};

// A minute and its added time as the JSON has them; "added" may be missing.
MatchMinute ReadMinuteFields(const In& obj, const std::string& path) {
    // "minute" is required here; a caller that allows it to be missing has to test for it first,
    // as ReadSubstitutions does.
    MatchMinute m;
    // The range starts at -1, the mark for no minute, and so lets 0 through; the next test takes 0
    // out again, leaving -1 and 1..kMaxMinute.
    m.minute = Ranged<int>(obj, "minute", path, -1, kMaxMinute);
    if (m.minute == 0)
        Fail(Quoted(Join(path, "minute")) + " muss -1 oder eine Minute von 1 bis " +
             std::to_string(kMaxMinute) + " sein.");
    if (obj.contains("added")) m.added = Ranged<int>(obj, "added", path, 0, kMaxAdded);
    // Added time has meaning only next to a minute: 90 with 4 is accepted, -1 with 0 too, -1 with
    // 4 is refused.
    if (m.minute == -1 && m.added != 0) Fail(Quoted(Join(path, "added")) + " braucht eine Minute.");
    return m;
}

// The list must have exactly the season's bench size, which ReadHeader keeps between kOldBenchSize
// and kBenchSlots when the settings give it. Places beyond that size keep what a fresh MatchSide
// holds.
void ReadBench(const In& obj, const char* key, const std::string& path, MatchSide& side, const Sizes& sizes) {
    const In& list = ExactList(obj, key, path, sizes.bench);
    const std::string base = Join(path, key);
    for (std::size_t s = 0; s < sizes.bench; ++s) {
        const std::string at = Index(base, s);
        side.bench[s] = Field<std::int16_t>(list[s], "player", at);
        side.benchShirts[s] = Field<std::int16_t>(list[s], "shirt", at);
    }
}

// Fills the parallel arrays of one side, index s being the same substitution in all of them.
// Places past the season's number of substitutions are left as a fresh MatchSide has them.
void ReadSubstitutions(const In& obj, const char* key, const std::string& path, MatchSide& side,
                       const Sizes& sizes) {
    const In& list = ExactList(obj, key, path, sizes.substitutions);
    const std::string base = Join(path, key);
    for (std::size_t s = 0; s < sizes.substitutions; ++s) {
        const std::string at = Index(base, s);
        side.playersOff[s] = Field<std::int16_t>(list[s], "off", at);
        side.playersOn[s] = Field<std::int16_t>(list[s], "on", at);
        // WriteSubstitutions leaves the minute out for a season without an extension block, so its
        // absence is no fault; the entry then keeps the minute and added time of a fresh
        // MatchSide.
        if (list[s].contains("minute")) {
            const MatchMinute m = ReadMinuteFields(list[s], at);
            side.substitutionMinute[s] = static_cast<std::int16_t>(m.minute);
            side.substitutionAdded[s] = static_cast<std::uint8_t>(m.added);
        }
    }
}

void ReadCautions(const In& obj, const char* key, const std::string& path, MatchSide& side,
                  const Sizes& sizes) {
    // One caution slot for each line-up place and one more for each substitution the season
    // allows, so raising "substitutions" by two also makes this list two entries longer.
    // WriteCautions uses the same sum; if the two differ, written JSON is refused on reading.
    const std::size_t slots = kLineupSlots + sizes.substitutions;
    const In& list = ExactList(obj, key, path, slots);
    const std::string base = Join(path, key);
    for (std::size_t j = 0; j < slots; ++j)
        side.cautions[j] = static_cast<std::uint8_t>(WholeNumber(list[j], Index(base, j), 0, 3));
}

// Builds one pairing from its object; the first fault throws, so a half-filled entry never reaches
// the day's list. `sizes` must come from the header of the same input, since the lengths of the
// caution, substitution and bench lists are checked against it.
MatchEntry PairingFromJson(const In& p, const std::string& path, const Sizes& sizes) {
    MatchEntry m;
    m.homeTeam = Ranged<std::int16_t>(p, "home", path, 1, kMaxTeams);
    m.guestTeam = Ranged<std::int16_t>(p, "guest", path, 1, kMaxTeams);
    if (m.guestTeam == m.homeTeam)
        Fail(Quoted(Join(path, "guest")) + ": eine Mannschaft kann nicht gegen sich selbst spielen.");
    m.homeGoals = Field<std::int16_t>(p, "home_goals", path);
    m.guestGoals = Field<std::int16_t>(p, "guest_goals", path);
    m.homeTip = Field<std::int16_t>(p, "home_tip", path);
    m.guestTip = Field<std::int16_t>(p, "guest_tip", path);
    // All kMaxGoals rows have to be present whatever the score, because the row number k is the
    // index into the parallel goal arrays. WritePairing writes them all for the same reason.
    const In& goals = ExactList(p, "goals", path, kMaxGoals);
    for (std::size_t k = 0; k < static_cast<std::size_t>(kMaxGoals); ++k) {
        const std::string at = Index(Join(path, "goals"), k);
        m.runningHome[k] = Field<std::int16_t>(goals[k], "home_score", at);
        m.runningGuest[k] = Field<std::int16_t>(goals[k], "guest_score", at);
        m.scorer[k] = Field<std::int16_t>(goals[k], "scorer", at);
        m.ownGoal[k] = Field<std::uint8_t>(goals[k], "own_goal", at);
        // -1 = no minute given
        const MatchMinute minute = ReadMinuteFields(goals[k], at);
        // The casts are lossless: ReadMinuteFields has already limited the minute to
        // -1..kMaxMinute and the added time to 0..kMaxAdded.
        m.minute[k] = static_cast<std::int16_t>(minute.minute);
        m.added[k] = static_cast<std::uint8_t>(minute.added);
    }
    // Missing and null both leave the kick-off unset: a season without an extension block is
    // written without the key, one with a block writes null for a pairing that has no kick-off.
    if (const auto kickoff = p.find("kickoff"); kickoff != p.end() && !kickoff->is_null()) {
        // The type test has to come first, since get_ref on a value that is no text throws the
        // JSON library's own exception instead of a message naming the entry.
        const auto read =
            kickoff->is_string() ? ReadKickoffIso(kickoff->get_ref<const std::string&>()) : std::nullopt;
        // A text that reads successfully but yields no date is refused as well; null is the way to
        // say that there is none.
        if (!read || !read->set())
            Fail(Quoted(Join(path, "kickoff")) + " muss null, „JJJJ-MM-TT“ oder „JJJJ-MM-TT hh:mm“ sein.");
        m.kickoff = *read;
    }
    m.scorersEntered = Field<std::uint8_t>(p, "scorers_entered", path);
    ReadPlayerSlots(p, "home_lineup", path, m.homeSide.lineup, m.homeSide.shirts);
    ReadPlayerSlots(p, "guest_lineup", path, m.guestSide.lineup, m.guestSide.shirts);
    ReadCautions(p, "home_cautions", path, m.homeSide, sizes);
    ReadCautions(p, "guest_cautions", path, m.guestSide, sizes);
    ReadSubstitutions(p, "home_substitutions", path, m.homeSide, sizes);
    ReadSubstitutions(p, "guest_substitutions", path, m.guestSide, sizes);
    ReadBench(p, "home_bench", path, m.homeSide, sizes);
    ReadBench(p, "guest_bench", path, m.guestSide, sizes);
    // What the spectator entry can store: -1 for none, else 0..999999.
    m.spectators = Ranged<std::int32_t>(p, "spectators", path, -1, kLargestSpectators);
    return m;
}

// The standings figures are taken over as the JSON states them and are not added up from the
// pairings here. Whether the id is unique can only be seen across the whole list, so
// SeasonFromJson checks that.
TeamEntry TeamFromJson(const In& t, const std::string& path) {
    TeamEntry e;
    e.id = Ranged<std::int16_t>(t, "id", path, 1, kMaxTeams);
    e.name = Text(t, "name", path, kNameChars);
    e.place = Field<std::uint8_t>(t, "place", path);
    e.plusPoints = Field<std::uint8_t>(t, "plus_points", path);
    e.minusPoints = Field<std::uint8_t>(t, "minus_points", path);
    e.goalsScored = Field<std::int16_t>(t, "goals_scored", path);
    e.goalsConceded = Field<std::int16_t>(t, "goals_conceded", path);
    e.games = Field<std::int16_t>(t, "games", path);
    e.homeGames = Field<std::int16_t>(t, "home_games", path);
    e.awayGames = Field<std::int16_t>(t, "away_games", path);
    e.wins = Field<std::int16_t>(t, "wins", path);
    e.draws = Field<std::int16_t>(t, "draws", path);
    e.losses = Field<std::int16_t>(t, "losses", path);
    e.trend = Ranged<std::uint8_t>(t, "trend", path, 0, 2);
    return e;
}

// The team number comes from the enclosing squad object, not from the player, so a player cannot
// contradict the squad that lists him. It is already limited to 1..kMaxTeams, which makes the
// narrowing cast harmless.
PlayerEntry PlayerFromJson(const In& p, const std::string& path, int teamId) {
    PlayerEntry e;
    e.teamId = static_cast<std::int16_t>(teamId);
    e.playerId = Field<std::int16_t>(p, "id", path);
    e.name = Text(p, "name", path, kNameChars);
    e.position = Field<std::uint8_t>(p, "position", path);
    e.shirt = Field<std::int16_t>(p, "shirt", path);
    e.seasonGoals = Field<std::int16_t>(p, "season_goals", path);
    return e;
}

// A pairing's awarded result; a second one for an equal pairing of the day
// could not be told apart from the first.
void ReadAward(const In& a, const std::string& path, int day, const MatchEntry& m, Competition& c) {
    ExpectObject(a, path);
    // `c` holds the awards read so far, and this one is added only at the end, so a hit here means
    // that an earlier pairing of the same day already has it.
    if (AwardOf(c, day, m))
        Fail(Quoted(path) + ": diese Begegnung hat an diesem Spieltag schon eine Wertung.");
    // An award is kept apart from its pairing and tied to it by day and the two team numbers, not
    // by the position in the day's list. WriteSeasonJson finds it again through AwardOf with the
    // same values.
    AwardedResult award;
    award.day = day;
    award.homeTeam = m.homeTeam;
    award.guestTeam = m.guestTeam;
    award.homeGoals = Ranged<int>(a, "home_goals", path, 0, kMaxAwardGoals);
    award.guestGoals = Ranged<int>(a, "guest_goals", path, 0, kMaxAwardGoals);
    // Read without the Text helper because other limits apply: the length is counted in characters
    // of the UTF-8 text, no conversion to Windows-1252 is required, and a blank reason is refused.
    const In& reason = Member(a, "reason", path);
    const std::string where = Join(path, "reason");
    if (!reason.is_string()) Fail(Quoted(where) + " muss ein Text sein.");
    award.reason = reason.get<std::string>();
    if (IsBlankText(award.reason) || Utf8Length(award.reason) > kAwardReasonChars ||
        !IsPrintableText(award.reason))
        Fail(Quoted(where) + " muss 1 bis " + std::to_string(kAwardReasonChars) +
             " Zeichen ohne Steuerzeichen haben.");
    // Reached only after the reason has passed, so a refused award leaves the competition's list
    // as it was.
    c.awarded.push_back(std::move(award));
}

// The withdrawn teams by id; one team at most once, and one team stays.
void ReadWithdrawn(const In& list, const std::set<int>& teams, Competition& c) {
    // Teams already withdrawn in this list; `teams` holds the ids read from "teams" and must be
    // complete before this runs.
    std::set<int> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = Index("withdrawn", i);
        Withdrawal w;
        w.teamId = Ranged<std::int16_t>(list[i], "team", at, 1, kMaxTeams);
        // An unknown team stops at the first test. For a known one, insert() reports false in
        // `second` if the id was there before, so listing team 7 twice fails at the second entry.
        if (!teams.count(w.teamId) || !seen.insert(w.teamId).second)
            Fail(Quoted(Join(at, "team")) + ": keine Mannschaft der Tabelle oder schon zurückgezogen.");
        w.day = Ranged<int>(list[i], "day", at, 1, kMaxDays);
        const In& rule = Member(list[i], "rule", at);
        // Comparing with a JSON value is simply unequal for a number or null, so a wrong type gets
        // the same message and needs no test of its own.
        if (rule != "annul" && rule != "award")
            Fail(Quoted(Join(at, "rule")) + " muss „annul“ oder „award“ sein.");
        w.rule = rule == "annul" ? WithdrawalRule::Annul : WithdrawalRule::Award;
        c.withdrawals.push_back(w);
    }
    // With 18 teams, 17 withdrawals give 17 + 1 = 18 and pass, while 18 give 19 and fail. The test
    // for an empty list matters for a table without teams, where 0 + 1 > 0 would refuse a season
    // that has no withdrawals at all.
    if (!c.withdrawals.empty() && c.withdrawals.size() + 1 > teams.size())
        Fail(Quoted("withdrawn") + ": mindestens eine Mannschaft muss im Wettbewerb bleiben.");
}

// The league's own settings; absent ones keep the defaults of every earlier season.
void ReadCompetition(const In& s, Competition& c) {
    if (s.contains("rounds")) c.rounds = Ranged<int>(s, "rounds", "settings", kMinRounds, kMaxRounds);
    // "tiebreak" has two forms. Only a list, the league's own order of criteria, is handled here;
    // any other value belongs to ReadHeader, which skips lists in turn. Each form must be taken by
    // exactly one of the two.
    if (const auto order = s.find("tiebreak"); order != s.end() && order->is_array()) {
        for (std::size_t i = 0; i < order->size(); ++i) {
            const In& key = (*order)[i];
            const auto known =
                key.is_string() ? CriterionOfKey(key.get_ref<const std::string&>()) : std::nullopt;
            if (!known) Fail(Quoted(Index("settings.tiebreak", i)) + " ist kein bekanntes Kriterium.");
            c.order.push_back(*known);
        }
        // Judged after the loop because the rule concerns the order as a whole, not a single
        // criterion. Unknown keys were already refused above with their position.
        if (auto fault = OrderFault(c.order)) Fail(Quoted("settings.tiebreak") + ": " + *fault);
    }
    if (const auto reapply = s.find("reapply_head_to_head"); reapply != s.end()) {
        if (!reapply->is_boolean())
            Fail(Quoted("settings.reapply_head_to_head") + " muss true oder false sein.");
        c.reapplyHeadToHead = reapply->get<bool>();
    }
    if (s.contains("award_goals")) {
        // Exactly two numbers, copied by position into awardGoals, so their order in the JSON
        // counts.
        const In& goals = ExactList(s, "award_goals", "settings", 2);
        for (std::size_t k = 0; k < 2; ++k)
            c.awardGoals[k] =
                static_cast<int>(WholeNumber(goals[k], Index("settings.award_goals", k), 0, 99));
    }
}

// The league's point corrections, after the teams they name.
void ReadCorrections(const In& json, LeagueTable& table) {
    // The path is empty because "corrections" sits at the top level. An empty list is allowed and
    // still reaches SetCorrections below.
    const In& list =
        LimitedList(json, "corrections", "", kMaxCorrections,
                    "eine Tabelle hat höchstens " + std::to_string(kMaxCorrections) + " Punktkorrekturen");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = Index("corrections", i);
        PointCorrection c;
        c.teamId = Ranged<std::int16_t>(list[i], "team", at, 1, kMaxTeams);
        c.points = Ranged<int>(list[i], "points", at, -kMaxCorrectionPoints, kMaxCorrectionPoints);
        c.reason = Text(list[i], "reason", at, kCorrectionReasonChars);
        c.fromDay = Ranged<int>(list[i], "from_day", at, 0, kMaxDays);
        // Asked before the correction is appended, so the table passed in holds the teams and the
        // earlier corrections but not `c` itself.
        if (auto fault = CorrectionFault(table, c, kMaxDays)) Fail(Quoted(at) + ": " + *fault);
        table.competition.corrections.push_back(std::move(c));
    }
    // Runs once, after the last correction is in the list. StandingsDay is given the whole table,
    // which is why SeasonFromJson reads teams and days before it calls this function.
    SetCorrections(table.teams, table.competition, StandingsDay(table));
}

// Fills the header and, through `x`, the list sizes that SeasonFromJson needs before it can read a
// pairing. Keys that older JSON lacks are tested with contains() or find() and keep the default of
// the fresh table; all others are required.
void ReadHeader(const In& json, TableHeader& h, Extension& x) {
    const In& tag = Member(json, "tag", "");
    if (!tag.is_string() || tag.get_ref<const std::string&>() != kFileTag)
        Fail(Quoted("tag") + " muss „" + std::string(kFileTag) + "“ lauten.");
    // The date fields hold 11 bytes with their terminating zero.
    h.tableName = Text(json, "table_name", "", kNameChars);
    h.created = Text(json, "created", "", 10);
    h.changed = Text(json, "changed", "", 10);
    h.currentDay = Ranged<std::uint8_t>(json, "current_day", "", 0, kMaxDays);

    const In& s = Member(json, "settings", "");
    ExpectObject(s, "settings");
    h.leaderTitle = Field<std::uint8_t>(s, "leader_title", "settings");
    h.uefaCount = Field<std::uint8_t>(s, "uefa_count", "settings");
    h.uefaFirstPlace = Field<std::uint8_t>(s, "uefa_first_place", "settings");
    h.promoted = Field<std::uint8_t>(s, "promoted", "settings");
    h.relegated = Field<std::uint8_t>(s, "relegated", "settings");
    h.fontFace = Text(s, "font_face", "settings", kFontFaceChars);
    h.fontSize = Field<std::int16_t>(s, "font_size", "settings");
    h.textColour = Field<std::uint32_t>(s, "text_colour", "settings");
    h.backgroundColour = Field<std::uint32_t>(s, "background_colour", "settings");
    h.scorerSource = Field<std::uint8_t>(s, "scorer_source", "settings");
    // JSON written before the rules existed has neither: the original rules.
    if (s.contains("points_per_win"))
        h.pointRule = *PointRuleOfWinPoints(Ranged<int>(s, "points_per_win", "settings", 2, 3));
    // The text form of the tie-break. A list is passed over here without a message because
    // ReadCompetition reads it; null or a number does enter this branch and is refused.
    if (const auto order = s.find("tiebreak"); order != s.end() && !order->is_array()) {
        const auto known =
            order->is_string() ? TieBreakOfKey(order->get_ref<const std::string&>()) : std::nullopt;
        if (!known)
            Fail(Quoted("settings.tiebreak") + " muss „spec“, „goal_difference“ oder „head_to_head“ sein.");
        h.tieBreak = *known;
    }

    // Missing: the sizes of the original records.
    if (s.contains("substitutions") || s.contains("bench_size")) {
        // One of the two keys is enough to set both sizes, the other then taking its old value:
        // with "bench_size" alone, substitutions becomes kOldSubstitutions. The lower bounds are
        // the old sizes, so the settings can only enlarge the lists.
        const int substitutions = s.contains("substitutions") ? Ranged<int>(s, "substitutions", "settings",
                                                                            kOldSubstitutions, kSubstitutions)
                                                              : kOldSubstitutions;
        const int bench = s.contains("bench_size")
                              ? Ranged<int>(s, "bench_size", "settings", kOldBenchSize, kBenchSlots)
                              : kOldBenchSize;
        x.substitutions = static_cast<std::uint8_t>(substitutions);
        x.benchSize = static_cast<std::uint8_t>(bench);
    }

    // Kept byte for byte: the list needs exactly kMenuStateBytes entries, each a whole number from
    // 0 to 255.
    const In& menu = ExactList(json, "menu_state", "", kMenuStateBytes);
    for (std::size_t k = 0; k < static_cast<std::size_t>(kMenuStateBytes); ++k)
        h.menuState[k] = Element<std::uint8_t>(menu[k], Index("menu_state", k));
}

// Writes on a single line and leaves non-ASCII characters unescaped. With the `replace` handler,
// invalid UTF-8 becomes the replacement character; the default handler would throw in the middle
// of the output.
std::string Scalar(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// True if no direct child is a list or object. An empty one counts as structured too, so { "a": 1,
// "b": [] } is laid out over several lines.
bool Flat(const Json& j) {
    for (const Json& v : j)
        if (v.is_structured()) return false;
    return true;
}

// Appends `j` to `out`, where `indent` is the column of the line it starts on. Flat values stay on
// one line, as { "a": 1, "b": 2 } or [1, 2]; others put each child on its own line two columns
// further in, with the closing bracket back at `indent`. It calls itself once per nesting level,
// so the depth of the value bounds the stack used.
void Format(const Json& j, int indent, std::string& out) {
    if (!j.is_structured()) {
        out += Scalar(j);
        return;
    }
    const bool object = j.is_object();
    const char* open = object ? "{" : "[";
    const char* close = object ? "}" : "]";
    if (j.empty()) {
        out += open;
        out += close;
        return;
    }
    const bool flat = Flat(j);
    // Appended piece by piece: a temporary "\n" + indent string makes GCC 12
    // at -O3 warn falsely about overlapping copies.
    const auto newLine = [&out](int width) {
        out += '\n';
        out.append(static_cast<std::size_t>(width), ' ');
    };
    out += open;
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ',';
        // Three cases before a child: a new line when not flat, a space in a flat object or
        // between flat list entries, and nothing before the first entry of a flat list.
        if (!flat)
            newLine(indent + 2);
        else if (object || !first)
            out += ' ';
        first = false;
        if (object) {
            // The key is wrapped in a JSON value so that it is quoted and escaped by the same
            // rules as any text.
            out += Scalar(Json(it.key()));
            out += ": ";
        }
        Format(*it, indent + 2, out);
    }
    if (!flat)
        newLine(indent);
    else if (object)
        out += ' ';
    out += close;
}

}  // namespace

// The limit is shown in whole megabytes by integer division, so the number is exact only if
// kMaxJsonBytes is a multiple of 1024 * 1024.
std::string JsonTooLargeText(const std::string& file) {
    return "Die Datei " + Quoted(file) + " ist zu groß (mehr als " +
           std::to_string(kMaxJsonBytes / (1024 * 1024)) + " MB).";
}

namespace {

// What a JSON text holds, counted in one pass without parsing it: where its
// nesting first goes deeper than kMaxJsonDepth, its values (numbers, texts,
// literals, lists, objects; a key is no value) and the bytes inside its
// texts. Exact for valid JSON; for anything else the parse says what is wrong.
struct JsonCensus {
    // Offset from 0 of the bracket that opens the first level beyond the limit; empty if the
    // nesting stays within it.
    std::optional<std::size_t> tooDeepAt;
    std::size_t values = 0;
    // Raw bytes between the quotes, keys included; an escape counts as written, so \n inside a
    // text adds 2.
    std::size_t textBytes = 0;
    std::size_t longestScalar = 0;  // characters of the longest number or literal
};

// Walks the bytes with two states, inside and outside a text, so brackets, colons and digits
// within a text are not mistaken for structure. For {"a": [1, "x"]} it counts the object, the list
// and the 1 as 3 values, then adds 2 texts minus 1 key: 4 values and 2 text bytes.
JsonCensus Census(std::string_view text) {
    JsonCensus census;
    std::size_t texts = 0;
    std::size_t keys = 0;  // one colon follows each key
    bool inText = false;
    bool escaped = false;
    std::size_t scalarRun = 0;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (escaped) {
                // The character after a backslash is content whatever it is. So \" does not end
                // the text, while in \\" the second backslash uses up the escape and the quote
                // does end it.
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inText = false;
                // Skips the count below, so the closing quote is not added to the text bytes.
                continue;
            }
            ++census.textBytes;
            continue;
        }
        // Letters belong to a run as well, which makes true, null and 1e5 one value each. Any
        // other character outside a text, such as a comma or space, ends the run.
        const bool scalar = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            c == '-' || c == '+' || c == '.';
        if (scalar) {
            // A value is counted at the first character of its run only: -1.5e+3 adds one value
            // and a length of 7.
            if (scalarRun++ == 0) ++census.values;
            census.longestScalar = std::max(census.longestScalar, scalarRun);
            continue;
        }
        scalarRun = 0;
        if (c == '"') {
            inText = true;
            ++texts;
        } else if (c == '[' || c == '{') {
            ++census.values;
            // Only the first position is kept, while the count goes on; closing brackets lower the
            // depth again, so lists side by side do not add up.
            if (++depth > kMaxJsonDepth && !census.tooDeepAt) census.tooDeepAt = i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Guarded by depth > 0, because stray closing brackets in malformed input would push
            // the depth below zero and let later nesting go deeper than the limit unnoticed.
            --depth;
        } else if (c == ':') {
            ++keys;
        }
    }
    // Texts that are not keys are values. The min() matters for malformed input: with three colons
    // and no text, the subtraction would wrap around to a huge number.
    census.values += texts - std::min(texts, keys);
    return census;
}

}  // namespace

// Returns the parsed value, or nothing with `problem` set to a message for the user; on success
// `problem` is left untouched. The limits are tested before the parser runs, the size first,
// because it also bounds the counting pass.
std::optional<nlohmann::json> ParseJsonInput(std::string_view text, const std::string& file,
                                             std::string& problem) {
    if (text.size() > kMaxJsonBytes) {
        problem = JsonTooLargeText(file);
        return std::nullopt;
    }
    // The parsed value is copied and destroyed recursively, every value costs
    // memory many times its bytes, and texts and numbers are read character
    // by character: bound them all first, in a pass that holds nothing.
    const JsonCensus census = Census(text);
    if (census.tooDeepAt) {
        // The offset counts from 0 and is raised by one to agree with the parser's own byte
        // position, which counts from 1 and is used in the message further down.
        problem = "Die Datei " + Quoted(file) + " enthält kein gültiges JSON (mehr als " +
                  std::to_string(kMaxJsonDepth) + " Ebenen verschachtelt, bei Byte " +
                  std::to_string(*census.tooDeepAt + 1) + ").";
        return std::nullopt;
    }
    // A number of millions of digits is read digit by digit into memory.
    if (census.longestScalar > kMaxJsonNumberChars) {
        problem = "Die Datei " + Quoted(file) + " enthält kein gültiges JSON (eine Zahl ist zu lang).";
        return std::nullopt;
    }
    if (census.values > kMaxJsonValues) {
        problem = "Die Datei " + Quoted(file) + " enthält zu viele Werte (mehr als " +
                  std::to_string(kMaxJsonValues) + "); so viele braucht keine Tabelle.";
        return std::nullopt;
    }
    if (census.textBytes > kMaxJsonTextBytes) {
        problem = "Die Datei " + Quoted(file) + " enthält zu viel Text (mehr als " +
                  std::to_string(kMaxJsonTextBytes / (1024 * 1024)) +
                  " MB in Texten); so viel braucht keine Tabelle.";
        return std::nullopt;
    }
    // parse_error derives from the library's general exception, so its handler must stay first or
    // the byte position would be lost. Both handlers fall through to the empty result at the end.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        problem = "Die Datei " + Quoted(file) + " enthält kein gültiges JSON (Fehler bei Byte " +
                  std::to_string(e.byte) + ").";
    } catch (const nlohmann::json::exception&) {  // a number like 1e999
        problem = "Die Datei " + Quoted(file) + " enthält kein gültiges JSON (eine Zahl ist zu groß).";
    }
    return std::nullopt;
}

// Starts at column 0 and ends the text with a line break, which Format itself never adds after the
// closing bracket.
std::string FormatJson(const Json& json) {
    std::string out;
    Format(json, 0, out);
    return out + "\n";
}

namespace {

// ---- season -> JSON text, as it goes ----

// What the season's JSON holds: without an extension block exactly the
// original records, with it every new key and lists as long as the settings say.
struct Shape {
    // Decides whether the keys for added time, kick-off and list sizes are written at all.
    bool block = false;
    std::size_t substitutions = kOldSubstitutions;
    std::size_t bench = kOldBenchSize;
};

// A template because line-up and bench arrays differ in length. Only the first `count` places are
// written, and ReadPlayerSlots and ReadBench demand exactly that number when reading them back.
template <class Slots>
void WriteSlots(JsonWriter& w, std::string_view key, const Slots& players, const Slots& shirts,
                std::size_t count) {
    w.key(key);
    w.beginArray();
    for (std::size_t i = 0; i < count; ++i) {
        w.beginObject(true);
        w.field("player", players[i]);
        w.field("shirt", shirts[i]);
        w.end();
    }
    w.end();
}

void WriteCautions(JsonWriter& w, std::string_view key, const MatchSide& side, const Shape& shape) {
    w.key(key);
    w.beginArray(true);
    for (std::size_t j = 0; j < kLineupSlots + shape.substitutions; ++j) w.value(side.cautions[j]);
    w.end();
}

// Writes a fixed number of entries, unused ones included, since the reader insists on the season's
// exact count and takes the position as the slot.
void WriteSubstitutions(JsonWriter& w, std::string_view key, const MatchSide& side, const Shape& shape) {
    w.key(key);
    w.beginArray();
    for (std::size_t s = 0; s < shape.substitutions; ++s) {
        w.beginObject(true);
        w.field("off", side.playersOff[s]);
        w.field("on", side.playersOn[s]);
        if (shape.block) {
            w.field("minute", side.substitutionMinute[s]);
            w.field("added", side.substitutionAdded[s]);
        }
        w.end();
    }
    w.end();
}

// `award` may be null, in which case the "awarded" key is left out and reading finds no award for
// the pairing. Keys and list lengths have to match what PairingFromJson expects, so a new required
// key there needs its counterpart here.
void WritePairing(JsonWriter& w, const MatchEntry& m, const Shape& shape, const AwardedResult* award) {
    w.beginObject();
    w.field("home", m.homeTeam);
    w.field("guest", m.guestTeam);
    w.field("home_goals", m.homeGoals);
    w.field("guest_goals", m.guestGoals);
    w.field("home_tip", m.homeTip);
    w.field("guest_tip", m.guestTip);
    w.key("goals");
    w.beginArray();
    for (std::size_t k = 0; k < static_cast<std::size_t>(kMaxGoals); ++k) {
        w.beginObject(true);
        w.field("home_score", m.runningHome[k]);
        w.field("guest_score", m.runningGuest[k]);
        w.field("scorer", m.scorer[k]);
        w.field("own_goal", m.ownGoal[k]);
        w.field("minute", m.minute[k]);
        // Only the added time depends on the extension block; the goal's minute is written either
        // way and is required on reading.
        if (shape.block) w.field("added", m.added[k]);
        w.end();
    }
    w.end();
    w.field("scorers_entered", m.scorersEntered);
    WriteSlots(w, "home_lineup", m.homeSide.lineup, m.homeSide.shirts, kLineupSlots);
    WriteSlots(w, "guest_lineup", m.guestSide.lineup, m.guestSide.shirts, kLineupSlots);
    WriteCautions(w, "home_cautions", m.homeSide, shape);
    WriteCautions(w, "guest_cautions", m.guestSide, shape);
    WriteSubstitutions(w, "home_substitutions", m.homeSide, shape);
    WriteSubstitutions(w, "guest_substitutions", m.guestSide, shape);
    WriteSlots(w, "home_bench", m.homeSide.bench, m.homeSide.benchShirts, shape.bench);
    WriteSlots(w, "guest_bench", m.guestSide.bench, m.guestSide.benchShirts, shape.bench);
    w.field("spectators", m.spectators);
    if (shape.block) {
        w.key("kickoff");
        // An unset kick-off is written as null rather than dropped, so in a season with a block
        // every pairing has the same keys.
        if (m.kickoff.set())
            w.value(KickoffIso(m.kickoff));
        else
            w.null();
    }
    if (award) {
        w.key("awarded");
        w.beginObject(true);
        w.field("home_goals", award->homeGoals);
        w.field("guest_goals", award->guestGoals);
        w.field("reason", award->reason);
        w.end();
    }
    w.end();
}

// The keys are those TeamFromJson requires, and it accepts none of them missing.
void WriteTeam(JsonWriter& w, const TeamEntry& t) {
    w.beginObject(true);
    w.field("id", t.id);
    w.field("name", t.name);
    w.field("place", t.place);
    w.field("plus_points", t.plusPoints);
    w.field("minus_points", t.minusPoints);
    w.field("goals_scored", t.goalsScored);
    w.field("goals_conceded", t.goalsConceded);
    w.field("games", t.games);
    w.field("home_games", t.homeGames);
    w.field("away_games", t.awayGames);
    w.field("wins", t.wins);
    w.field("draws", t.draws);
    w.field("losses", t.losses);
    w.field("trend", t.trend);
    w.end();
}

// Mirrors two readers: ReadHeader takes back the plain settings and the sizes, ReadCompetition the
// league's own rules. Keys written only under a condition must be optional there.
void WriteSettings(JsonWriter& w, const TableHeader& h, const Competition& c, const Extension& x,
                   const Shape& shape) {
    w.key("settings");
    w.beginObject(true);
    w.field("leader_title", h.leaderTitle);
    w.field("uefa_count", h.uefaCount);
    w.field("uefa_first_place", h.uefaFirstPlace);
    w.field("promoted", h.promoted);
    w.field("relegated", h.relegated);
    w.field("font_face", h.fontFace);
    w.field("font_size", h.fontSize);
    w.field("text_colour", h.textColour);
    w.field("background_colour", h.backgroundColour);
    w.field("scorer_source", h.scorerSource);
    w.field("points_per_win", WinPoints(h.pointRule));
    // An empty order means that the league uses one of the named tie-breaks, written as a text;
    // otherwise the criteria go out as a list. The reader tells the two forms apart by this type.
    if (c.order.empty()) {
        w.field("tiebreak", TieBreakKey(h.tieBreak));
    } else {
        w.key("tiebreak");
        w.beginArray(true);
        for (Criterion k : c.order) w.value(CriterionKey(k));
        w.end();
    }
    // Only what differs from the defaults, so that older seasons read as before.
    if (c.reapplyHeadToHead) {
        w.key("reapply_head_to_head");
        w.boolValue(true);
    }
    // A left-out key is read back as the default in force at that time, so changing kDefaultRounds
    // or the default award goals would change the meaning of JSON already written.
    if (c.rounds != kDefaultRounds) w.field("rounds", c.rounds);
    if (c.awardGoals != Competition{}.awardGoals) {
        w.key("award_goals");
        w.beginArray(true);
        for (int g : c.awardGoals) w.value(g);
        w.end();
    }
    // Both sizes are written together, so the reader need not fill in one of them from the old
    // value.
    if (shape.block) {
        w.field("substitutions", x.substitutions);
        w.field("bench_size", x.benchSize);
    }
    w.end();
}

}  // namespace

void WriteSeasonJson(const LeagueTable& table, std::ostream& out) {
    const TableHeader& h = table.header;
    JsonWriter w(out);
    w.beginObject();
    w.field("tag", kFileTag);
    w.field("table_name", h.tableName);
    w.field("created", h.created);
    w.field("changed", h.changed);
    w.field("current_day", h.currentDay);
    Shape shape;
    // The block is encoded only to see whether it has content; its bytes are not used.
    shape.block = !EncodeBlock(table).empty();
    shape.substitutions = table.extension.substitutions;
    shape.bench = table.extension.benchSize;
    WriteSettings(w, h, table.competition, table.extension, shape);
    w.key("menu_state");
    w.beginArray(true);
    for (std::uint8_t b : h.menuState) w.value(b);
    w.end();

    w.key("teams");
    w.beginArray();
    for (const TeamEntry& t : table.teams) WriteTeam(w, t);
    w.end();

    w.key("days");
    w.beginArray();
    // Days count from 1 while resultsFlag counts from 0, hence d - 1; SeasonFromJson shifts the
    // same way.
    for (int d = 1; d <= kMaxDays; ++d) {
        const MatchDayList& list = table.day(d);
        const std::uint8_t flag = h.resultsFlag[static_cast<std::size_t>(d - 1)];
        // A day without pairings is still written if its flag is set, as the flag would otherwise
        // be lost. Since days may be skipped, each one carries its number and the position in the
        // list says nothing.
        if (list.empty() && flag == 0) continue;
        w.beginObject();
        w.field("day", d);
        w.field("results_flag", flag);
        w.key("pairings");
        w.beginArray();
        // The award is looked up by day and pairing and written inside the pairing, although the
        // competition stores it in a list of its own.
        for (const MatchEntry& m : list) WritePairing(w, m, shape, AwardOf(table.competition, d, m));
        w.end();
        w.end();
    }
    w.end();

    w.key("squads");
    w.beginArray();
    for (int t = 1; t <= kMaxTeams; ++t) {
        const SquadList& squad = table.squad(t);
        // Teams without players are left out; on reading, their squads simply stay as empty as in
        // a new table.
        if (squad.empty()) continue;
        w.beginObject();
        w.field("team", t);
        w.key("players");
        w.beginArray();
        for (const PlayerEntry& p : squad) {
            w.beginObject(true);
            w.field("id", p.playerId);
            w.field("name", p.name);
            w.field("position", p.position);
            w.field("shirt", p.shirt);
            w.field("season_goals", p.seasonGoals);
            w.end();
        }
        w.end();
        w.end();
    }
    w.end();
    // Only when there are any, so that older seasons read as before.
    if (!table.competition.corrections.empty()) {
        w.key("corrections");
        w.beginArray();
        for (const PointCorrection& c : table.competition.corrections) {
            w.beginObject(true);
            w.field("team", c.teamId);
            w.field("points", c.points);
            w.field("reason", c.reason);
            w.field("from_day", c.fromDay);
            w.end();
        }
        w.end();
    }
    // Only a season with a withdrawn team has the list, so older ones print as before.
    if (!table.competition.withdrawals.empty()) {
        w.key("withdrawn");
        w.beginArray();
        for (const Withdrawal& t : table.competition.withdrawals) {
            w.beginObject(true);
            w.field("team", t.teamId);
            w.field("day", t.day);
            // ReadWithdrawn accepts just these two words. A further rule would be written as
            // "award" here until both places know it.
            w.field("rule", t.rule == WithdrawalRule::Annul ? "annul" : "award");
            w.end();
        }
        w.end();
    }
    w.end();
    w.finish();
}

// Goes through the text instead of building the value directly, so there is no second list of keys
// to keep in step. The price is that the whole text and the parsed value are in memory together.
Json SeasonToJson(const LeagueTable& table) {
    std::ostringstream text;
    WriteSeasonJson(table, text);
    return Json::parse(text.str());
}

// Fills a local table and returns it only when everything has been read, so a caller never sees a
// partly read season. The order of the sections matters: header, settings, teams, days, squads,
// then corrections and withdrawals.
LeagueTable SeasonFromJson(const nlohmann::json& json) {
    ExpectObject(json, "");
    LeagueTable table;
    ReadHeader(json, table.header, table.extension);
    ReadCompetition(Member(json, "settings", ""), table.competition);
    // Taken after ReadHeader has set the extension; built any earlier, it would hold the defaults
    // and refuse the longer lists of a season with larger sizes.
    const Sizes sizes{table.extension.substitutions, table.extension.benchSize};

    const In& teams = LimitedList(json, "teams", "", kMaxTeams, "eine Tabelle hat höchstens 40 Mannschaften");
    std::set<int> idsSeen;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        const std::string at = Index("teams", i);
        // The reference into `teams` holds only until the next emplace_back may move the elements,
        // so it is used within this round alone.
        const TeamEntry& team = table.teams.emplace_back(TeamFromJson(teams[i], at));
        // The set serves twice: it finds repeated ids here, and ReadWithdrawn later uses it as the
        // list of known teams.
        if (!idsSeen.insert(team.id).second)
            Fail(Quoted(Join(at, "id")) + ": die Mannschaftsnummer " + std::to_string(team.id) +
                 " kommt mehrfach vor.");
    }

    const In& days = List(json, "days", "");
    std::set<int> daysSeen;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const std::string at = Index("days", i);
        const int d = static_cast<int>(WholeNumber(Member(days[i], "day", at), Join(at, "day"), 1, kMaxDays));
        // Days may come in any order and with gaps, but a repeated one is refused: it would
        // overwrite the flag of the first and append to its pairings.
        if (!daysSeen.insert(d).second)
            Fail(Quoted(Join(at, "day")) + ": Spieltag " + std::to_string(d) + " kommt mehrfach vor.");
        table.header.resultsFlag[static_cast<std::size_t>(d - 1)] =
            Field<std::uint8_t>(days[i], "results_flag", at);
        const In& pairings =
            LimitedList(days[i], "pairings", at, kMaxPairings, "ein Spieltag hat höchstens 20 Paarungen");
        MatchDayList& list = table.day(d);
        for (std::size_t k = 0; k < pairings.size(); ++k) {
            const std::string where = Index(Join(at, "pairings"), k);
            // Appended before the award is read, because ReadAward takes the pairing's teams from
            // list.back().
            list.push_back(PairingFromJson(pairings[k], where, sizes));
            if (const auto award = pairings[k].find("awarded"); award != pairings[k].end())
                ReadAward(*award, Join(where, "awarded"), d, list.back(), table.competition);
        }
    }

    const In& squads = List(json, "squads", "");
    std::set<int> squadsSeen;
    for (std::size_t i = 0; i < squads.size(); ++i) {
        const std::string at = Index("squads", i);
        const int t =
            static_cast<int>(WholeNumber(Member(squads[i], "team", at), Join(at, "team"), 1, kMaxTeams));
        // A second object for the same team would add its players to the first one's, and the
        // limit of players is checked per object only.
        if (!squadsSeen.insert(t).second)
            Fail(Quoted(Join(at, "team")) + ": der Kader der Mannschaft " + std::to_string(t) +
                 " kommt mehrfach vor.");
        const In& players =
            LimitedList(squads[i], "players", at, kMaxPlayers, "ein Kader hat höchstens 30 Spieler");
        SquadList& squad = table.squad(t);
        for (std::size_t k = 0; k < players.size(); ++k)
            squad.push_back(PlayerFromJson(players[k], Index(Join(at, "players"), k), t));
    }
    // Both lists are optional, as WriteSeasonJson leaves them out when empty. They come last
    // because they refer to teams, and the corrections also need the days.
    if (json.contains("corrections")) ReadCorrections(json, table);
    if (json.contains("withdrawn")) ReadWithdrawn(List(json, "withdrawn", ""), idsSeen, table.competition);
    // Whatever the loader would refuse must not be written: `show` could not read it back.
    if (!DecodeTable(EncodeTable(table)))
        Fail("Die Werte ergeben keine Tabellendatei, die sich wieder laden lässt.");
    return table;
}

}  // namespace rzk::cli
