#include "core/teams/LineUp.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/data/ChangeName.h"
#include "core/data/Lookups.h"
#include "core/data/MenuState.h"
#include "core/season/NumberText.h"
#include "core/teams/Squad.h"

namespace rzk {

namespace {

// Player ids of the slots, or nullopt when a slot has no squad player or a
// name repeats.
template <std::size_t N>
std::optional<std::array<std::int16_t, N>> ChosenPlayers(const SquadList& squad,
                                                         const std::array<PlayerSlot, N>& slots) {
    std::array<std::int16_t, N> ids{};
    for (std::size_t i = 0; i < N; ++i) {
        ids[i] = slots[i].player.empty() ? std::int16_t{0} : PlayerIdByName(squad, slots[i].player);
        if (ids[i] == 0) return std::nullopt;
        for (std::size_t j = 0; j < i; ++j)
            if (slots[j].player == slots[i].player) return std::nullopt;
    }
    return ids;
}

// Cards follow the player, not the slot, when a line-up is stored anew.
void KeepCards(MatchSide& side, const std::array<std::int16_t, kLineupSlots>& lineup) {
    std::array<std::uint8_t, kLineupSlots> cards{};
    for (std::size_t i = 0; i < kLineupSlots; ++i)
        for (std::size_t j = 0; j < kLineupSlots; ++j)
            if (lineup[i] != 0 && side.lineup[j] == lineup[i]) cards[i] = side.cautions[j];
    std::copy(cards.begin(), cards.end(), side.cautions.begin());
    side.lineup = lineup;
}

template <std::size_t N>
bool Holds(const std::array<std::int16_t, N>& slots, int id) {
    return id != 0 && std::find(slots.begin(), slots.end(), id) != slots.end();
}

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
        const bool offGone = off != 0 && !Holds(side.lineup, off);
        const bool onGone = on != 0 && !Holds(side.bench, on);
        if (!offGone && !onGone) continue;
        std::string note = team + "Die " + std::to_string(s + 1) + ". Auswechslung wurde gelöscht, da " +
                           PlayerCalled(squad, offGone ? off : on) +
                           (offGone ? " nicht mehr in der Aufstellung steht." : " nicht mehr auf der Bank sitzt.");
        std::uint8_t& card = side.cautions[kLineupSlots + s];
        if (card != 0) note += " Die Karte des Eingewechselten wurde mit gelöscht.";
        notes.push_back(std::move(note));
        side.playersOff[s] = 0;
        side.playersOn[s] = 0;
        card = 0;
    }
}

}  // namespace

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
    if (playerId == 0) return slot;
    slot.player = PlayerNameById(squad, playerId);
    if (shirt != -1) slot.shirt = std::to_string(shirt);
    return slot;
}

std::string SquadShirtText(const SquadList& squad, const std::string& player) {
    const PlayerEntry* entry = PlayerByName(squad, player);
    if (!entry || entry->shirt == -1) return {};
    return std::to_string(entry->shirt);
}

Outcome StoreLineUp(Document& doc, const LineUpInput& input, const Date& today) {
    if (!doc.isOpen()) return Outcome::Refused("Fehler", kNoSeasonText);
    MatchEntry* match = PairingOf(*doc.season, input.pairing);
    if (!match) return Outcome::Refused("Fehler", kNoSuchPairingText);
    const SquadList& homeSquad = SquadOfTeam(*doc.season, match->homeTeam);
    const SquadList& guestSquad = SquadOfTeam(*doc.season, match->guestTeam);

    const auto homeIds = ChosenPlayers(homeSquad, input.home);
    const auto guestIds = ChosenPlayers(guestSquad, input.guest);
    if (!homeIds || !guestIds) return Outcome::Refused(kHintCaption, kCheckLineUpText);

    const auto shirts = [](const std::array<PlayerSlot, kLineupSlots>& slots) {
        std::vector<std::string> texts;
        for (const PlayerSlot& slot : slots) texts.push_back(slot.shirt);
        return ShirtValues(texts);
    };
    const auto homeShirts = shirts(input.home);
    const auto guestShirts = shirts(input.guest);
    if (!homeShirts || !guestShirts) return Outcome::Refused(kHintCaption, kCheckShirtsText);

    const auto write = [](MatchSide& side, const std::array<std::int16_t, kLineupSlots>& ids,
                          const std::vector<int>& numbers) {
        KeepCards(side, ids);
        for (std::size_t i = 0; i < kLineupSlots; ++i)
            side.shirts[i] = static_cast<std::int16_t>(numbers[i] == 0 ? -1 : numbers[i]);
    };
    write(match->homeSide, *homeIds, *homeShirts);
    write(match->guestSide, *guestIds, *guestShirts);
    Outcome done;
    DropDangling(*doc.season, match->homeTeam, match->homeSide, done.notes);
    DropDangling(*doc.season, match->guestTeam, match->guestSide, done.notes);
    doc.confirmChange(today, followup::LineupConfirmed,
                      PairingChangeName(kLineUpChange, *doc.season, input.pairing.day, input.pairing.index));
    return done;
}

}  // namespace rzk

