// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the JSON of `import` and as the operations of `apply --ops`:
// refused with a message, or a season that saves to a file the loader takes.
// Never a crash, a hang or an exception that escapes the readers.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "cli/Ops.h"
#include "cli/SeasonJson.h"
#include "core/views/StandingsText.h"
#include "core/data/Document.h"
#include "core/data/TableFile.h"
#include "core/teams/SeasonCheck.h"

namespace {

#define Require(condition)                                                        \
    do {                                                                          \
        if (!(condition)) {                                                       \
            std::fprintf(stderr, "fuzz_json.cpp:%d: %s\n", __LINE__, #condition); \
            std::abort();                                                         \
        }                                                                         \
    } while (false)

// Whatever import accepts is written and loads back to the same bytes.
void Import(const nlohmann::json& json) {
    rzk::LeagueTable table;
    try {
        table = rzk::cli::SeasonFromJson(json);
    } catch (const rzk::cli::SeasonJsonError&) {
        return;
    }
    const std::vector<std::uint8_t> bytes = rzk::EncodeTable(table);
    const std::optional<rzk::LeagueTable> loaded = rzk::DecodeTable(bytes);
    Require(loaded.has_value());
    Require(rzk::EncodeTable(*loaded) == bytes);
    (void)rzk::StandingsText(*loaded);
}

// The season check's findings by place, without their wording.
std::set<std::string> Findings(const rzk::Document& doc) {
    std::set<std::string> found;
    if (!doc.isOpen()) return found;
    for (const rzk::Finding& f : rzk::CheckSeason(*doc.season))
        if (f.kind != rzk::FindingKind::SeasonGoalsDiffer)
            found.insert(std::to_string(static_cast<int>(f.kind)) + "/" + std::to_string(f.day) + "/" +
                         std::to_string(f.pairing) + "/" + std::to_string(f.teamId) + "/" + f.slot + "/" +
                         std::to_string(f.playerId));
    return found;
}

// The match-event operations never leave a record pointing at a player who
// is not there, unless it did so before.
bool EventOperation(const std::string& name) {
    return name == "lineup" || name == "substitutes" || name == "substitutions" || name == "cautions" ||
           name == "goals" || name == "spectators";
}

// The operations as `apply` runs them without a table file.
void Apply(const nlohmann::json& ops) {
    if (!ops.is_array() || ops.empty()) return;
    const auto& known = rzk::cli::Operations();
    for (const nlohmann::json& op : ops) {
        if (!op.is_object() || !op.contains("op") || !op["op"].is_string() ||
            !known.count(op["op"].get<std::string>()))
            return;
    }
    if (ops[0]["op"] != "new_table") return;
    rzk::Document doc;
    const rzk::Date today{16, 12, 2026};
    for (const nlohmann::json& op : ops) {
        const std::string name = op["op"].get<std::string>();
        const std::set<std::string> before = Findings(doc);
        try {
            if (!known.at(name)(doc, op, today).ok()) return;
        } catch (const rzk::cli::OpUsageError&) {
            return;
        } catch (const nlohmann::json::exception&) {
            return;
        }
        if (EventOperation(name))
            for (const std::string& finding : Findings(doc)) Require(before.count(finding) == 1);
    }
    if (!doc.isOpen()) return;
    const std::vector<std::uint8_t> bytes = rzk::EncodeTable(*doc.season);
    Require(rzk::DecodeTable(bytes).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const std::optional<nlohmann::json> json = rzk::cli::ParseJsonInput(text, "fuzz.json", problem);
    if (!json) {
        Require(!problem.empty());
        return 0;
    }
    Import(*json);
    Apply(*json);
    return 0;
}
