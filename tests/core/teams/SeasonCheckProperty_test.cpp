// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of the match-event operations on random seasons, with
// players removed from squads and rows filled again: after every step the
// season check finds nothing new that the step could have prevented. Only a
// squad change the user was warned about ("Ja") may leave new findings. Match
// reports that change one part keep every card with its player.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

#include "core/data/Lookups.h"
#include "core/report/MatchReport.h"
#include "core/scorers/GoalScorer.h"
#include "core/teams/Cautions.h"
#include "core/data/Standings.h"
#include "core/teams/SeasonCheck.h"
#include "core/teams/Squad.h"
#include "core/teams/Substitutions.h"
#include "core/teams/TeamsFixture.h"

namespace rzk {
namespace {

using test::kOpsToday;

// What a finding is about, without its wording or the match that mends it.
using Key = std::tuple<FindingKind, int, int, int, std::string, int>;

// The set merges findings that agree in every key field, so comparing two of them shows only
// whether a subject is new, not how often it was reported.
std::set<Key> Keys(const LeagueTable& table) {
    std::set<Key> keys;
    for (const Finding& f : CheckSeason(table)) {
        // A difference in season goals belongs to the player, so its day and pairing are zeroed.
        // Otherwise a step that makes the check name another match for the same player would look
        // like a new finding.
        const bool perPlayer = f.kind == FindingKind::SeasonGoalsDiffer;
        keys.insert({f.kind, perPlayer ? 0 : f.day, perPlayer ? 0 : f.pairing, f.teamId, f.slot, f.playerId});
    }
    return keys;
}

// A season together with the generator that drives it. Every choice, including the shape of the
// season, comes from the one engine, so a seed repeats its whole run with the same standard
// library. An added or dropped draw changes everything after it.
class Sequence {
public:
    // MakeSeason already draws from rng_, so rng_ must stay declared above doc_: members are
    // initialised in order of declaration, whatever the order here.
    explicit Sequence(unsigned seed) : rng_(seed), doc_(MakeSeason()) {}

    // One random operation; true when it asked a question about a squad.
    bool step() {
        // Each of the seven kinds has the same chance; 5 falls to the default and enters goals.
        // Only squad() can return true, since the other operations may not excuse a new finding.
        switch (pick(7)) {
        case 0: return squad();
        case 6: matchReport(); break;
        case 1: lineUp(); break;
        case 2: bench(); break;
        case 3: substitutions(); break;
        case 4: cautions(); break;
        default: goals(); break;
        }
        return false;
    }

    const LeagueTable& season() const { return *doc_.season; }

private:
    // Both bounds are inclusive, so pick(3) gives 0, 1 or 2. n must be at least 1, because the
    // distribution is undefined for an upper bound below the lower one.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    Document MakeSeason() {
        // Gives 2, 4 or 6 teams. The number must be even, because each day pairs a team with the
        // one half the field further on.
        const int teams = 2 + 2 * pick(3);
        std::vector<std::string> names;
        for (int t = 1; t <= teams; ++t) names.push_back("T" + std::to_string(t));
        Document doc = test::SeasonWith(names);
        for (int t = 1; t <= teams; ++t) test::PutSquad(doc, t, "T" + std::to_string(t) + "-", 12 + pick(8));
        for (int d = 1; d <= 3; ++d) {
            for (int p = 0; p < teams / 2; ++p) {
                MatchEntry m;
                // With 6 teams, day 1 gives 2-5, 3-6 and 4-1: p covers one half of the circle and
                // the guest lies in the other, so nobody plays twice on a day.
                m.homeTeam = static_cast<std::int16_t>(1 + (p + d) % teams);
                m.guestTeam = static_cast<std::int16_t>(1 + (p + d + teams / 2) % teams);
                // With 6 teams, 4-1 would otherwise come up on all three days with the same home
                // side; swapped, day 2 has 1-4. Two teams alternate by themselves (2-1, 1-2, 2-1),
                // and a swap would make all three meetings 2-1.
                if (d == 2 && teams > 2) std::swap(m.homeTeam, m.guestTeam);
                m.homeGoals = static_cast<std::int16_t>(pick(4));
                m.guestGoals = static_cast<std::int16_t>(pick(4));
                doc.season->day(d).push_back(m);
            }
            // The standings must count every result, or the season check would report differing
            // counters before the first step. It runs once per day, after all its matches are in.
            ApplyResults(doc.season->teams, doc.season->day(d), doc.season->header.pointRule);
        }
        // The rotation meets a pair up to three times; with the second
        // day's home and guest swapped, four rounds allow that.
        doc.season->competition.rounds = 4;
        return doc;
    }

    PairingRef pairing() {
        const int day = 1 + pick(3);
        // Days count from 1, but the pairing here is an index from 0.
        return {day, pick(static_cast<int>(season().day(day).size()))};
    }
    // The pointer is followed unchecked, so ref must name an existing pairing, as those from
    // pairing() do.
    const MatchEntry& match(const PairingRef& ref) const { return *PairingOf(season(), ref); }

