// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/SeasonSnapshot.h"

namespace rzk {

namespace {

// The snapshot takes the season part by part; a part added to the season
// (data the file's extension block keeps, say) must be taken and put back
// too, or undo would silently drop it. Then extend Take, restoreInto, sameAs
// and ownBytes, and this sum.
static_assert(sizeof(LeagueTable) ==
                  sizeof(TableHeader) + sizeof(TeamList) + sizeof(std::array<MatchDayList, kMaxDays>) +
                      sizeof(std::array<SquadList, kMaxTeams>) + sizeof(Competition) + sizeof(Extension),
              "LeagueTable has a part that SeasonSnapshot does not take");

// The previous part when equal, else a copy of the current one.
template <class T>
std::shared_ptr<const T> Shared(const T& now, const std::shared_ptr<const T>* before) {
    // Equality is by value, so a part that was edited and then changed back is shared again. The
    // parts are const, so snapshots holding the same one cannot alter each other's state.
    if (before && *before && **before == now) return *before;
    return std::make_shared<const T>(now);
}

// The Bytes overloads count capacity, not length, because that is what a string or vector holds on
// to. The sum is an estimate: a short text stored inside its string object may be counted twice.
std::size_t Bytes(const TableHeader& h) {
    return sizeof h + h.tableName.capacity() + h.created.capacity() + h.changed.capacity() +
           h.fontFace.capacity();
}
std::size_t Bytes(const TeamList& teams) {
    std::size_t n = sizeof teams;
    for (const TeamEntry& t : teams) n += sizeof t + t.name.capacity();
    return n;
}
std::size_t Bytes(const MatchDayList& day) { return sizeof day + day.capacity() * sizeof(MatchEntry); }
std::size_t Bytes(const SquadList& squad) {
    std::size_t n = sizeof squad;
    for (const PlayerEntry& p : squad) n += sizeof p + p.name.capacity();
    return n;
}
std::size_t Bytes(const Competition& c) {
    std::size_t n = sizeof c + c.order.capacity() + c.withdrawals.capacity() * sizeof(Withdrawal);
    for (const PointCorrection& k : c.corrections) n += sizeof k + k.reason.capacity();
    for (const AwardedResult& a : c.awarded) n += sizeof a + a.reason.capacity();
    return n;
}
std::size_t Bytes(const Extension& e) {
    std::size_t n = sizeof e;
    for (const RawChunk& c : e.unknown) n += sizeof c + c.payload.capacity();
    return n;
}
std::size_t Bytes(const MenuState&) { return sizeof(MenuState) + 64 * 64; }  // two small maps

template <class T>
std::size_t Own(const std::shared_ptr<const T>& part, const std::shared_ptr<const T>* before) {
    // Compares the pointers, not the contents: an equal part with storage of its own still takes
    // memory and has to be counted.
    if (!part || (before && *before == part)) return 0;
    return Bytes(*part);
}

}  // namespace

// Passing the state taken just before saves the most: after an edit to a single day, that day is
// copied and the other 77 are shared. Without a previous snapshot every part is copied.
SeasonSnapshot SeasonSnapshot::Take(const Document& doc, const SeasonSnapshot* previous) {
    const LeagueTable& table = *doc.season;
    SeasonSnapshot s;
    s.header_ = Shared(table.header, previous ? &previous->header_ : nullptr);
    s.teams_ = Shared(table.teams, previous ? &previous->teams_ : nullptr);
    for (std::size_t d = 0; d < kMaxDays; ++d)
        s.days_[d] = Shared(table.days[d], previous ? &previous->days_[d] : nullptr);
    for (std::size_t t = 0; t < kMaxTeams; ++t)
        s.squads_[t] = Shared(table.squads[t], previous ? &previous->squads_[t] : nullptr);
    s.extension_ = Shared(table.extension, previous ? &previous->extension_ : nullptr);
    s.menu_ = Shared(doc.menu, previous ? &previous->menu_ : nullptr);
    s.competition_ = Shared(table.competition, previous ? &previous->competition_ : nullptr);
    return s;
}

// Copies the parts instead of moving them, since this snapshot and others sharing its parts must
// stay usable for further undo steps.
void SeasonSnapshot::restoreInto(Document& doc) const {
    LeagueTable table;
    table.header = *header_;
    table.teams = *teams_;
    for (std::size_t d = 0; d < kMaxDays; ++d) table.days[d] = *days_[d];
    for (std::size_t t = 0; t < kMaxTeams; ++t) table.squads[t] = *squads_[t];
    table.competition = *competition_;
    table.extension = *extension_;
    // The season is replaced only once the new table is complete, so a copy that throws while it
    // is built leaves the open season untouched.
    doc.season = std::move(table);
    doc.menu = *menu_;
}

// sameRecordsAs leaves out the last-change date and the menu, so both are compared here in
// addition.
bool SeasonSnapshot::sameAs(const SeasonSnapshot& other) const {
    return (menu_ == other.menu_ || *menu_ == *other.menu_) && sameRecordsAs(other) &&
           header_->changed == other.header_->changed;
}

bool SeasonSnapshot::sameRecordsAs(const SeasonSnapshot& other) const {
    // Equal pointers settle shared parts without looking at their contents, which makes comparing
    // neighbouring states cheap. Parts with different pointers are dereferenced, so both snapshots
    // must come from Take, which fills every part.
    const auto same = [](const auto& a, const auto& b) { return a == b || *a == *b; };
    if (header_ != other.header_) {
        // Giving a copy of the header the other one's date lets the whole struct be compared at
        // once, so no field besides the date has to be named here.
        TableHeader header = *header_;
        header.changed = other.header_->changed;
        if (!(header == *other.header_)) return false;
    }
    if (!same(teams_, other.teams_) || !same(extension_, other.extension_) ||
        !same(competition_, other.competition_))
        return false;
    for (std::size_t d = 0; d < kMaxDays; ++d)
        if (!same(days_[d], other.days_[d])) return false;
    for (std::size_t t = 0; t < kMaxTeams; ++t)
        if (!same(squads_[t], other.squads_[t])) return false;
    return true;
}

std::size_t SeasonSnapshot::ownBytes(const SeasonSnapshot* previous) const {
    // The object with its pointers counts in any case, so even a snapshot that shares every part
    // with the previous one does not report 0.
    std::size_t n = sizeof *this;
    n += Own(header_, previous ? &previous->header_ : nullptr);
    n += Own(teams_, previous ? &previous->teams_ : nullptr);
    n += Own(menu_, previous ? &previous->menu_ : nullptr);
    n += Own(competition_, previous ? &previous->competition_ : nullptr);
    n += Own(extension_, previous ? &previous->extension_ : nullptr);
    // Each day and squad is held against the same slot of the previous state, the pairing Take
    // uses when it shares them.
    for (std::size_t d = 0; d < kMaxDays; ++d) n += Own(days_[d], previous ? &previous->days_[d] : nullptr);
    for (std::size_t t = 0; t < kMaxTeams; ++t)
        n += Own(squads_[t], previous ? &previous->squads_[t] : nullptr);
    return n;
}

}  // namespace rzk
