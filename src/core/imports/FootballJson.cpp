// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/imports/FootballJson.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace rzk {

namespace {

using Json = nlohmann::json;

std::string Quoted(const std::string& path) { return "„" + path + "“"; }

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw ImportError(Quoted(path) + " " + what);
}

// Treats an explicit null like an absent key, so callers have one case to handle. The pointer
// leads into the parsed document and is valid as long as that is.
const Json* Member(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// `at` is the path of the match and serves the message only. An optional key that is absent gives
// empty text, but a value of the wrong type is an error even when the key is optional.
std::string Text(const Json& match, const char* key, const std::string& at, bool needed) {
    const Json* value = Member(match, key);
    if (!value) {
        if (needed) Fail(at + "." + key, "fehlt.");
        return {};
    }
    if (!value->is_string()) Fail(at + "." + key, "muss ein Text sein.");
    return value->get<std::string>();
}

int Goals(const Json& value, const std::string& at) {
    // The range is tested on the wide type before narrowing to int. A number written as 2.0 is
    // refused because JSON holds it as a floating-point value.
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 99)
        Fail(at, "muss eine Torzahl von 0 bis 99 sein.");
    return static_cast<int>(value.get<long long>());
}

// Leaves both goals at -1 when "score" or "ft" is absent or null, which marks a planned match.
// Once "ft" is there it must be a pair: [2, 1] gives 2 home and 1 guest goals.
void ReadScore(const Json& match, const std::string& at, FixtureMatch& m) {
    const Json* score = Member(match, "score");
    if (!score) return;
    if (!score->is_object()) Fail(at + ".score", "muss ein JSON-Objekt sein.");
    const Json* ft = Member(*score, "ft");
    if (!ft) return;
    if (!ft->is_array() || ft->size() != 2) Fail(at + ".score.ft", "muss zwei Torzahlen enthalten.");
    m.homeGoals = Goals((*ft)[0], at + ".score.ft[0]");
    m.guestGoals = Goals((*ft)[1], at + ".score.ft[1]");
}

}  // namespace

// Looks for the marks anywhere in the lower-cased name, so "Semi-finals" is caught by "final" and
// "Round of 16" by "round of", while "Matchday 3" passes. A new mark must be written in lower case
// here.
bool IsKnockOutRound(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<const char*, 8> kMarks = {
        "final", "play-off", "playoff", "knockout", "knock-out", "round of", "relegation", "entscheidung"};
    return std::any_of(kMarks.begin(), kMarks.end(),
                       [&](const char* mark) { return lower.find(mark) != std::string::npos; });
}

FixtureList FootballJsonFixtures(const Json& json) {
    if (!json.is_object()) throw ImportError("Die Daten müssen ein JSON-Objekt sein.");
    FixtureList list;
    // A name that is not text is passed over instead of failing, since the season can be named
    // without it.
    if (const Json* name = Member(json, "name"); name && name->is_string())
        list.name = name->get<std::string>();
    const Json* matches = Member(json, "matches");
    if (!matches) throw ImportError("„matches“ fehlt.");
    if (!matches->is_array()) throw ImportError("„matches“ muss eine Liste sein.");
    for (std::size_t i = 0; i < matches->size(); ++i) {
        const Json& match = (*matches)[i];
        const std::string at = "matches[" + std::to_string(i) + "]";
        if (!match.is_object()) Fail(at, "muss ein JSON-Objekt sein.");
        const std::string round = Text(match, "round", at, true);
        // Tested before the teams are read, so a knock-out match whose teams are still undecided
        // does not stop the import. Each such round is noted once, however many matches it has.
        if (IsKnockOutRound(round)) {
            if (std::find(list.leftOut.begin(), list.leftOut.end(), round) == list.leftOut.end())
                list.leftOut.push_back(round);
            continue;
        }
        FixtureMatch m;
        m.where = "Spiel " + Quoted(at);
        m.home = Text(match, "team1", at, true);
        m.guest = Text(match, "team2", at, true);
        const std::string date = Text(match, "date", at, false);
        // The time is looked at only under a date; without one it is ignored, as KickOff cannot
        // hold a time alone.
        if (!date.empty()) {
            const auto day = ReadFixtureDate(date);
            if (!day) Fail(at + ".date", "ist kein Datum wie 2024-08-23.");
            m.kickOff = KickOff{*day, -1};
            const std::string time = Text(match, "time", at, false);
            if (!time.empty()) {
                const auto minutes = ReadFixtureTime(time);
                if (!minutes) Fail(at + ".time", "ist keine Uhrzeit wie 15:30.");
                m.kickOff->minutes = *minutes;
            }
        }
        ReadScore(match, at, m);
        // The round keeps number 0, so its match day follows from its place in the list. Left-out
        // rounds never enter that list and leave no gap in the count.
        RoundNamed(list, round).matches.push_back(std::move(m));
    }
    return list;
}

}  // namespace rzk
