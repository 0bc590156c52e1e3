// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/teams/SeasonCheck.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/data/ExtensionBlock.h"
#include "core/data/Lookups.h"
#include "core/data/ScoringSide.h"
#include "core/season/SeasonAnalysis.h"
#include "core/stats/EnterAttendance.h"

namespace rzk {

namespace {

// Searches a season for data that contradicts itself and returns each contradiction as a finding
// with a text, a hint and the dialog that can mend it. CheckSeason hands the table to a Checker,
// which walks the match days in order and tests each pairing's plan, both sides, goals and
// spectators. On the way it counts pairings and collects the goals credited to each player. Season
// goals are compared only after that walk, because they need the goals of all matches; the table
// counters follow last. The table is only read, never changed.
constexpr const char* kRedoLineUp = "Aufstellung neu festlegen (Mannschaft, Aufstellung festlegen).";
constexpr const char* kRedoBench =
    "Auswechselspieler neu festlegen (Mannschaft, Aufstellung festlegen, Auswechselspieler...).";
constexpr const char* kRedoSubstitutions = "Auswechslungen neu eingeben (Mannschaft, Auswechslung eingeben).";
constexpr const char* kRedoCautions = "Verwarnungen neu eingeben (Verwarnungen, Eingeben).";
constexpr const char* kRedoGoals = "Torschützen des Spiels neu eintragen (Statistik, Torschützen eingeben).";
constexpr const char* kRedoSpectators = "Zuschauerzahl neu eingeben (Statistik, Zuschauerzahlen eingeben).";
constexpr const char* kRedoPlan = "Spieltag neu planen (Spieltag, Planen).";
constexpr const char* kRedoSquadRow =
    "Spieler im Kader entfernen und neu eintragen; danach die Torschützen seiner Spiele neu eintragen.";

// Compares ids, not names. Callers rule out id 0 beforehand, since it marks an empty slot and not
// a player.
bool InSquad(const SquadList& squad, int id) {
    return std::any_of(squad.begin(), squad.end(), [id](const PlayerEntry& p) { return p.playerId == id; });
}

// Without the test for 0, an unset id would match the first empty slot and count as present.
template <std::size_t N>
bool Holds(const std::array<std::int16_t, N>& slots, int id) {
    return id != 0 && std::find(slots.begin(), slots.end(), id) != slots.end();
}

// Meant for one run: the maps keep their counts and the findings are moved out, so a second run on
// the same object would count every pairing twice.
class Checker {
public:
    explicit Checker(const LeagueTable& table) : table_(table) {}

    std::vector<Finding> run() {
        // Filled by hand and not through add(), which looks up a player in the squad of the
        // finding's team; this finding concerns the whole file and has no team.
        if (table_.extension.damaged) {
            Finding f;
            f.kind = FindingKind::BlockDamaged;
            f.problem = kBlockDamagedText;
            f.hint =
                "Die übrige Saison ist vollständig geladen; das nächste Speichern schreibt die Datei ohne "
                "die beschädigten Zusatzdaten.";
            f.mend = MendDialog::None;
            findings_.push_back(std::move(f));
        }
        // Days and places are counted from 1, as the findings show them, while the list index
        // starts at 0. The ascending order also matters later, as seasonGoals() takes the first
        // stored match of a player as his earliest.
        for (int d = 1; d <= kMaxDays; ++d) {
            const MatchDayList& list = table_.day(d);
            for (std::size_t i = 0; i < list.size(); ++i) {
                pairing(d, static_cast<int>(i) + 1, list[i]);
            }
        }
        // Must follow the loop, which fills credited_. Run earlier, it would report every player
        // with season goals.
        seasonGoals();
        counters();
        return std::move(findings_);
    }

private:
    // The pairing's where-part of a finding for one of its teams.
    Finding at(int day, int place, const MatchEntry& m, int teamId) const {
        Finding f;
        f.day = day;
        f.pairing = place;
        f.home = TeamNameById(table_.teams, m.homeTeam);
        f.guest = TeamNameById(table_.teams, m.guestTeam);
        // The team the finding is about, not always the home team. It has to be set before add(),
        // which takes the player's name from this team's squad.
        f.teamId = teamId;
        f.team = TeamNameById(table_.teams, teamId);
        return f;
    }