    // n different names of the squad (fewer if it is smaller), now and then
    // one that is no longer there.
    std::vector<std::string> players(int team, std::size_t n) {
        std::vector<std::string> names;
        for (const PlayerEntry& p : season().squad(team)) names.push_back(p.name);
        std::shuffle(names.begin(), names.end(), rng_);
        names.resize(std::min(n, names.size()));
        // One draw in twenty puts in a name that MakeSeason and squad() never give a player, so
        // the operations also meet input they cannot resolve.
        if (!names.empty() && pick(20) == 0) names[0] = "Niemand";
        return names;
    }

    // Shirts run on from firstShirt: with 1 the first three slots get 1, 2 and 3. If the squad has
    // fewer than N players, the remaining slots keep their default value.
    template <std::size_t N>
    std::array<PlayerSlot, N> slots(int team, int firstShirt) {
        std::array<PlayerSlot, N> made;
        const std::vector<std::string> names = players(team, N);
        for (std::size_t i = 0; i < names.size(); ++i)
            made[i] = {names[i], std::to_string(firstShirt + static_cast<int>(i))};
        return made;
    }

    bool squad() {
        const int team = 1 + pick(static_cast<int>(season().teams.size()));
        SaveSquadInput input;
        input.teamId = team;
        input.rows = SquadRows(season().squad(team));
        // One to three changes; the same row may be drawn again, and then the later change works
        // on the earlier one's result.
        for (int changes = 1 + pick(3); changes > 0; --changes) {
            SquadRow& row = input.rows[static_cast<std::size_t>(pick(kMaxPlayers))];
            switch (pick(3)) {
            case 0: row = {}; break;                                             // removed
            case 1: row = {"Neu" + std::to_string(pick(1000)), 18, "7"}; break;  // renamed or added
            default:
                if (!row.name.empty()) row.position = pick(18);
                break;  // harmless
            }
        }
        bool asked = false;
        // The callback notes that a question came and answers yes, since the assignment itself
        // yields true. A refusal would be a failure here, because the rows hold only names, shirts
        // and positions up to 18 that saving accepts.
        const Outcome outcome = SaveSquad(
            doc_, input, [&](const Notice&) { return asked = true; }, kOpsToday);
        EXPECT_TRUE(outcome.ok()) << outcome.refusal->text;
        return asked;
    }

    void lineUp() {
        const PairingRef ref = pairing();
        // A braced list is evaluated from left to right, so home draws before guest and the seed
        // stays repeatable. The outcome is not looked at: refused or stored, the season check
        // after the step must find nothing new.
        LineUpInput input{ref, slots<kLineupSlots>(match(ref).homeTeam, 1),
                          slots<kLineupSlots>(match(ref).guestTeam, 1)};
        StoreLineUp(doc_, input, kOpsToday);
    }

    void bench() {
        const PairingRef ref = pairing();
        SubstitutesInput input{ref, slots<kBenchSlots>(match(ref).homeTeam, 20),
                               slots<kBenchSlots>(match(ref).guestTeam, 20)};
        // Only the first kOldBenchSize places are used; the places beyond them are emptied again
        // on both sides.
        for (std::size_t b = kOldBenchSize; b < kBenchSlots; ++b) input.home[b] = input.guest[b] = {};
        StoreSubstitutes(doc_, input, kOpsToday);
    }

    SideSubstitutions chosenSubstitutions(const SubstitutionsShown& shown) {
        SideSubstitutions side;
        for (SubstitutionNames& s : side) {
            // A line is either filled with both names or left blank, never half. Lines draw
            // independently, so the same player can turn up in two of them.
            if (shown.off.empty() || shown.on.empty() || pick(3) == 0) continue;
            s.off = shown.off[static_cast<std::size_t>(pick(static_cast<int>(shown.off.size())))].name;
            s.on = shown.on[static_cast<std::size_t>(pick(static_cast<int>(shown.on.size())))].name;
        }
        return side;
    }

    void substitutions() {
        const PairingRef ref = pairing();
        const MatchEntry& m = match(ref);
        SubstitutionsInput input{ref, chosenSubstitutions(ShownSubstitutions(season(), m, true)),
                                 chosenSubstitutions(ShownSubstitutions(season(), m, false))};
        EnterSubstitutions(doc_, input, kOpsToday);
    }

    void cautions() {
        CautionsInput input{pairing(), {}, {}};
        // The loop runs over pointers so that the marks land in input and not in copies. Marks are
        // drawn without looking at who is on the slot, so cards for empty slots are tried too.
        for (SideCautions* side : {&input.home, &input.guest})
            for (CautionMarks& marks : *side)
                marks = MarksOf(static_cast<std::uint8_t>(pick(6) < 4 ? 0 : pick(4)));
        EnterCautions(doc_, input, kOpsToday);
    }

