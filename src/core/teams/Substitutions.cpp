#include "core/teams/Substitutions.h"

#include <algorithm>
#include <optional>

#include "core/data/ChangeName.h"
#include "core/data/Lookups.h"
#include "core/data/Texts.h"
#include "core/data/NumberText.h"

namespace rzk {

namespace {

Outcome Refuse(const char* text) { return Outcome::Refused(kErrorCaption, text); }

bool PlayerExists(const SquadList& squad, int id) {
    return id != 0 &&
           std::any_of(squad.begin(), squad.end(), [id](const PlayerEntry& p) { return p.playerId == id; });
}

template <std::size_t N>
std::vector<OfferedPlayer> Offered(const SquadList& squad, const std::array<std::int16_t, N>& ids,
                                   const std::array<std::int16_t, N>& shirts) {
    std::vector<OfferedPlayer> offered;
    for (std::size_t i = 0; i < N; ++i) {
        if (!PlayerExists(squad, ids[i])) continue;
        offered.push_back({ids[i], PlayerNameById(squad, ids[i]), shirts[i]});
    }
    return offered;
}

const OfferedPlayer* OfferedById(const std::vector<OfferedPlayer>& offered, int id) {
    const auto it =
        std::find_if(offered.rbegin(), offered.rend(), [id](const OfferedPlayer& p) { return p.id == id; });
    return it == offered.rend() ? nullptr : &*it;
}

struct Resolved {
    std::array<std::int16_t, kSubstitutions> off{};
    std::array<std::int16_t, kSubstitutions> on{};
};

// The first field of a substitution with only one of its players (the empty
// one), or nullopt.
std::optional<FieldAt> Incomplete(const SideSubstitutions& side, int team) {
    for (std::size_t s = 0; s < kSubstitutions; ++s)
        if (side[s].off.empty() != side[s].on.empty())
            return FieldAt{team, static_cast<int>(s), side[s].off.empty() ? 0 : 1};
    return std::nullopt;
}

// The second substitution's field that repeats the first one's player.
std::optional<FieldAt> Twice(const SideSubstitutions& side, int team) {
    if (!side[0].off.empty() && side[0].off == side[1].off) return FieldAt{team, 1, 0};
    if (!side[0].on.empty() && side[0].on == side[1].on) return FieldAt{team, 1, 1};
    return std::nullopt;
}

// Names to ids among the players offered; the field at fault when a name is
// not offered or a player would replace himself.
std::optional<FieldAt> Resolve(const SubstitutionsShown& shown, const SideSubstitutions& side, int team,
                               Resolved& ids) {
    for (std::size_t s = 0; s < kSubstitutions; ++s) {
        if (side[s].off.empty()) continue;
        const OfferedPlayer* off = OfferedByName(shown.off, side[s].off);
        const OfferedPlayer* on = OfferedByName(shown.on, side[s].on);
        if (!off) return FieldAt{team, static_cast<int>(s), 0};
        if (!on || off->id == on->id) return FieldAt{team, static_cast<int>(s), 1};
        ids.off[s] = off->id;
        ids.on[s] = on->id;
    }
    return std::nullopt;
}

void Write(MatchSide& side, const Resolved& ids) {
    for (std::size_t s = 0; s < kSubstitutions; ++s) {
        if (side.playersOn[s] != ids.on[s]) side.cautions[kLineupSlots + s] = 0;
        side.playersOff[s] = ids.off[s];
        side.playersOn[s] = ids.on[s];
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
        shown.offShirts[s] = shown.onShirts[s] = -1;
        if (const OfferedPlayer* off = OfferedById(shown.off, side.playersOff[s])) {
            shown.chosen[s].off = off->name;
            shown.offShirts[s] = off->shirt;
        }
        if (const OfferedPlayer* on = OfferedById(shown.on, side.playersOn[s])) {
            shown.chosen[s].on = on->name;
            shown.onShirts[s] = on->shirt;
        }
    }
    return shown;
}

Outcome EnterSubstitutions(Document& doc, const SubstitutionsInput& input, const Date& today) {
    if (!doc.isOpen()) return Refuse(kNoSeasonText);
    MatchEntry* entry = PairingOf(*doc.season, input.pairing);
    if (!entry) return Refuse(kNoSuchPairingText);

    for (const auto& fault : {Incomplete(input.home, 0), Incomplete(input.guest, 1)})
        if (fault) return Refuse(kCheckSubstitutionText).pointAt(*fault);
    for (const auto& fault : {Twice(input.home, 0), Twice(input.guest, 1)})
        if (fault) return Refuse(kTwiceSubstitutedText).pointAt(*fault);
    Resolved home, guest;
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