    // Takes the finding by value, so side() can use one prepared place for many findings. The
    // player's name stays empty when he is no longer in the squad, and FindingText then shows only
    // his row.
    void add(Finding f, FindingKind kind, std::string slot, int playerId, std::string problem,
             const char* hint, MendDialog mend) {
        f.kind = kind;
        f.slot = std::move(slot);
        f.playerId = playerId;
        f.player = PlayerNameById(SquadOfTeam(table_, f.teamId), playerId);
        f.problem = std::move(problem);
        f.hint = hint;
        f.mend = mend;
        findings_.push_back(std::move(f));
    }

    void pairing(int day, int place, const MatchEntry& m) {
        plan(day, place, m);
        side(at(day, place, m, m.homeTeam), m.homeSide);
        side(at(day, place, m, m.guestTeam), m.guestSide);
        goals(day, place, m);
        // The value -1 passes, being the mark for no number entered; -2 is reported. The finding
        // names the home team because it needs some team, though it concerns the match.
        if (m.spectators < -1 || m.spectators > kLargestSpectators)
            add(at(day, place, m, m.homeTeam), FindingKind::SpectatorsOutOfRange, "", 0,
                "Die Zuschauerzahl " + std::to_string(m.spectators) + " liegt außerhalb von 0 bis " +
                    std::to_string(kLargestSpectators) + ".",
                kRedoSpectators, MendDialog::MatchReport);
    }

    void shirt(const Finding& where, std::string slot, int number, const char* hint, MendDialog mend) {
        // A stored -1 means no number, so only -2 and below are reported. The finding carries no
        // player, just the slot.
        if (number >= -1) return;
        add(where, FindingKind::NegativeShirt, std::move(slot), 0,
            "Die Rückennummer " + std::to_string(number) + " ist negativ.", hint, mend);
    }

