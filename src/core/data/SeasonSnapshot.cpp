#include "core/data/SeasonSnapshot.h"

namespace rzk {

namespace {

// The previous part when equal, else a copy of the current one.
template <class T>
std::shared_ptr<const T> Shared(const T& now, const std::shared_ptr<const T>* before) {
    if (before && *before && **before == now) return *before;
    return std::make_shared<const T>(now);
}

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
std::size_t Bytes(const Competition& c) { return sizeof c; }
std::size_t Bytes(const MenuState&) { return sizeof(MenuState) + 64 * 64; }  // two small maps

template <class T>
std::size_t Own(const std::shared_ptr<const T>& part, const std::shared_ptr<const T>* before) {
    if (!part || (before && *before == part)) return 0;
    return Bytes(*part);
}

}  // namespace

SeasonSnapshot SeasonSnapshot::Take(const Document& doc, const SeasonSnapshot* previous) {
    const LeagueTable& table = *doc.season;
    SeasonSnapshot s;
    s.header_ = Shared(table.header, previous ? &previous->header_ : nullptr);
    s.teams_ = Shared(table.teams, previous ? &previous->teams_ : nullptr);
    for (std::size_t d = 0; d < kMaxDays; ++d)
        s.days_[d] = Shared(table.days[d], previous ? &previous->days_[d] : nullptr);
    for (std::size_t t = 0; t < kMaxTeams; ++t)
        s.squads_[t] = Shared(table.squads[t], previous ? &previous->squads_[t] : nullptr);
    s.menu_ = Shared(doc.menu, previous ? &previous->menu_ : nullptr);
    s.competition_ = Shared(table.competition, previous ? &previous->competition_ : nullptr);
    return s;
}

void SeasonSnapshot::restoreInto(Document& doc) const {
    LeagueTable table;
    table.header = *header_;
    table.teams = *teams_;
    for (std::size_t d = 0; d < kMaxDays; ++d) table.days[d] = *days_[d];
    for (std::size_t t = 0; t < kMaxTeams; ++t) table.squads[t] = *squads_[t];
    table.competition = *competition_;
    doc.season = std::move(table);
    doc.menu = *menu_;
}

bool SeasonSnapshot::sameAs(const SeasonSnapshot& other) const {
    const auto same = [](const auto& a, const auto& b) { return a == b || *a == *b; };
    if (!same(header_, other.header_) || !same(teams_, other.teams_) || !same(menu_, other.menu_) ||
        !same(competition_, other.competition_))
        return false;
    for (std::size_t d = 0; d < kMaxDays; ++d)
        if (!same(days_[d], other.days_[d])) return false;
    for (std::size_t t = 0; t < kMaxTeams; ++t)
        if (!same(squads_[t], other.squads_[t])) return false;
    return true;
}

std::size_t SeasonSnapshot::ownBytes(const SeasonSnapshot* previous) const {
    std::size_t n = sizeof *this;
    n += Own(header_, previous ? &previous->header_ : nullptr);
    n += Own(teams_, previous ? &previous->teams_ : nullptr);
    n += Own(menu_, previous ? &previous->menu_ : nullptr);
    n += Own(competition_, previous ? &previous->competition_ : nullptr);
    for (std::size_t d = 0; d < kMaxDays; ++d) n += Own(days_[d], previous ? &previous->days_[d] : nullptr);
    for (std::size_t t = 0; t < kMaxTeams; ++t)
        n += Own(squads_[t], previous ? &previous->squads_[t] : nullptr);
    return n;
}

}  // namespace rzk