namespace rzk {

namespace {

// A bench player must not stand in the line-up of his team.
bool OnBenchAndInLineUp(const SquadList& squad, const std::array<PlayerSlot, kBenchSlots>& bench,
                        const MatchSide& side) {
    for (const PlayerSlot& slot : bench) {
        const std::int16_t id = slot.player.empty() ? std::int16_t{0} : PlayerIdByName(squad, slot.player);
        if (id != 0 && std::find(side.lineup.begin(), side.lineup.end(), id) != side.lineup.end())
            return true;
    }
    return false;
}

bool WornInLineUp(const std::vector<int>& numbers, const MatchSide& side) {
    for (int number : numbers)
        if (number != 0 && std::find(side.shirts.begin(), side.shirts.end(), number) != side.shirts.end())
            return true;
    return false;
}

std::optional<std::vector<int>> BenchShirts(const std::array<PlayerSlot, kBenchSlots>& slots) {
    std::vector<std::string> texts;
    for (const PlayerSlot& slot : slots) texts.push_back(slot.shirt);
    return ShirtValues(texts);
}

}  // namespace

Outcome StoreSubstitutes(Document& doc, const SubstitutesInput& input, const Date& today) {
    if (!doc.isOpen()) return Outcome::Refused("Fehler", kNoSeasonText);
    MatchEntry* match = PairingOf(*doc.season, input.pairing);
    if (!match) return Outcome::Refused("Fehler", kNoSuchPairingText);
    if (match->homeSide.lineup[0] == 0 || match->guestSide.lineup[0] == 0)
        return Outcome::Refused(kHintCaption, kLineUpFirstText);
    const SquadList& homeSquad = SquadOfTeam(*doc.season, match->homeTeam);
    const SquadList& guestSquad = SquadOfTeam(*doc.season, match->guestTeam);

    const auto homeIds = ChosenPlayers(homeSquad, input.home);
    const auto guestIds = ChosenPlayers(guestSquad, input.guest);
    if (!homeIds || !guestIds) return Outcome::Refused(kHintCaption, kCheckEntriesHint);
    if (OnBenchAndInLineUp(homeSquad, input.home, match->homeSide) ||
        OnBenchAndInLineUp(guestSquad, input.guest, match->guestSide))
        return Outcome::Refused(kHintCaption, kSubstituteInLineUpText);

    const auto homeShirts = BenchShirts(input.home);
    const auto guestShirts = BenchShirts(input.guest);
    if (!homeShirts || !guestShirts) return Outcome::Refused(kHintCaption, kCheckShirtsText);
    if (WornInLineUp(*homeShirts, match->homeSide) || WornInLineUp(*guestShirts, match->guestSide))
        return Outcome::Refused(kHintCaption, kShirtOfLineUpText);

    const auto write = [](MatchSide& side, const std::array<std::int16_t, kBenchSlots>& ids,
                          const std::vector<int>& numbers) {
        side.bench = ids;
        for (std::size_t i = 0; i < kBenchSlots; ++i)
            side.benchShirts[i] = static_cast<std::int16_t>(numbers[i] == 0 ? -1 : numbers[i]);
    };
    write(match->homeSide, *homeIds, *homeShirts);
    write(match->guestSide, *guestIds, *guestShirts);
    Outcome done;
    DropDangling(*doc.season, match->homeTeam, match->homeSide, done.notes);
    DropDangling(*doc.season, match->guestTeam, match->guestSide, done.notes);
    doc.confirmChange(today, followup::SubstitutesConfirmed,
                      PairingChangeName(kSubstitutesChange, *doc.season, input.pairing.day, input.pairing.index));
    return done;
}

}  // namespace rzk