    void side(const Finding& where, const MatchSide& s) {
        const SquadList& squad = SquadOfTeam(table_, where.teamId);
        for (std::size_t i = 0; i < kLineupSlots; ++i) {
            const int id = s.lineup[i];
            const std::string slot = "Aufstellung " + std::to_string(i + 1);
            // An id can outlive its squad row, so each stored id is looked up again in the squad
            // of the side's own team.
            if (id != 0 && !InSquad(squad, id))
                add(where, FindingKind::LineUpPlayerGone, slot, id,
                    "Der aufgestellte Spieler aus Kaderzeile " + std::to_string(id) +
                        " steht nicht mehr im Kader.",
                    kRedoLineUp, MendDialog::LineUp);
            // Searches only the slots before this one, so the first place of a player is not
            // reported. Id 7 at indexes 0, 3 and 5 gives findings for "Aufstellung 4" and
            // "Aufstellung 6".
            if (id != 0 && std::find(s.lineup.begin(), s.lineup.begin() + static_cast<std::ptrdiff_t>(i),
                                     id) != s.lineup.begin() + static_cast<std::ptrdiff_t>(i))
                add(where, FindingKind::LineUpPlayerTwice, slot, id,
                    "Der Spieler steht zweimal in der Aufstellung.", kRedoLineUp, MendDialog::LineUp);
            shirt(where, slot, s.shirts[i], kRedoLineUp, MendDialog::LineUp);
            // Cards are stored by slot, so one on an empty slot belongs to nobody.
            if (id == 0 && s.cautions[i] != 0)
                add(where, FindingKind::CardWithoutPlayer, "Karte " + std::to_string(i + 1), 0,
                    "Eine Karte steht auf einem Platz der Aufstellung ohne Spieler.", kRedoCautions,
                    MendDialog::Cautions);
        }
        for (std::size_t b = 0; b < kBenchSlots; ++b) {
            const int id = s.bench[b];
            const std::string slot = "Bank " + std::to_string(b + 1);
            // Checked before empty slots are skipped, so a bad number is also found where no
            // player sits.
            shirt(where, slot, s.benchShirts[b], kRedoBench, MendDialog::Substitutes);
            if (id == 0) continue;
            // A player missing from the squad gets this finding alone; whether he also stands in
            // the line-up is asked only when the squad still has him.
            if (!InSquad(squad, id))
                add(where, FindingKind::BenchPlayerGone, slot, id,
                    "Der Auswechselspieler aus Kaderzeile " + std::to_string(id) +
                        " steht nicht mehr im Kader.",
                    kRedoBench, MendDialog::Substitutes);
            else if (Holds(s.lineup, id))
                add(where, FindingKind::BenchPlayerInLineUp, slot, id,
                    "Der Spieler steht in der Aufstellung und zugleich auf der Bank.", kRedoBench,
                    MendDialog::Substitutes);
        }
        for (std::size_t k = 0; k < kSubstitutions; ++k) {
            const int off = s.playersOff[k];
            const int on = s.playersOn[k];
            const std::string slot = "Auswechslung " + std::to_string(k + 1);
            // True when exactly one of the two is set; an unused substitution has both at 0 and
            // passes. The finding names the player who is there.
            if ((off == 0) != (on == 0))
                add(where, FindingKind::HalfSubstitution, slot, off != 0 ? off : on,
                    "Der Auswechslung fehlt der aus- oder der eingewechselte Spieler.", kRedoSubstitutions,
                    MendDialog::Substitutions);
            // Looks only at the substitutions before k, so the later entry is the one reported,
            // and an unset player never counts as a repeat.
            const auto before = [&](const auto& list, int id) {
                return id != 0 && std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(k),
                                            id) != list.begin() + static_cast<std::ptrdiff_t>(k);
            };
            if (before(s.playersOff, off))
                add(where, FindingKind::SubstitutedTwice, slot, off,
                    "Der Spieler wird zweimal ausgewechselt.", kRedoSubstitutions, MendDialog::Substitutions);
            if (before(s.playersOn, on))
                add(where, FindingKind::SubstitutedTwice, slot, on, "Der Spieler wird zweimal eingewechselt.",
                    kRedoSubstitutions, MendDialog::Substitutions);
            // Tests the line-up, not the squad: a player who has left the squad but still stands
            // in the line-up is reported there and not again here.
            if (off != 0 && !Holds(s.lineup, off))
                add(where, FindingKind::OffNotInLineUp, slot, off,
                    "Der ausgewechselte Spieler steht nicht in der Aufstellung.", kRedoSubstitutions,
                    MendDialog::Substitutions);
            if (on != 0 && !Holds(s.bench, on))
                add(where, FindingKind::OnNotOnBench, slot, on,
                    "Der eingewechselte Spieler steht nicht auf der Bank.", kRedoSubstitutions,
                    MendDialog::Substitutions);
            // Card places of substitutes follow those of the line-up, so the first substitution is
            // shown as "Karte" kLineupSlots + 1.
            if (on == 0 && s.cautions[kLineupSlots + k] != 0)
                add(where, FindingKind::CardWithoutPlayer, "Karte " + std::to_string(kLineupSlots + k + 1), 0,
                    "Eine Karte steht auf dem Platz eines Eingewechselten, doch niemand wurde "
                    "eingewechselt.",
                    kRedoCautions, MendDialog::Cautions);
        }
    }

