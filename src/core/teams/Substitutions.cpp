// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/teams/Substitutions.h"

#include <algorithm>
#include <optional>

#include "core/data/ChangeName.h"
#include "core/data/Lookups.h"
#include "core/data/Texts.h"
#include "core/data/NumberText.h"

namespace rzk {

namespace {

// Shows the stored substitutions of a pairing as names and writes the edited names back as player
// ids. ShownSubstitutions builds the offered players from the stored line-up and bench and looks
// up the stored ids among them. EnterSubstitutions runs its checks one after another, each for
// both teams, and Resolve turns names into ids using those same offered lists. Only when both
// teams have resolved does Write change the pairing. A fault is passed on as a field: team 0 for
// home or 1 for guest, the substitution's row from 0, and column 0 for off, 1 for on or 2 for the
// minute.
Outcome Refuse(const char* text) { return Outcome::Refused(kErrorCaption, text); }

// Id 0 marks an empty slot, so it is ruled out before the squad is searched.
bool PlayerExists(const SquadList& squad, int id) {
    return id != 0 &&
           std::any_of(squad.begin(), squad.end(), [id](const PlayerEntry& p) { return p.playerId == id; });
}

// Slot i of `ids` belongs to slot i of `shirts`, and the shared N makes arrays of different length
// fail to compile. The shirt is the one stored with the slot, not the squad's present number.
template <std::size_t N>
std::vector<OfferedPlayer> Offered(const SquadList& squad, const std::array<std::int16_t, N>& ids,
                                   const std::array<std::int16_t, N>& shirts) {
    std::vector<OfferedPlayer> offered;
    for (std::size_t i = 0; i < N; ++i) {
        // Skipped slots close up, so an index in the result is not a slot number.
        if (!PlayerExists(squad, ids[i])) continue;
        offered.push_back({ids[i], PlayerNameById(squad, ids[i]), shirts[i]});
    }
    return offered;
}

// Searches from the back like OfferedByName, so a player standing in two slots shows the shirt of
// the later one. The pointer leads into `offered` and lasts no longer than that list.
const OfferedPlayer* OfferedById(const std::vector<OfferedPlayer>& offered, int id) {
    const auto it =
        std::find_if(offered.rbegin(), offered.rend(), [id](const OfferedPlayer& p) { return p.id == id; });
    return it == offered.rend() ? nullptr : &*it;
}

// One team's substitutions after the names have become ids; id 0 means that the row holds no
// substitution.
struct Resolved {
    std::array<std::int16_t, kSubstitutions> off{};
    std::array<std::int16_t, kSubstitutions> on{};
    std::array<MatchMinute, kSubstitutions> minute{};
};

constexpr int kMinuteColumn = 2;

// The first field of a substitution beyond the season's count that is not
// empty, or nullopt.
std::optional<FieldAt> BeyondCount(const SideSubstitutions& side, int team, std::size_t count) {
    // Rows count from 0: with a count of 3, the first row checked is 3, the fourth substitution.
    for (std::size_t s = count; s < kSubstitutions; ++s) {
        const int row = static_cast<int>(s);
        if (!side[s].off.empty()) return FieldAt{team, row, 0};
        if (!side[s].on.empty()) return FieldAt{team, row, 1};
        if (!side[s].minute.empty()) return FieldAt{team, row, kMinuteColumn};
    }
    return std::nullopt;
}

// The first field of a substitution with only one of its players (the empty
// one), or nullopt.
std::optional<FieldAt> Incomplete(const SideSubstitutions& side, int team) {
    // A row with neither player passes, even if it has a minute; Resolve refuses that case.
    for (std::size_t s = 0; s < kSubstitutions; ++s)
        if (side[s].off.empty() != side[s].on.empty())
            return FieldAt{team, static_cast<int>(s), side[s].off.empty() ? 0 : 1};
    return std::nullopt;
}

// The later substitution's field that repeats an earlier one's player.
std::optional<FieldAt> Twice(const SideSubstitutions& side, int team) {
    // Off is compared only with off and on only with on, by name. With equal names in rows 0 and
    // 2, the fault points at row 2.
    for (std::size_t s = 1; s < kSubstitutions; ++s) {
        for (std::size_t t = 0; t < s; ++t) {
            if (!side[t].off.empty() && side[t].off == side[s].off)
                return FieldAt{team, static_cast<int>(s), 0};
            if (!side[t].on.empty() && side[t].on == side[s].on) return FieldAt{team, static_cast<int>(s), 1};
        }
    }
    return std::nullopt;
}

// Names to ids among the players offered; the field at fault when a name is
// not offered or a player would replace himself.
std::optional<FieldAt> Resolve(const SubstitutionsShown& shown, const SideSubstitutions& side, int team,
                               Resolved& ids) {
    for (std::size_t s = 0; s < kSubstitutions; ++s) {
        // A minute only with its substitution; "121" or "90+16" is refused, never cut.
        const std::optional<MatchMinute> minute = ReadMinute(side[s].minute);
        // The minute is judged before the names, so a row with both at fault points at its minute.
        // A value of -1 stands for no minute and is the only one a row without players may have.
        if (!minute || (side[s].off.empty() && minute->minute != -1))
            return FieldAt{team, static_cast<int>(s), kMinuteColumn};
        ids.minute[s] = *minute;
        // Testing `off` is enough because Incomplete has already refused rows with just one
        // player. Resolve must therefore run after it.
        if (side[s].off.empty()) continue;
        const OfferedPlayer* off = OfferedByName(shown.off, side[s].off);
        const OfferedPlayer* on = OfferedByName(shown.on, side[s].on);
        if (!off) return FieldAt{team, static_cast<int>(s), 0};
        // The same id can turn up on both sides when a player stands in the line-up and on the
        // bench.
        if (!on || off->id == on->id) return FieldAt{team, static_cast<int>(s), 1};
        ids.off[s] = off->id;
        ids.on[s] = on->id;
    }
    return std::nullopt;
}

// A card belongs to the player brought on: it follows him into another
// substitution and goes when he no longer comes on.
void Write(MatchSide& side, const Resolved& ids) {
    // Cards are gathered before anything is overwritten, as both the old ids and the old cards are
    // needed. If players 14 and 15 swap rows 0 and 1, row 0 takes the card from old row 1 and row
    // 1 the one from old row 0.
    std::array<std::uint8_t, kSubstitutions> cards{};
    for (std::size_t s = 0; s < kSubstitutions; ++s) {
        // Without this, 0 would match an old empty row and pick up whatever card is stored there.
        if (ids.on[s] == 0) continue;
        // The cautions hold the line-up slots first, then one entry per substitution, hence the
        // offset.
        for (std::size_t t = 0; t < kSubstitutions; ++t)
            if (side.playersOn[t] == ids.on[s]) cards[s] = side.cautions[kLineupSlots + t];
    }
    for (std::size_t s = 0; s < kSubstitutions; ++s) {
        side.cautions[kLineupSlots + s] = cards[s];
        side.playersOff[s] = ids.off[s];
        side.playersOn[s] = ids.on[s];
        side.substitutionMinute[s] = static_cast<std::int16_t>(ids.minute[s].minute);
        side.substitutionAdded[s] = static_cast<std::uint8_t>(ids.minute[s].added);
    }
}

}  // namespace

const SquadList& PairingSquad(const LeagueTable& table, const MatchEntry& entry, bool home) {
    return SquadOfTeam(table, home ? entry.homeTeam : entry.guestTeam);
}

const OfferedPlayer* OfferedByName(const std::vector<OfferedPlayer>& offered, const std::string& name) {
    const auto it = std::find_if(offered.rbegin(), offered.rend(),
                                 [&name](const OfferedPlayer& p) { return p.name == name; });
    return it == offered.rend() ? nullptr : &*it;
}

SubstitutionsShown ShownSubstitutions(const LeagueTable& table, const MatchEntry& entry, bool home) {
    const MatchSide& side = home ? entry.homeSide : entry.guestSide;
    const SquadList& squad = PairingSquad(table, entry, home);
    SubstitutionsShown shown;
    shown.off = Offered(squad, side.lineup, side.shirts);
    shown.on = Offered(squad, side.bench, side.benchShirts);
    for (std::size_t s = 0; s < kSubstitutions; ++s) {
        // Set first because 0 is a valid shirt number; -1 stays when the player is not found.
        shown.offShirts[s] = shown.onShirts[s] = -1;
        if (const OfferedPlayer* off = OfferedById(shown.off, side.playersOff[s])) {
            shown.chosen[s].off = off->name;
            shown.offShirts[s] = off->shirt;
        }
        if (const OfferedPlayer* on = OfferedById(shown.on, side.playersOn[s])) {
            shown.chosen[s].on = on->name;
            shown.onShirts[s] = on->shirt;
        }
        shown.chosen[s].minute = MinuteText({side.substitutionMinute[s], side.substitutionAdded[s]});
    }
    return shown;
}

Outcome EnterSubstitutions(Document& doc, const SubstitutionsInput& input, const Date& today) {
    if (!doc.isOpen()) return Refuse(kNoSeasonText);
    MatchEntry* entry = PairingOf(*doc.season, input.pairing);
    if (!entry) return Refuse(kNoSuchPairingText);

    const std::size_t count = doc.season->extension.substitutions;
    // Each kind of check covers both teams before the next begins, so a guest row beyond the count
    // is reported ahead of an incomplete home row.
    for (const auto& fault : {BeyondCount(input.home, 0, count), BeyondCount(input.guest, 1, count)})
        if (fault) return Refuse(kCheckSubstitutionText).pointAt(*fault);
    for (const auto& fault : {Incomplete(input.home, 0), Incomplete(input.guest, 1)})
        if (fault) return Refuse(kCheckSubstitutionText).pointAt(*fault);
    for (const auto& fault : {Twice(input.home, 0), Twice(input.guest, 1)})
        if (fault) return Refuse(kTwiceSubstitutedText).pointAt(*fault);
    // Both teams are resolved before either is written, so a fault in the guest's names leaves the
    // home side unchanged too.
    Resolved home, guest;
    // The shown lists live only for this call, which is enough because Resolve copies the ids out
    // of them.
    if (const auto fault = Resolve(ShownSubstitutions(*doc.season, *entry, true), input.home, 0, home))
        return Refuse(kCheckSubstitutionText).pointAt(*fault);
    if (const auto fault = Resolve(ShownSubstitutions(*doc.season, *entry, false), input.guest, 1, guest))
        return Refuse(kCheckSubstitutionText).pointAt(*fault);

    Write(entry->homeSide, home);
    Write(entry->guestSide, guest);
    doc.confirmChange(
        today, {},
        PairingChangeName(kSubstitutionsChange, *doc.season, input.pairing.day, input.pairing.index));
    return Outcome::Done();
}

}  // namespace rzk
