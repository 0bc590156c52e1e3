// SPDX-License-Identifier: GPL-3.0-or-later
// `rasenchronist check FILE [--json]`: the season's own consistency check.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/Call.h"
#include "cli/SeasonJson.h"
#include "core/teams/SeasonCheck.h"

namespace rzk::cli {

namespace {

constexpr const char* kUsageCheck =
    "check DATEI [--json]\n"
    "      Prüft die Saison auf Einträge, die auf Spieler zeigen, die es dort nicht\n"
    "      (mehr) gibt, und nennt zu jedem Fund, was zu tun ist. Rückgabewert 4 bei Funden.\n";

// The names are the values of "kind" in the JSON output, so changing one changes what readers of
// that output must look for. The switch has no default, which lets the compiler warn about a new
// kind without a name.
const char* KindName(FindingKind kind) {
    switch (kind) {
    case FindingKind::LineUpPlayerGone: return "lineup_player_gone";
    case FindingKind::BenchPlayerGone: return "bench_player_gone";
    case FindingKind::BenchPlayerInLineUp: return "bench_player_in_lineup";
    case FindingKind::OffNotInLineUp: return "off_not_in_lineup";
    case FindingKind::OnNotOnBench: return "on_not_on_bench";
    case FindingKind::HalfSubstitution: return "half_substitution";
    case FindingKind::CardWithoutPlayer: return "card_without_player";
    case FindingKind::ScorerGone: return "scorer_gone";
    case FindingKind::SeasonGoalsDiffer: return "season_goals_differ";
    case FindingKind::BlockDamaged: return "extension_damaged";
    case FindingKind::LineUpPlayerTwice: return "lineup_player_twice";
    case FindingKind::SubstitutedTwice: return "substituted_twice";
    case FindingKind::NegativeShirt: return "negative_shirt";
    case FindingKind::GoalBeyondResult: return "goal_beyond_result";
    case FindingKind::SpectatorsOutOfRange: return "spectators_out_of_range";
    case FindingKind::CountersDiffer: return "counters_differ";
    case FindingKind::TeamTwiceOnDay: return "team_twice_on_day";
    case FindingKind::PairingTooOften: return "pairing_too_often";
    case FindingKind::ResultAfterWithdrawal: return "result_after_withdrawal";
    }
    return "";
}

// The "dialog" value in the JSON output. It is empty when the finding names no dialog to mend it
// in.
const char* DialogName(MendDialog dialog) {
    switch (dialog) {
    case MendDialog::Squad: return "squad";
    case MendDialog::LineUp: return "lineup";
    case MendDialog::Substitutes: return "substitutes";
    case MendDialog::Substitutions: return "substitutions";
    case MendDialog::Cautions: return "cautions";
    case MendDialog::Goals: return "goals";
    case MendDialog::None: return "";
    case MendDialog::MatchReport: return "match_report";
    }
    return "";
}

// Keeps the order of the findings it is given. The day, pairing, slot and player id stay numbers,
// while the kind and the dialog become fixed names.
Json FindingsJson(const std::vector<Finding>& findings) {
    // Starts as an array so that a season without findings gives an empty list; a default value
    // would be null.
    Json list = Json::array();
    for (const Finding& f : findings) {
        Json j;
        j["kind"] = KindName(f.kind);
        j["day"] = f.day;
        j["pairing"] = f.pairing;
        j["home"] = f.home;
        j["guest"] = f.guest;
        j["team"] = f.team;
        j["slot"] = f.slot;
        j["player_id"] = f.playerId;
        j["player"] = f.player;
        j["problem"] = f.problem;
        j["hint"] = f.hint;
        j["dialog"] = DialogName(f.mend);
        list.push_back(std::move(j));
    }
    Json all;
    all["findings"] = std::move(list);
    return all;
}

// Returns 1 when the file cannot be loaded or the output cannot be written, 4 when there are
// findings and 0 otherwise. The parser has made sure that files[0] exists, because the call asks
// for exactly one file.
int Check(const Arguments& a, const CallIo& io) {
    const std::optional<LeagueTable> table = LoadForCall(a.files[0], io.err);
    if (!table) return kExitBadFile;
    const std::vector<Finding> findings = CheckSeason(*table);
    if (a.has("--json")) {
        // Written without findings too, so a program reading the JSON gets an object with
        // "findings" in both cases.
        io.out << FormatJson(FindingsJson(findings));
    } else if (findings.empty()) {
        io.out << kCheckCleanText << "\n";
    } else {
        for (const Finding& f : findings) io.out << FindingText(f) << "\n";
    }
    // A failed write outranks the findings: status 4 would suggest that the list had arrived
    // complete.
    const int written = Written(io.out, io.err);
    if (written != kExitOk) return written;
    return findings.empty() ? kExitOk : kExitFindings;
}

}  // namespace

// No option takes a value, --json is the one switch, and the two 1s are the fewest and most files.
Call CheckCall() { return {"check", kUsageCheck, {}, {"--json"}, 1, 1, Check}; }

}  // namespace rzk::cli