    void goals(int day, int place, const MatchEntry& m) {
        // A side without a result holds -1 and counts as 0 here. A match at -1:-1 therefore gives
        // 0, and any goal stored for it is beyond the result.
        const int result = std::max<int>(m.homeGoals, 0) + std::max<int>(m.guestGoals, 0);
        // Goals are numbered from 1 and stored from index 0. With a 2:1 result the search starts
        // at goal 3 + 1 = 4, index 3.
        for (int k = result + 1; k <= kMaxGoals; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            if (m.scorer[i] == 0 && m.runningHome[i] <= 0 && m.runningGuest[i] <= 0) continue;  // -1: empty
            add(at(day, place, m, m.homeTeam), FindingKind::GoalBeyondResult, "Tor " + std::to_string(k), 0,
                "Das Tor ist erfasst, doch das Ergebnis hat nur " + std::to_string(result) +
                    (result == 1 ? " Tor." : " Tore."),
                kRedoGoals, MendDialog::Goals);
            break;  // one finding per pairing: one entry mends them all
        }
        // Goes through all goal slots, also those beyond the result, because season goals are
        // compared with everything that is stored.
        for (int k = 1; k <= kMaxGoals; ++k) {
            const int id = m.scorer[static_cast<std::size_t>(k - 1)];
            if (id == 0) continue;
            const int team = ScorerTeam(m, k);
            const bool ownGoal = m.ownGoal[static_cast<std::size_t>(k - 1)] != 0;
            // One entry per goal, so two goals in one match add the same day and place twice and
            // the list's size is the goal count. Own goals are not credited, yet their scorer must
            // still be in the squad.
            if (!ownGoal) credited_[{team, id}].push_back({day, place});
            if (InSquad(SquadOfTeam(table_, team), id)) continue;
            add(at(day, place, m, team), FindingKind::ScorerGone, "Tor " + std::to_string(k), id,
                "Der Torschütze aus Kaderzeile " + std::to_string(id) + " steht nicht mehr im Kader.",
                kRedoGoals, MendDialog::Goals);
        }
    }

    // Whether the plan holds: each team once a day, each home/guest pairing
    // as often as the rounds allow, a withdrawn team without results from
    // its withdrawal on.
    void plan(int day, int place, const MatchEntry& m) {
        for (const int team : {m.homeTeam, m.guestTeam}) {
            // The count is read before it is raised: the first pairing of a day sees 0, the second
            // 1 and the third 2. Just the second reports, so a team gets one finding per day. Team
            // 0 is not counted.
            if (team != 0 && playing_[{day, team}]++ == 1)
                add(at(day, place, m, team), FindingKind::TeamTwiceOnDay, "", 0,
                    "Die Mannschaft spielt an diesem Spieltag ein weiteres Mal.", kRedoPlan,
                    MendDialog::None);
        }
        const int limit = PairingLimit(table_.competition.rounds);
        // Here the count is raised first and compared for equality, so only the first pairing over
        // the limit reports. With a limit of 1 that is the second one; a third stays silent. Home
        // and guest are separate key parts, so the return match counts on its own.
        if (++planned_[{m.homeTeam, m.guestTeam}] == limit + 1)
            add(at(day, place, m, m.homeTeam), FindingKind::PairingTooOften, "", 0,
                "Die Begegnung ist öfter geplant, als " + std::to_string(table_.competition.rounds) +
                    (table_.competition.rounds == 1 ? " Runde" : " Runden") + " erlauben (höchstens " +
                    std::to_string(limit) + "-mal mit diesem Heimrecht).",
                kRedoPlan, MendDialog::None);
        // From here on only played matches matter: a withdrawn team may stay in the plan as long
        // as the match has no result.
        if (!m.hasResult()) return;
        for (const Withdrawal& w : table_.competition.withdrawals) {
            // The withdrawal day itself is included. For a withdrawal on day 10, a result on day 9
            // passes and one on day 10 is reported.
            if ((w.teamId != m.homeTeam && w.teamId != m.guestTeam) || day < w.day) continue;
            add(at(day, place, m, w.teamId), FindingKind::ResultAfterWithdrawal, "", 0,
                "Die Mannschaft hat sich zum " + std::to_string(w.day) +
                    ". Spieltag zurückgezogen, doch das Spiel hat ein Ergebnis.",
                "Ergebnis löschen (Spieltag, Ergebnisse eintragen).", MendDialog::None);
        }
    }

