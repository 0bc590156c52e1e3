// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/imports/ImportSeason.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/data/Cp1252.h"
#include "core/data/Ranking.h"
#include "core/data/Standings.h"
#include "core/imports/FixtureCsv.h"
#include "core/imports/FootballJson.h"
#include "core/imports/Transliterate.h"
#include "core/season/NewTable.h"
#include "core/stats/AllTimeTable.h"

namespace rzk {

namespace {

// Builds a ranked season table from fixture data. ReadFixtures turns bytes into a FixtureList by
// source, and SeasonFromFixtures maps names to team ids, files the matches under their days,
// settles the number of rounds, then replays the results day by day to get standings and trends.
// OpenImportedSeason hands the finished table to the document. Problems that stop an import are
// thrown as ImportError, while changes made along the way are gathered as notes for the user.
std::string Quoted(const std::string& text) { return "„" + text + "“"; }

[[noreturn]] void Fail(const std::string& text) { throw ImportError(text); }

// Says nothing about the length limit; Names and TableName compare with kNameChars themselves.
bool Storable(const std::string& name) {
    return IsStorableText(name, Utf8Length(name)) && IsPrintableText(name);
}

// The first `chars` characters of UTF-8 text.
std::string FirstChars(const std::string& text, int chars) {
    // Counts the bytes that start a character and stops at the first one too many, so the cut
    // never falls inside a character. For "Köln" and 2 it stops at the l, byte 3, and returns
    // "Kö".
    std::size_t i = 0;
    for (int n = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n++ == chars) break;
    }
    return text.substr(0, i);
}

// Every name of the source as the season will store it.
class Names {
public:
    // Keeps references to both arguments, so the settings and the notes must outlive this object.
    Names(const ImportSettings& settings, std::vector<std::string>& notes)
        : settings_(settings), notes_(notes) {}

    std::string operator()(const std::string& raw) {
        if (const auto it = done_.find(raw); it != done_.end()) return it->second;
        // Replacements come first, so a substitute given in settings.same is what gets tested, and
        // it can rescue a name that is too long or cannot be stored.
        std::string name = CurrentName(raw, settings_.same);
        if (!Storable(name)) {
            const auto plain = settings_.transliterate ? TransliteratedName(name) : std::nullopt;
            if (!plain || !Storable(*plain))
                Fail("Die Tabellendatei kann den Namen " + Quoted(name) + " nicht speichern.");
            notes_.push_back("Umgeschrieben: " + Quoted(name) + " → " + Quoted(*plain));
            name = *plain;
        }
        if (IsBlankText(name)) Fail("Ein Mannschaftsname ist leer.");
        // Checked after transliteration, because rewriting can change the number of characters.
        if (Utf8Length(name) > kNameChars)
            Fail("Der Name " + Quoted(name) +
                 " ist länger als 30 Zeichen; ein kürzerer Name gleicher Bedeutung "
                 "kann ihn ersetzen (Alt=Neu).");
        // Remembered by the raw spelling, so a name that occurs in many matches is worked out once
        // and adds one note instead of one per match.
        return done_[raw] = name;
    }

private:
    const ImportSettings& settings_;
    std::vector<std::string>& notes_;
    std::map<std::string, std::string> done_;
};

// Unlike a team name, a poor table name never stops the import: it is rewritten, replaced by
// "Import" or cut to length. Rewriting here does not depend on settings.transliterate.
std::string TableName(const FixtureList& list, const ImportSettings& settings,
                      std::vector<std::string>& notes) {
    std::string name = IsBlankText(list.name) ? settings.fallbackName : list.name;
    if (!Storable(name)) name = TransliteratedName(name).value_or("");
    if (!Storable(name) || IsBlankText(name)) name = "Import";
    if (Utf8Length(name) > kNameChars) {
        notes.push_back("Der Tabellenname " + Quoted(name) + " ist auf 30 Zeichen gekürzt.");
        name = FirstChars(name, kNameChars);
    }
    return name;
}

// Splits minutes after midnight, so 930 becomes 15 and 30. With the time unknown (-1), hour and
// minute keep the defaults of Kickoff.
Kickoff StoredKickoff(const KickOff& k) {
    Kickoff out;
    out.year = static_cast<std::int16_t>(k.date.year);
    out.month = static_cast<std::int8_t>(k.date.month);
    out.day = static_cast<std::int8_t>(k.date.day);
    if (k.minutes >= 0) {
        out.hour = static_cast<std::int8_t>(k.minutes / 60);
        out.minute = static_cast<std::int8_t>(k.minutes % 60);
    }
    return out;
}

// The match day of each round: its own number, or its place in the list.
std::vector<int> DaysOfRounds(const FixtureList& list) {
    std::vector<int> days;
    for (std::size_t r = 0; r < list.rounds.size(); ++r)
        days.push_back(list.rounds[r].number > 0 ? list.rounds[r].number : static_cast<int>(r) + 1);
    return days;
}

}  // namespace

