// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/teams/LineUp.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/data/ChangeName.h"
#include "core/data/Lookups.h"
#include "core/data/MenuState.h"
#include "core/data/Texts.h"
#include "core/data/NumberText.h"
#include "core/teams/Squad.h"

namespace rzk {

namespace {

// The first slot without a squad player (an empty slot passes where allowed)
// or with a name an earlier slot has; -1 when there is none. Only the first
// `used` slots may hold a player (the season's bench size).
template <std::size_t N>
int PlayerFault(const SquadList& squad, const std::array<PlayerSlot, N>& slots, bool emptyAllowed,
                std::size_t used = N) {
    // Slots are judged from the first upwards, so the result is the zero-based index of the
    // earliest one at fault. With used = 3, a name in slot 3 or later is a fault, while an empty
    // slot there passes even where empty slots are refused.
    for (std::size_t i = 0; i < N; ++i) {
        if (i >= used) {
            if (!slots[i].player.empty()) return static_cast<int>(i);
            continue;
        }
        if (slots[i].player.empty()) {
            if (emptyAllowed) continue;
            return static_cast<int>(i);
        }
        // Id 0 means that no squad player has this name, so the same 0 can stand for an empty slot
        // once the names have passed.
        if (PlayerIdByName(squad, slots[i].player) == 0) return static_cast<int>(i);
        // Looking only at earlier slots blames the later of two equal names: the same name in
        // slots 2 and 7 gives 7.
        for (std::size_t j = 0; j < i; ++j)
            if (slots[j].player == slots[i].player) return static_cast<int>(i);
    }
    return -1;
}

// Call it only after PlayerFault has passed the same slots. Then 0 in the result means an empty
// slot; before that it could also be a name the squad lacks.
template <std::size_t N>
std::array<std::int16_t, N> PlayerIds(const SquadList& squad, const std::array<PlayerSlot, N>& slots) {
    std::array<std::int16_t, N> ids{};
    for (std::size_t i = 0; i < N; ++i)
        ids[i] = slots[i].player.empty() ? std::int16_t{0} : PlayerIdByName(squad, slots[i].player);
    return ids;
}

// The number fields' values (an empty field counts as 0), or the first slot
// at fault. Slots without a player are left out where empty slots are allowed.
struct Shirts {
    std::vector<int> values;  // one per slot, 0 for a slot left out
    // Zero-based slot at fault, or -1. With a fault set, values ends at that slot and is shorter
    // than N, so check this before indexing values.
    int fault = -1;
};

// Reads the fields from the first slot on and stops at the first fault. Slots left out still get a
// 0 in values, which keeps its indexes equal to the slot indexes.
template <std::size_t N>
Shirts ReadShirts(const std::array<PlayerSlot, N>& slots, bool emptyAllowed, std::size_t used = N) {
    Shirts shirts;
    // Kept apart from values because the 0 of a left-out slot must not clash with the 0 of a
    // player whose number field is empty.
    std::vector<int> seen;
    for (std::size_t i = 0; i < N; ++i) {
        shirts.values.push_back(0);
        // A number typed beside an empty player slot is neither read nor checked here when empty
        // slots are allowed.
        if (i >= used || (emptyAllowed && slots[i].player.empty())) continue;
        int value = 0;
        if (!slots[i].shirt.empty()) {
            const auto shirt = ReadShirtNumber(slots[i].shirt);
            if (!shirt) return {shirts.values, static_cast<int>(i)};
            value = *shirt;
        }
        // Two players without a number are a fault too, since both count as 0: the fields "", "5",
        // "" give slot 2.
        if (std::find(seen.begin(), seen.end(), value) != seen.end())
            return {shirts.values, static_cast<int>(i)};
        seen.push_back(value);
        shirts.values.back() = value;
    }
    return shirts;
}

// The position is made of side (0 home, 1 guest), zero-based slot and column, where the callers
// pass 0 for the player and 1 for the number.
Outcome RefuseAt(const char* text, bool home, int slot, int column) {
    return Outcome::Refused(kHintCaption, text).pointAt({home ? 0 : 1, slot, column});
}

// Cards follow the player, not the slot, when a line-up is stored anew.
void KeepCards(MatchSide& side, const std::array<std::int16_t, kLineupSlots>& lineup) {
    // Collected in a separate array because the old cards are still being read while the new order
    // is built. Slots whose player was not in the old line-up keep the 0.
    std::array<std::uint8_t, kLineupSlots> cards{};
    // If player 7 stood in slot 3 with a card and now stands in slot 5, cards[5] takes the old
    // cautions[3], and slot 3 gets whatever card its new player had.
    for (std::size_t i = 0; i < kLineupSlots; ++i)
        for (std::size_t j = 0; j < kLineupSlots; ++j)
            if (lineup[i] != 0 && side.lineup[j] == lineup[i]) cards[i] = side.cautions[j];
    // Overwrites just the line-up part of the cautions. The entries from kLineupSlots on belong to
    // the substitutions and stay as they are.
    std::copy(cards.begin(), cards.end(), side.cautions.begin());
    // Must come after the loop, which finds each player's old slot through the old line-up.
    side.lineup = lineup;
}

// Id 0 marks an empty slot and is never held; without that test it would be found in the first
// empty slot.
template <std::size_t N>
bool Holds(const std::array<std::int16_t, N>& slots, int id) {
    return id != 0 && std::find(slots.begin(), slots.end(), id) != slots.end();
}

// Falls back to the squad row number, so a note can still name a player the squad no longer has.
std::string PlayerCalled(const SquadList& squad, int id) {
    const std::string name = PlayerNameById(squad, id);
    return name.empty() ? "Kaderzeile " + std::to_string(id) : name;
}

// After a new line-up or bench: a bench player now in the line-up leaves the
// bench, and a substitution whose players are no longer in the line-up or on
// the bench goes, with the card of the player it brought on. Each change is
// told in a note.
void DropDangling(const LeagueTable& table, int teamId, MatchSide& side, std::vector<std::string>& notes) {
    const SquadList& squad = SquadOfTeam(table, teamId);
    const std::string team = TeamNameById(table.teams, teamId) + ": ";
    // The bench goes first because the substitutions are checked against it. If player 12 moves
    // from the bench into the line-up, his bench slot is emptied here and the loop below then
    // deletes the substitution that brought him on.
    for (std::size_t b = 0; b < kBenchSlots; ++b) {
        if (!Holds(side.lineup, side.bench[b])) continue;
        notes.push_back(team + PlayerCalled(squad, side.bench[b]) +
                        " steht jetzt in der Aufstellung und wurde von der Bank genommen.");
        side.bench[b] = 0;
        side.benchShirts[b] = -1;
    }
    for (std::size_t s = 0; s < kSubstitutions; ++s) {
        const int off = side.playersOff[s];
        const int on = side.playersOn[s];
        // An unset player (0) does not count as gone, so a half-filled substitution stays as long
        // as its other player is still in place.
        const bool offGone = off != 0 && !Holds(side.lineup, off);
        const bool onGone = on != 0 && !Holds(side.bench, on);
        if (!offGone && !onGone) continue;
        // When both players are gone, the note names only the one going off.
        std::string note =
            team + "Die " + std::to_string(s + 1) + ". Auswechslung wurde gelöscht, da " +
            PlayerCalled(squad, offGone ? off : on) +
            (offGone ? " nicht mehr in der Aufstellung steht." : " nicht mehr auf der Bank sitzt.");
        // Cards of substitution s sit behind those of the line-up, at kLineupSlots + s. The
        // reference lets the note read the card before it is cleared below.
        std::uint8_t& card = side.cautions[kLineupSlots + s];
        if (card != 0) note += " Die Karte des Eingewechselten wurde mit gelöscht.";
        notes.push_back(std::move(note));
        side.playersOff[s] = 0;
        side.playersOn[s] = 0;
        card = 0;
    }
}

}  // namespace

// Works like ReadShirts on plain texts, but leaves no field out and does not say which one failed.
// "7", "", "9" gives 7, 0, 9, while two empty fields give nullopt because both count as 0.
std::optional<std::vector<int>> ShirtValues(const std::vector<std::string>& texts) {
    std::vector<int> values;
    for (const std::string& text : texts) {
        int value = 0;
        if (!text.empty()) {
            const auto shirt = ReadShirtNumber(text);
            if (!shirt) return std::nullopt;
            value = *shirt;
        }
        if (std::find(values.begin(), values.end(), value) != values.end()) return std::nullopt;
        values.push_back(value);
    }
    return values;
}

PlayerSlot ShownSlot(const SquadList& squad, int playerId, int shirt) {
    PlayerSlot slot;
    // An empty slot shows no number, even if one is stored for it. A player who has left the squad
    // shows an empty name but keeps his number.
    if (playerId == 0) return slot;
    slot.player = PlayerNameById(squad, playerId);
    if (shirt != -1) slot.shirt = std::to_string(shirt);
    return slot;
}

std::string SquadShirtText(const SquadList& squad, const std::string& player) {
    const PlayerEntry* entry = PlayerByName(squad, player);
    // A name the squad lacks and a player without a number both end as an empty text.
    if (!entry || entry->shirt == -1) return {};
    return std::to_string(entry->shirt);
}

// Every check for both teams comes before the first write, so a refusal leaves the match as it
// was.
Outcome StoreLineUp(Document& doc, const LineUpInput& input, const Date& today) {
    if (!doc.isOpen()) return Outcome::Refused(kErrorCaption, kNoSeasonText);
    MatchEntry* match = PairingOf(*doc.season, input.pairing);
    if (!match) return Outcome::Refused(kErrorCaption, kNoSuchPairingText);
    const SquadList& homeSquad = SquadOfTeam(*doc.season, match->homeTeam);
    const SquadList& guestSquad = SquadOfTeam(*doc.season, match->guestTeam);

    // Names of both teams are checked before any number, which fixes the refusal a user sees
    // first. Passing false demands a player in every slot, and StoreSubstitutes relies on that.
    if (const int slot = PlayerFault(homeSquad, input.home, false); slot >= 0)
        return RefuseAt(kCheckLineUpText, true, slot, 0);
    if (const int slot = PlayerFault(guestSquad, input.guest, false); slot >= 0)
        return RefuseAt(kCheckLineUpText, false, slot, 0);
    const Shirts homeShirts = ReadShirts(input.home, false);
    if (homeShirts.fault >= 0) return RefuseAt(kCheckShirtsText, true, homeShirts.fault, 1);
    const Shirts guestShirts = ReadShirts(input.guest, false);
    if (guestShirts.fault >= 0) return RefuseAt(kCheckShirtsText, false, guestShirts.fault, 1);

    const auto write = [](MatchSide& side, const std::array<std::int16_t, kLineupSlots>& ids,
                          const std::vector<int>& numbers) {
        // Replaces the line-up as well as the cards, so the side must not get its new ids before
        // this call.
        KeepCards(side, ids);
        // An empty field and a typed 0 both arrive as 0 and are stored as -1, the mark for no
        // number.
        for (std::size_t i = 0; i < kLineupSlots; ++i)
            side.shirts[i] = static_cast<std::int16_t>(numbers[i] == 0 ? -1 : numbers[i]);
    };
    write(match->homeSide, PlayerIds(homeSquad, input.home), homeShirts.values);
    write(match->guestSide, PlayerIds(guestSquad, input.guest), guestShirts.values);
    Outcome done;
    // Needs the new line-ups in place, since it compares the stored bench and substitutions with
    // them.
    DropDangling(*doc.season, match->homeTeam, match->homeSide, done.notes);
    DropDangling(*doc.season, match->guestTeam, match->guestSide, done.notes);
    // Confirmed last, so that the bench players and substitutions just removed belong to the same
    // change.
    doc.confirmChange(today, followup::LineupConfirmed,
                      PairingChangeName(kLineUpChange, *doc.season, input.pairing.day, input.pairing.index));
    return done;
}

namespace {

// The first bench slot whose player stands in the team's line-up, or -1.
int BenchInLineUp(const std::array<std::int16_t, kBenchSlots>& bench, const MatchSide& side) {
    for (std::size_t i = 0; i < kBenchSlots; ++i)
        if (bench[i] != 0 && std::find(side.lineup.begin(), side.lineup.end(), bench[i]) != side.lineup.end())
            return static_cast<int>(i);
    return -1;
}

// Where slots may stay empty (a whole match report), a bench player who now
// stands in the line-up leaves the bench, as a new line-up takes him off it.
void LeaveOffWhoPlays(std::array<PlayerSlot, kBenchSlots>& slots, const SquadList& squad,
                      const MatchSide& side) {
    // A name the squad lacks has id 0, which Holds rejects. Its slot therefore stays filled and is
    // left for PlayerFault to refuse.
    for (PlayerSlot& slot : slots)
        if (!slot.player.empty() && Holds(side.lineup, PlayerIdByName(squad, slot.player)))
            slot = PlayerSlot{};
}

// The first bench number a line-up player of the team wears, or -1.
int WornInLineUp(const std::vector<int>& numbers, const MatchSide& side) {
    // A 0 stands for no number and is skipped, so a substitute without one never clashes with the
    // line-up.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] != 0 &&
            std::find(side.shirts.begin(), side.shirts.end(), numbers[i]) != side.shirts.end())
            return static_cast<int>(i);
    return -1;
}

}  // namespace