    // The counters must be what the results give; only "Manipulation" sets them otherwise.
    void counters() {
        // Replays the results over all days to get the counters they should give, as the measure
        // for the stored ones.
        const TeamList replayed = StandingsAfter(table_, kMaxDays);
        const bool two = table_.header.pointRule == PointRule::TwoPoints;
        for (const TeamEntry& team : table_.teams) {
            const TeamEntry* r = TeamById(replayed, team.id);
            // A team missing from the replayed standings has nothing to compare with and is
            // skipped.
            if (r == nullptr) continue;
            // Gathers all differing counters of a team, so that it gets one finding and not one
            // per counter.
            std::string differ;
            // Compares two values shown as one, and names both if either differs: 30:12 stored
            // against 31:12 counted adds "Tore 30:12 statt 31:12".
            const auto pair = [&](const char* what, int stored, int stored2, int counted, int counted2) {
                if (stored == counted && stored2 == counted2) return;
                differ += std::string(differ.empty() ? "" : ", ") + what + " " + std::to_string(stored) +
                          ":" + std::to_string(stored2) + " statt " + std::to_string(counted) + ":" +
                          std::to_string(counted2);
            };
            const auto one = [&](const char* what, int stored, int counted) {
                if (stored == counted) return;
                differ += std::string(differ.empty() ? "" : ", ") + what + " " + std::to_string(stored) +
                          " statt " + std::to_string(counted);
            };
            // Minus points are compared only under the two-point rule; otherwise a difference in
            // them goes unreported.
            if (two)
                pair("Punkte", team.plusPoints, team.minusPoints, r->plusPoints, r->minusPoints);
            else
                one("Punkte", team.plusPoints, r->plusPoints);
            pair("Tore", team.goalsScored, team.goalsConceded, r->goalsScored, r->goalsConceded);
            one("Spiele", team.games, r->games);
            one("Heimspiele", team.homeGames, r->homeGames);
            one("Auswärtsspiele", team.awayGames, r->awayGames);
            one("Siege", team.wins, r->wins);
            one("Unentschieden", team.draws, r->draws);
            one("Niederlagen", team.losses, r->losses);
            if (differ.empty()) continue;
            // Day and pairing are left unset because the finding belongs to no match, and
            // FindingText then omits that part.
            Finding f;
            f.teamId = team.id;
            f.team = team.name;
            add(std::move(f), FindingKind::CountersDiffer, "", 0,
                "Die Tabelle passt nicht zu den Ergebnissen: " + differ + ".",
                "Wurde die Tabelle mit „Manipulation“ geändert, stammt der Unterschied von dort; Punkte des "
                "Verbands gehören in die Punktkorrekturen (Tabelle, Punktkorrekturen).",
                MendDialog::None);
        }
    }

    // Season goals must equal the normal goals credited in all goal slots.
    void seasonGoals() {
        for (int team = 1; team <= kMaxTeams; ++team) {
            for (const PlayerEntry& p : table_.squad(team)) {
                // The key needs the team as well as the id, since ids are squad rows and repeat
                // from team to team.
                const auto it = credited_.find({team, p.playerId});
                const std::size_t inMatches = it == credited_.end() ? 0 : it->second.size();
                // The sign is tested before the cast, as a negative count would turn into a huge
                // unsigned number.
                if (p.seasonGoals >= 0 && static_cast<std::size_t>(p.seasonGoals) == inMatches) continue;
                Finding f;
                f.teamId = team;
                f.team = TeamNameById(table_.teams, team);
                // Fewer season goals than goals in matches can be mended by entering goals again:
                // 2 stored against 3 in matches leads to the goal dialog. With 5 against 3, or a
                // negative count, the squad row has to be entered anew.
                const bool goalsMend =
                    p.seasonGoals >= 0 && static_cast<std::size_t>(p.seasonGoals) < inMatches;
                // When this holds, inMatches is above 0, so the iterator points to a real entry
                // and may be used below.
                if (goalsMend) {
                    // The first match he scored in: confirming its goals again counts them anew.
                    const auto [day, place] = it->second.front();
                    // Replaces the whole finding, which now names the match as well. The stored
                    // place counts from 1, hence the - 1 for the list.
                    f = at(day, place, table_.day(day)[static_cast<std::size_t>(place - 1)], team);
                }
                add(std::move(f), FindingKind::SeasonGoalsDiffer, "", p.playerId,
                    "Der Spieler hat " + std::to_string(p.seasonGoals) + " Saisontore, in den Spielen " +
                        "sind ihm " + std::to_string(inMatches) + " Tore eingetragen.",
                    goalsMend ? kRedoGoals : kRedoSquadRow,
                    goalsMend ? MendDialog::Goals : MendDialog::Squad);
            }
        }
    }