// Anything but "json" after the last dot, in either case, is read as CSV, including a path without
// a dot.
FixtureSource SourceOfFileName(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    std::string extension = dot == std::string::npos ? "" : path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "json" ? FixtureSource::FootballJson : FixtureSource::Csv;
}

FixtureList ReadFixtures(std::string_view bytes, FixtureSource source) {
    if (source == FixtureSource::Csv) return FixtureCsvFixtures(bytes);
    constexpr int kDeepest = 64;  // a football.json needs five levels
    // Runs while the parser is still descending, so deep nesting is stopped before the whole
    // document is built. Returning true keeps every value. The ImportError thrown here is no
    // parse_error and passes the catch below unchanged.
    const auto depth = [](int level, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (level > kDeepest) throw ImportError("Die Daten sind tiefer als 64 Ebenen verschachtelt.");
        return true;
    };
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(bytes, depth);
    } catch (const nlohmann::json::parse_error& e) {
        throw ImportError("Die Daten sind kein gültiges JSON (Byte " + std::to_string(e.byte) + ").");
    }
    return FootballJsonFixtures(json);
}

// Collects every such name once, in order of appearance and after replacement, so the user can be
// told all of them together.
std::vector<std::string> UnstorableNames(const FixtureList& list, const ImportSettings& settings) {
    std::vector<std::string> names;
    for (const FixtureRound& round : list.rounds)
        for (const FixtureMatch& m : round.matches)
            for (const std::string* raw : {&m.home, &m.guest}) {
                const std::string name = CurrentName(*raw, settings.same);
                if (!Storable(name) && std::find(names.begin(), names.end(), name) == names.end())
                    names.push_back(name);
            }
    return names;
}

std::string UnstorableNamesText(const std::vector<std::string>& names) {
    std::string text = "Die Tabellendatei kann diese Namen nicht speichern:";
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : " ") + Quoted(names[i]);
    return text + ".";
}

