// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/imports/FixtureCsv.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

#include "core/data/Cp1252.h"
#include "core/data/Records.h"
#include "core/data/NumberText.h"

namespace rzk {

namespace {

// Turns CSV bytes into a FixtureList in one pass down the file. The text is first brought to
// UTF-8, the separator is picked from the header line, and SplitRows cuts everything into rows
// that remember their starting line. The header row then fills a table from Column to field index,
// through which each later row is read, checked and filed under its round. The first fault throws
// an ImportError with its line, so a caller gets either the whole list or none of it.
enum Column { kRound, kHome, kGuest, kDate, kTime, kHomeGoals, kGuestGoals, kColumns };

// Header names, compared without case and without blanks.
constexpr std::array<std::array<const char*, 3>, kColumns> kHeaderNames = {{
    {"spieltag", "round", "runde"},
    {"heim", "home", "hometeam"},
    {"gast", "away", "awayteam"},
    {"datum", "date", nullptr},
    {"anstoß", "time", "anstoss"},
    {"toreheim", "homegoals", nullptr},
    {"toregast", "awaygoals", nullptr},
}};

// Decides between the two encodings by structure alone: lead bytes announce a length and the bytes
// after them must be continuations. Windows-1252 umlauts seldom fit this. In "Köln" the ö is the
// byte F6, which announces four bytes where only three are left, so the text counts as
// Windows-1252. Pure ASCII passes and reads the same either way.
bool ValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = c < 0x80         ? 1
                                   : (c >> 5) == 6  ? 2
                                   : (c >> 4) == 14 ? 3
                                   : (c >> 3) == 30 ? 4
                                                    : 0;
        // Length 0 means a byte that cannot start a character. The size test must come before the
        // loop below, which reads up to i + length - 1.
        if (length == 0 || i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

struct Row {
    int line = 0;  // where the row starts
    std::vector<std::string> fields;
};

// Splits into rows of fields; quoted fields may hold separators, doubled
// quotes and line breaks. Empty lines are skipped.
std::vector<Row> SplitRows(const std::string& text, char sep) {
    std::vector<Row> rows;
    Row row{1, {}};
    std::string field;
    bool quoted = false;
    // Set by a quote or a separator, so a row holding just "" or ";" still counts as a row
    // although its text is empty.
    bool any = false;
    int line = 1;
    const auto endRow = [&] {
        // Also called once after the last character, so a file without a final line break keeps
        // its last row, while one that ends in a line break gains no empty row.
        if (any || !field.empty() || !row.fields.empty()) {
            row.fields.push_back(field);
            rows.push_back(std::move(row));
        }
        // The caller raises `line` only after this, hence the + 1 for the row that starts next.
        row = Row{line + 1, {}};
        field.clear();
        any = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote: "a""b" gives a"b. The extra ++i
            // skips the second one, which would otherwise close the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // Line breaks inside quotes belong to the field but still count, so later rows
                // report their true line in the file.
                if (c == '\n') ++line;
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == sep) {
            row.fields.push_back(field);
            field.clear();
            any = true;
        } else if (c == '\n') {
            endRow();
            // A '\r' outside quotes is dropped by the next branch, so Windows line ends leave
            // nothing behind in the last field.
            ++line;
        } else if (c != '\r') {
            field += c;
        }
    }
    endRow();
    return rows;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string HeaderKey(const std::string& text) {
    std::string key;
    for (unsigned char c : text)
        if (c != ' ' && c != '_' && c != '\t') key += static_cast<char>(std::tolower(c));
    // "Anstoß" in capitals: the ß stays, only ASCII letters fold.
    return key;
}

[[noreturn]] void Bad(int line, const std::string& what) {
    throw ImportError("Zeile " + std::to_string(line) + ": " + what);
}

// Three outcomes: -1 for a blank field (no result), nullopt for text that is no number or above
// 99, else the goals. The caller needs blank and bad kept apart.
std::optional<int> ReadGoalField(const std::string& text) {
    if (text.empty()) return -1;
    const auto value = ReadUnsigned(text);
    if (!value || *value > 99) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

FixtureList FixtureCsvFixtures(std::string_view bytes) {
    // A byte order mark would otherwise stick to the first header name and keep that column from
    // being recognised.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    const std::string text = ValidUtf8(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes);
    const std::string headerLine = text.substr(0, text.find('\n'));
    // A tie goes to ';', also when the header holds neither character.
    const char sep = std::count(headerLine.begin(), headerLine.end(), ';') >=
                             std::count(headerLine.begin(), headerLine.end(), ',')
                         ? ';'
                         : ',';
    const std::vector<Row> rows = SplitRows(text, sep);
    if (rows.empty()) throw ImportError("Die Datei ist leer.");

    // Field index of each Column in the header, -1 when absent. If two header fields name the same
    // column, the leftmost one is used.
    std::array<int, kColumns> at{};
    at.fill(-1);
    for (std::size_t i = 0; i < rows[0].fields.size(); ++i) {
        const std::string key = HeaderKey(Trimmed(rows[0].fields[i]));
        for (int c = 0; c < kColumns; ++c)
            for (const char* name : kHeaderNames[static_cast<std::size_t>(c)])
                if (name && key == name && at[static_cast<std::size_t>(c)] == -1)
                    at[static_cast<std::size_t>(c)] = static_cast<int>(i);
    }
    if (at[kRound] == -1 || at[kHome] == -1 || at[kGuest] == -1)
        Bad(rows[0].line,
            "die Kopfzeile muss die Spalten Spieltag, Heim und Gast nennen (oder Round, Home, Away).");

    FixtureList list;
    bool numbered = true;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Row& row = rows[r];
        // An absent column and a row too short to reach it both read as empty text, so
        // spreadsheets may leave off trailing fields. Required columns are checked for emptiness
        // below.
        const auto field = [&](Column c) {
            const int i = at[static_cast<std::size_t>(c)];
            return i >= 0 && static_cast<std::size_t>(i) < row.fields.size()
                       ? Trimmed(row.fields[static_cast<std::size_t>(i)])
                       : std::string();
        };
        FixtureMatch m;
        m.where = "Zeile " + std::to_string(row.line);
        const std::string round = field(kRound);
        if (round.empty()) Bad(row.line, "der Spieltag fehlt.");
        m.home = field(kHome);
        m.guest = field(kGuest);
        if (m.home.empty()) Bad(row.line, "die Heimmannschaft fehlt.");
        if (m.guest.empty()) Bad(row.line, "die Gastmannschaft fehlt.");
        if (const std::string date = field(kDate); !date.empty()) {
            const auto day = ReadFixtureDate(date);
            if (!day) Bad(row.line, "„" + date + "“ ist kein Datum wie 23.8.2024 oder 2024-08-23.");
            m.kickOff = KickOff{*day, -1};
        }
        // The date must have been read first: the time is stored inside kickOff, which exists only
        // once there is a date.
        if (const std::string time = field(kTime); !time.empty()) {
            const auto minutes = ReadFixtureTime(time);
            if (!minutes) Bad(row.line, "„" + time + "“ ist keine Uhrzeit wie 15:30.");
            if (!m.kickOff) Bad(row.line, "zur Anstoßzeit fehlt das Datum.");
            m.kickOff->minutes = *minutes;
        }
        const auto home = ReadGoalField(field(kHomeGoals));
        const auto guest = ReadGoalField(field(kGuestGoals));
        if (!home || !guest) Bad(row.line, "die Tore müssen Zahlen von 0 bis 99 sein.");
        // One side blank and the other filled is an error, so both goals are -1 or neither is.
        if ((*home == -1) != (*guest == -1)) Bad(row.line, "es fehlen die Tore einer Mannschaft.");
        m.homeGoals = *home;
        m.guestGoals = *guest;
        const auto number = ReadUnsigned(round);
        // One row with a round such as "Nachholspiel" turns this off for the whole file. Mixing
        // numbers with places in the list could put two rounds on one day.
        numbered = numbered && number && *number >= 1 && *number <= kMaxDays;
        RoundNamed(list, round).matches.push_back(std::move(m));
    }
    // Every round name came from a row that passed the number test, so the dereference always
    // finds a value.
    if (numbered)
        for (FixtureRound& round : list.rounds) round.number = static_cast<int>(*ReadUnsigned(round.name));
    return list;
}

}  // namespace rzk