Outcome StoreSubstitutes(Document& doc, const SubstitutesInput& input, const Date& today) {
    if (!doc.isOpen()) return Outcome::Refused(kErrorCaption, kNoSeasonText);
    MatchEntry* match = PairingOf(*doc.season, input.pairing);
    if (!match) return Outcome::Refused(kErrorCaption, kNoSuchPairingText);
    // The first slot is enough as a sign, because StoreLineUp accepts a line-up only with all its
    // slots filled.
    if (match->homeSide.lineup[0] == 0 || match->guestSide.lineup[0] == 0)
        return Outcome::Refused(kHintCaption, kLineUpFirstText);
    const SquadList& homeSquad = SquadOfTeam(*doc.season, match->homeTeam);
    const SquadList& guestSquad = SquadOfTeam(*doc.season, match->guestTeam);
    const bool gaps = input.emptySlotsAllowed;
    const std::size_t used = doc.season->extension.benchSize;
    // Works on a copy, as slots may be emptied before the checks and the input is const.
    SubstitutesInput given = input;
    // Has to run before the checks: a player of the line-up is dropped here, where he would
    // otherwise be refused by BenchInLineUp.
    if (gaps) {
        LeaveOffWhoPlays(given.home, homeSquad, match->homeSide);
        LeaveOffWhoPlays(given.guest, guestSquad, match->guestSide);
    }

    if (const int slot = PlayerFault(homeSquad, given.home, gaps, used); slot >= 0)
        return RefuseAt(kCheckEntriesText, true, slot, 0);
    if (const int slot = PlayerFault(guestSquad, given.guest, gaps, used); slot >= 0)
        return RefuseAt(kCheckEntriesText, false, slot, 0);
    const auto homeIds = PlayerIds(homeSquad, given.home);
    const auto guestIds = PlayerIds(guestSquad, given.guest);
    // Compares ids with the stored line-up, so the names must have passed PlayerFault first.
    if (const int slot = BenchInLineUp(homeIds, match->homeSide); slot >= 0)
        return RefuseAt(kSubstituteInLineUpText, true, slot, 0);
    if (const int slot = BenchInLineUp(guestIds, match->guestSide); slot >= 0)
        return RefuseAt(kSubstituteInLineUpText, false, slot, 0);

    const Shirts homeShirts = ReadShirts(given.home, gaps, used);
    if (homeShirts.fault >= 0) return RefuseAt(kCheckShirtsText, true, homeShirts.fault, 1);
    const Shirts guestShirts = ReadShirts(given.guest, gaps, used);
    if (guestShirts.fault >= 0) return RefuseAt(kCheckShirtsText, false, guestShirts.fault, 1);
    // ReadShirts finds repeats within the bench only; this adds the numbers worn in the team's
    // stored line-up.
    if (const int slot = WornInLineUp(homeShirts.values, match->homeSide); slot >= 0)
        return RefuseAt(kShirtOfLineUpText, true, slot, 1);
    if (const int slot = WornInLineUp(guestShirts.values, match->guestSide); slot >= 0)
        return RefuseAt(kShirtOfLineUpText, false, slot, 1);

    // Replaces the whole bench. Slots beyond the season's bench size hold no player by now and are
    // stored as 0 with number -1.
    const auto write = [](MatchSide& side, const std::array<std::int16_t, kBenchSlots>& ids,
                          const std::vector<int>& numbers) {
        side.bench = ids;
        for (std::size_t i = 0; i < kBenchSlots; ++i)
            side.benchShirts[i] = static_cast<std::int16_t>(numbers[i] == 0 ? -1 : numbers[i]);
    };
    write(match->homeSide, homeIds, homeShirts.values);
    write(match->guestSide, guestIds, guestShirts.values);
    Outcome done;
    // Overlaps with the line-up were ruled out above, so what is left to do here is delete
    // substitutions whose players are missing from the new bench or the line-up.
    DropDangling(*doc.season, match->homeTeam, match->homeSide, done.notes);
    DropDangling(*doc.season, match->guestTeam, match->guestSide, done.notes);
    doc.confirmChange(
        today, followup::SubstitutesConfirmed,
        PairingChangeName(kSubstitutesChange, *doc.season, input.pairing.day, input.pairing.index));
    return done;
}

}  // namespace rzk