// Works in a fixed order: matches first, as they reveal the teams and the last day; then the
// rounds, which depend on both; then header and teams; and the standings last.
ImportedSeason SeasonFromFixtures(const FixtureList& list, const ImportSettings& settings,
                                  const Date& today) {
    if (settings.rounds != 0 && (settings.rounds < kMinRounds || settings.rounds > kMaxRounds))
        Fail("Eine Tabelle hält 1 bis 4 Runden; " + std::to_string(settings.rounds) + " Runden gehen nicht.");
    // Without a choice the data may show up to four rounds; two unless it needs more.
    const int roundsLimit = settings.rounds != 0 ? settings.rounds : kMaxRounds;
    // Done before any name is converted, since Names would stop at the first bad one. The separate
    // error type lets a caller tell this case from other import errors.
    if (!settings.transliterate) {
        const std::vector<std::string> unstorable = UnstorableNames(list, settings);
        if (!unstorable.empty()) throw UnstorableNamesError(UnstorableNamesText(unstorable));
    }
    ImportedSeason out;
    for (const std::string& round : list.leftOut)
        out.notes.push_back("Ausgelassen: die Runde " + Quoted(round) + ".");
    LeagueTable& table = out.table;

    Names names(settings, out.notes);
    std::vector<std::string> teams;
    // Ids count from 1 in order of first appearance and are looked up by the stored name, so two
    // source spellings that end in the same name become one team.
    const auto idOf = [&](const std::string& name) {
        auto it = std::find(teams.begin(), teams.end(), name);
        if (it == teams.end()) {
            if (teams.size() == kMaxTeams) Fail("Die Daten nennen mehr als 40 Mannschaften.");
            it = teams.insert(teams.end(), name);
        }
        return static_cast<std::int16_t>(it - teams.begin() + 1);
    };

    const std::vector<int> days = DaysOfRounds(list);
    std::map<std::pair<int, int>, std::vector<int>> daysOfPairing;  // home, guest: the days they meet
    bool anyMatch = false;
    for (std::size_t r = 0; r < list.rounds.size(); ++r) {
        const int d = days[r];
        // Must come before table.day(d), which is then asked only for days up to kMaxDays.
        if (d > kMaxDays) Fail("Die Daten haben mehr als 78 Spieltage.");
        MatchDayList& day = table.day(d);
        for (const FixtureMatch& m : list.rounds[r].matches) {
            MatchEntry entry;
            entry.homeTeam = idOf(names(m.home));
            entry.guestTeam = idOf(names(m.guest));
            const std::string what = m.where + " (" + Quoted(m.home) + " – " + Quoted(m.guest) + ")";
            if (entry.homeTeam == entry.guestTeam) Fail(what + ": eine Mannschaft spielt gegen sich selbst.");
            // Each team may play once a day. Both ids are compared with both sides of every match
            // already filed under this day.
            for (const MatchEntry& other : day)
                for (std::int16_t id : {entry.homeTeam, entry.guestTeam})
                    if (other.homeTeam == id || other.guestTeam == id)
                        Fail(what + ": die Mannschaft " + Quoted(teams[static_cast<std::size_t>(id - 1)]) +
                             " spielt am " + std::to_string(d) + ". Spieltag schon.");
            // The key keeps home and guest apart, so the return match is a different pairing. The
            // limit applies to each direction by itself.
            std::vector<int>& met = daysOfPairing[{entry.homeTeam, entry.guestTeam}];
            if (static_cast<int>(met.size()) >= PairingLimit(roundsLimit))
                Fail(what + ": diese Begegnung gibt es schon am " + std::to_string(met.back()) +
                     ". Spieltag; in " + std::to_string(roundsLimit) + " Runden gibt es sie höchstens " +
                     std::to_string(PairingLimit(roundsLimit)) + "-mal.");
            met.push_back(d);
            entry.homeGoals = static_cast<std::int16_t>(m.homeGoals);
            entry.guestGoals = static_cast<std::int16_t>(m.guestGoals);
            if (m.kickOff) entry.kickoff = StoredKickoff(*m.kickOff);
            day.push_back(entry);
            anyMatch = true;
        }
    }
    if (!anyMatch) Fail("Die Daten enthalten kein Spiel einer Liga-Runde.");
    const int n = static_cast<int>(teams.size());
    // `days` has at least one entry here, because a match was found in some round.
    const int lastDay = *std::max_element(days.begin(), days.end());
    int rounds = settings.rounds;
    if (rounds == 0) {
        // The fewest rounds from two on that hold every meeting and day.
        std::map<std::pair<int, int>, int> meetings;  // either way round
        int most = 0;
        for (const auto& pairing : daysOfPairing) {
            // Puts the smaller id first, so both directions add up under one key.
            const auto key = std::minmax(pairing.first.first, pairing.first.second);
            const int atHome = static_cast<int>(pairing.second.size());
            // The last term covers one-sided home games. A at home to B twice is only two
            // meetings, but 2 * 2 - 1 = 3 rounds are asked for, since the return match belongs
            // between them. With B at home once as well, the meetings also come to 3.
            most = std::max({most, meetings[key] += atHome, 2 * atHome - 1});
        }
        rounds = std::max(kDefaultRounds, most);
        while (rounds < kMaxRounds && SeasonDays(n, rounds) < lastDay) ++rounds;
    }
    if (const auto fault = RoundsFault(n, rounds)) Fail(*fault);
    const int seasonDays = SeasonDays(n, rounds);
    // Can still happen when the user chose the rounds, or when even the most rounds give too few
    // days.
    if (lastDay > seasonDays)
        Fail("Die Daten haben " + std::to_string(lastDay) + " Spieltage; " + std::to_string(n) +
             " Mannschaften spielen in " + std::to_string(rounds) + " Runden " + std::to_string(seasonDays) +
             ".");

    table.competition.rounds = rounds;
    TableHeader& h = table.header;
    StartSeasonHeader(h, TableName(list, settings, out.notes), today);
    // Set after StartSeasonHeader so that the chosen rules are the ones that stay.
    h.pointRule = settings.rules.points;
    h.tieBreak = settings.rules.order;
    if (n >= 8) {  // as a new table of that size starts
        h.uefaCount = 4;
        h.relegated = 3;
    }
    // Must number the teams just as idOf did, because the matches already refer to them by these
    // ids.
    for (int i = 0; i < n; ++i) {
        TeamEntry team;
        team.id = static_cast<std::int16_t>(i + 1);
        team.name = teams[static_cast<std::size_t>(i)];
        table.teams.push_back(std::move(team));
    }
    // Gives the teams places before any result counts, so the first day played has something to
    // compare with.
    RankSeason(table);
    // Day by day as results are entered, so that every team's trend is that of its last day.
    for (int d = 1; d <= kMaxDays; ++d) {
        const MatchDayList& day = table.day(d);
        // Days without a single result are skipped, so currentDay ends at the last day that has
        // one: results on days 1, 2 and 4 give 4.
        if (std::none_of(day.begin(), day.end(), [](const MatchEntry& m) { return m.hasResult(); })) continue;
        // Has to be taken before the results are applied and the table is ranked again, as
        // SetTrends compares the new places with these.
        const PlaceMemo before = NotePlaces(table.teams);
        ApplyResults(table.teams, day, h.pointRule);
        // The direct comparison sees only what was played by then.
        RankStandings(table.teams, h.rules(), ResultsUpTo(table, d));
        SetTrends(table.teams, before);
        h.resultsFlag[static_cast<std::size_t>(d - 1)] = 1;
        h.currentDay = static_cast<std::uint8_t>(d);
    }
    return out;
}

void OpenImportedSeason(Document& doc, LeagueTable table, const Date& today) {
    // Both flags are read before the table is moved into OpenSeason; afterwards its contents can
    // no longer be relied on.
    const bool planned =
        std::any_of(table.days.begin(), table.days.end(), [](const auto& d) { return !d.empty(); });
    const bool played = table.header.currentDay > 0;
    OpenSeason(doc, std::move(table), today, kImportChange);
    if (planned) doc.menu.enable(followup::DayPlanned);
    if (played) doc.menu.enable(followup::ResultsEntered);
}

}  // namespace rzk