    // A reference, not a copy, so the table must outlive the Checker and stay unchanged during the
    // run.
    const LeagueTable& table_;
    std::vector<Finding> findings_;
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> credited_;  // (team, row) -> (day, place)
    std::map<std::pair<int, int>, int> playing_;                                // (day, team) -> pairings
    std::map<std::pair<int, int>, int> planned_;                                // (home, guest) -> days
};

}  // namespace

// Builds a new Checker for each call, so no counts carry over from an earlier check.
std::vector<Finding> CheckSeason(const LeagueTable& table) { return Checker(table).run(); }

// Joins the parts that are set, from the match down to the player, for example "3. Spieltag, 2.
// Paarung (A - B), A, Bank 1, Kaderzeile 7: " followed by problem and hint.
std::string FindingText(const Finding& f) {
    if (f.kind == FindingKind::BlockDamaged) return f.problem + " " + f.hint;
    std::string text;
    // Day 0 marks a finding about a team's whole season, such as differing counters, and leaves
    // out the match.
    if (f.day != 0)
        text += std::to_string(f.day) + ". Spieltag, " + std::to_string(f.pairing) + ". Paarung (" + f.home +
                " - " + f.guest + "), ";
    text += f.team.empty() ? "Mannschaft " + std::to_string(f.teamId) : f.team;
    if (!f.slot.empty()) text += ", " + f.slot;
    if (f.playerId != 0)
        text +=
            ", Kaderzeile " + std::to_string(f.playerId) + (f.player.empty() ? "" : " (" + f.player + ")");
    return text + ": " + f.problem + " " + f.hint;
}

bool PlayerHasEvents(const LeagueTable& table, int teamId, int playerId) {
    // Empty slots hold 0, so the goal slots compared below would otherwise match an unset scorer.
    if (playerId == 0) return false;
    // Season goals count on their own, even when no match names the player.
    for (const PlayerEntry& p : SquadOfTeam(table, teamId))
        if (p.playerId == playerId && p.seasonGoals != 0) return true;
    for (const MatchDayList& day : table.days) {
        for (const MatchEntry& m : day) {
            for (const bool home : {true, false}) {
                // Ids are valid only within one squad, so a side is searched only if it belongs to
                // the asked team; the opponent may have a player with the same id.
                if ((home ? m.homeTeam : m.guestTeam) != teamId) continue;
                const MatchSide& s = home ? m.homeSide : m.guestSide;
                // Cards need no search of their own, because they are stored by slot and belong to
                // the player found in that line-up or substitution.
                if (Holds(s.lineup, playerId) || Holds(s.bench, playerId) || Holds(s.playersOff, playerId) ||
                    Holds(s.playersOn, playerId))
                    return true;
            }
            // Own goals count as well, since their flag is not asked for. ScorerTeam settles whose
            // squad the scorer's id refers to.
            for (int k = 1; k <= kMaxGoals; ++k)
                if (m.scorer[static_cast<std::size_t>(k - 1)] == playerId && ScorerTeam(m, k) == teamId)
                    return true;
        }
    }
    return false;
}

}  // namespace rzk