    void goals() {
        const PairingRef ref = pairing();
        const MatchEntry& m = match(ref);
        EnterGoalsInput input;
        input.pairing = ref;
        input.source = pick(2) == 0 ? ScorerSource::Lineup : ScorerSource::Squad;
        int h = 0;
        int g = 0;
        // Goals stop at the table's limit, at the final result, or early with one chance in five.
        // An early stop leaves goals unrecorded, which the check accepts.
        for (int k = 0; k < kMaxGoals && h + g < m.homeGoals + m.guestGoals && pick(5) != 0; ++k) {
            // Neither side may pass its result. At 2:1 with the score at 1:1 the guests are done,
            // so home must score next; once home is done, the second half is false and the guests
            // score.
            const bool home = g == m.guestGoals || (h < m.homeGoals && pick(2) == 0);
            (home ? h : g) += 1;
            GoalRow& row = input.rows[static_cast<std::size_t>(k)];
            row.homeScore = std::to_string(h);
            row.guestScore = std::to_string(g);
            // One goal in five takes its scorer from the other side's column, which makes it an
            // own goal.
            const Side column =
                pick(5) == 0 ? (home ? Side::Guest : Side::Home) : (home ? Side::Home : Side::Guest);
            const auto offered = RowScorerChoices(season(), m, input.source, column, k);
            // A goal may stay without a scorer, either because nobody is offered or by a draw of
            // one in four.
            if (offered.empty() || pick(4) == 0) continue;
            const std::int16_t id = offered[static_cast<std::size_t>(pick(static_cast<int>(offered.size())))];
            (column == Side::Home ? row.homeScorer : row.guestScorer) = id;
        }
        EXPECT_TRUE(EnterGoals(doc_, input, kOpsToday).ok());
    }

    // Cards by player of one side: who holds which card.
    static std::multiset<std::pair<int, int>> CardsByPlayer(const MatchSide& side) {
        std::multiset<std::pair<int, int>> cards;
        for (std::size_t s = 0; s < side.cautions.size(); ++s) {
            if (side.cautions[s] == 0) continue;
            int player = 0;
            // The first kLineupSlots cards belong to the line-up, the following ones to the
            // players brought on: index 12 is the second substitution. Where neither has a player,
            // the card counts for player 0.
            if (s < kLineupSlots)
                player = side.lineup[s];
            else if (s - kLineupSlots < side.playersOn.size())
                player = side.playersOn[s - kLineupSlots];
            cards.insert({player, side.cautions[s]});
        }
        return cards;
    }

    // A report that changes one part and not the cards: a stored card stays
    // with its player (or goes with him when he leaves the match).
    void matchReport() {
        const PairingRef ref = pairing();
        MatchReportInput input = StoredMatchReport(season(), ref);
        switch (pick(3)) {
        case 0: input.spectators = std::to_string(pick(50000)); break;
        case 1:
            // The two draws may hit the same slot, and then the report changes nothing.
            std::swap(input.homeLineUp[static_cast<std::size_t>(pick(kLineupSlots))].shirt,
                      input.homeLineUp[static_cast<std::size_t>(pick(kLineupSlots))].shirt);
            break;
        default:
            // Puts another man on in the first substitution while the card of that slot is left as
            // stored. This is the case where a card could pass to the newcomer.
            if (!input.homeBench[0].player.empty()) input.homeSubstitutions[0].on = input.homeBench[0].player;
            break;
        }
        // Must be taken before the report is entered, because match() reads the live season.
        const auto before = CardsByPlayer(match(ref).homeSide);
        if (!EnterMatchReport(doc_, input, kOpsToday).outcome.ok()) return;
        // Only cards present afterwards are looked up, so one that vanished with its player is
        // accepted. A card that no player holds is left out.
        for (const auto& card : CardsByPlayer(match(ref).homeSide))
            EXPECT_TRUE(card.first == 0 || before.count(card) > 0) << "a card moved to player " << card.first;
    }

    std::mt19937 rng_;
    Document doc_;
};

TEST(SeasonCheckProperty, NoStepLeavesAFindingItCouldHavePrevented) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Sequence run(seed);
        std::set<Key> before = Keys(run.season());
        // The run needs a clean start, or old faults would hide behind the baseline. The message
        // is built only on failure, so the first element is read only when there is one.
        ASSERT_TRUE(before.empty()) << FindingText(CheckSeason(run.season())[0]);
        for (int step = 0; step < 250; ++step) {
            const bool warned = run.step();
            const std::set<Key> after = Keys(run.season());
            if (!warned) {
                // Looks only for keys that were not there before the step; older findings may
                // stay.
                for (const Key& key : after) {
                    if (before.count(key)) continue;
                    ADD_FAILURE() << "seed " << seed << ", step " << step << ": new finding "
                                  << static_cast<int>(std::get<0>(key)) << " team " << std::get<3>(key) << " "
                                  << std::get<4>(key) << " row " << std::get<5>(key);
                    // Ends the whole test at the first new finding, since later steps would build
                    // on a broken season. Seed and step are enough to reach it again.
                    return;
                }
            }
            // After a confirmed squad change its findings become the new baseline. A finding that
            // goes away and later returns counts as new.
            before = after;
        }
    }
}

}  // namespace
}  // namespace rzk
