// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing what to export and shaping it for publishing: only what a view
// shows to a reader, with typed columns, no dialog controls.

#include "core/views/Export.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <limits>
#include <set>

#include "core/data/Lookups.h"
#include "core/data/Ranking.h"
#include "core/data/Rules.h"
#include "core/scorers/Charts.h"
#include "core/scorers/ScorerLists.h"
#include "core/data/NumberText.h"
#include "core/season/AwardResult.h"
#include "core/season/MatchDayView.h"
#include "core/season/SeasonAnalysis.h"
#include "core/stats/GeneralStatistics.h"
#include "core/stats/Qualification.h"
#include "core/stats/RemainingFixtures.h"
#include "core/data/PointCorrections.h"
#include "core/views/ExportItems.h"
#include "core/views/StandingsText.h"
#include "core/views/ViewRegistry.h"

namespace rzk {

namespace {

using Args = std::vector<std::string>;
using Kind = ExportColumn::Kind;

// Spaces and tabs are cut at both ends; a text of nothing else gives an empty string.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// What a dialog shows for "nothing": dashes. A reader sees an empty cell.
std::string_view ShownView(std::string_view text) {
    // The result is a view into the caller's text and lives no longer than that. "-" and " -- "
    // come back empty, while "-3" stays, since it holds something besides dashes.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::string_view t = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    return t.find_first_not_of('-') == std::string_view::npos ? std::string_view() : t;
}

std::string Shown(std::string_view text) { return std::string(ShownView(text)); }

std::string Quoted(const std::string& text) { return "„" + text + "“"; }

std::string Ratio(std::string_view a, std::string_view b) {
    const std::string_view x = ShownView(a), y = ShownView(b);
    // Only when both sides are missing is the cell empty; with one side known the colon stays, so
    // "3" and "-" give "3:".
    if (x.empty() && y.empty()) return {};
    std::string ratio;
    ratio.reserve(x.size() + 1 + y.size());
    return ratio.append(x).append(1, ':').append(y);
}

std::string Num(long long v) { return std::to_string(v); }

// Cells are written in place: a table made again for the next day keeps its
// cells' storage, and a site has tens of thousands of them.
using Row = std::vector<std::string>;

// Rows are asked for in order from 0, since only the row directly after the last can be added. A
// reused row still holds its old texts, so the caller has to set or clear each cell and afterwards
// resize the rows to the number used. The reference is good until the next row is added.
Row& RowAt(ExportTable& t, std::size_t r, std::size_t cells) {
    if (r == t.rows.size()) t.rows.emplace_back();
    Row& row = t.rows[r];
    row.resize(cells);
    return row;
}

void AppendNum(std::string& cell, long long v) {
    // Room for the longest value, 20 characters with its sign; to_chars writes no terminator, so
    // the loop below stops at the returned end.
    char buffer[24];
    if (v >= 0 && v < 10) {  // most cells
        cell.push_back(static_cast<char>('0' + v));
        return;
    }
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    // A cell's few digits one by one: push_back is inline, append is not.
    for (const char* c = buffer; c != end; ++c) cell.push_back(*c);
}

void SetNum(std::string& cell, long long v) {
    cell.clear();
    AppendNum(cell, v);
}

// SetNum clears the cell and AppendNum goes on behind the colon; with SetNum for the second number
// the first one would be lost.
void SetRatio(std::string& cell, long long a, long long b) {
    SetNum(cell, a);
    cell += ':';
    AppendNum(cell, b);
}

// A result or tip: a missing side (-1) is left empty, both missing empty.
void SetShownRatio(std::string& cell, int a, int b) {
    // Sides of -1 and 2 give ":2". The colon keeps the known goals on their side, also when the
    // CSV export splits the cell there.
    cell.clear();
    if (a == -1 && b == -1) return;
    if (a != -1) AppendNum(cell, a);
    cell += ':';
    if (b != -1) AppendNum(cell, b);
}

const std::string& TeamName(const TeamList& teams, int id) {
    // Static, so that the reference returned for an unknown id stays valid after the call.
    static const std::string kNone;
    const TeamEntry* t = TeamById(teams, id);
    return t ? t->name : kNone;
}

ExportColumn Col(std::string title, Kind kind, std::string shortTitle = {}, bool onPhone = true,
                 std::vector<std::string> parts = {}) {
    // The fields of ExportColumn come in another order than the parameters: the short title stands
    // before the kind, and the parts before the phone flag.
    return {std::move(title), std::move(shortTitle), kind, std::move(parts), onPhone};
}

// The zones of the settings by list position: legend index + 1, 0 none.
std::vector<int> Zones(const LeagueTable& table, std::size_t rows, ExportItem& item) {
    const TableHeader& h = table.header;
    const int n = static_cast<int>(rows);
    // Starts with every place in no zone. The legend is emptied as well, because the item may have
    // been filled for another day before.
    std::vector<int> zones(rows, 0);
    item.legend.clear();
    item.legendZones.clear();
    const auto mark = [&](int first, int count, const std::string& name, ZoneColour colour,
                          const char* text) {
        // A zone without places, or one that starts below the last row, gets no legend entry
        // either, so the legend names only zones that colour a row.
        if (count <= 0 || first > n) return;
        item.legend.push_back(name);
        item.legendZones.push_back({colour, text});
        // The zone's number is the legend size after its own entry was added, which leaves 0 free
        // for "none". The first place may be below 1 when more teams go down than there are rows:
        // 2 rows and 3 relegated give 0, and the marking starts at 1. Where zones overlap, the one
        // marked later wins.
        for (int p = std::max(first, 1); p < first + count && p <= n; ++p)
            zones[static_cast<std::size_t>(p - 1)] = static_cast<int>(item.legend.size());
    };
    const QualificationShown shown = ShowQualification(table);
    if (shown.championMode) {
        mark(1, 1, "Meister", ZoneColour::Top, "M");
        mark(h.uefaFirstPlace, h.uefaCount, shown.leftHeading, ZoneColour::Middle, "U");
    } else {
        mark(1, h.promoted, shown.leftHeading, ZoneColour::Top, "Auf");
    }
    // Counted from the end of the list: with 18 rows and 3 relegated it starts at 16 and covers 16
    // to 18.
    mark(n - h.relegated + 1, h.relegated, shown.rightHeading, ZoneColour::Bottom, "Ab");
    return zones;
}

// Twelve columns whose order is a contract: StandingsRows fills the cells by these positions, and
// the home and away tables drop columns by them. A new column has to be added in all these places.
std::vector<ExportColumn> StandingsColumns(PointRule rule) {
    const bool three = rule == PointRule::ThreePoints;
    const std::vector<std::string>& t = StandingsTitles();
    return {Col(t[0], Kind::Number, "Pl."), Col(t[1], Kind::Text), Col(t[2], Kind::Number, "Sp."),
            Col(t[3], Kind::Number, "Heim", false), Col(t[4], Kind::Number, "Ausw.", false),
            Col(t[5], Kind::Number, "S", false), Col(t[6], Kind::Number, "U", false),
            Col(t[7], Kind::Number, "N", false), Col(t[8], Kind::Ratio, "Tore", false, {"Tore", "Gegentore"}),
            Col("Tordifferenz", Kind::Number, "Diff."),
            // Under three points the plus points alone rank; minus points are not shown.
            three ? Col(PointsColumnTitle(rule), Kind::Number, "Punkte")
                  : Col(t[9], Kind::Ratio, "Punkte", true, {"Pluspunkte", "Minuspunkte"}),
            Col(t[10], Kind::Text, "Tend.", false)};
}

void StandingsRows(ExportTable& out, const TeamList& teams, PointRule rule) {
    const bool three = rule == PointRule::ThreePoints;
    std::size_t r = 0;
    for (const TeamEntry& e : teams) {
        Row& row = RowAt(out, r++, 12);
        // A withdrawn team has no number to show, so its place is written as text by PlaceText.
        if (e.place == kWithdrawnPlace)
            row[0] = PlaceText(e.place);
        else
            SetNum(row[0], e.place);
        row[1] = MarkedName(e);
        SetNum(row[2], e.games);
        SetNum(row[3], e.homeGames);
        SetNum(row[4], e.awayGames);
        SetNum(row[5], e.wins);
        SetNum(row[6], e.draws);
        SetNum(row[7], e.losses);
        SetRatio(row[8], e.goalsScored, e.goalsConceded);
        const int diff = e.goalsScored - e.goalsConceded;
        row[9].clear();
        // A positive difference shows its sign, "+7"; zero stays "0", and a negative one brings
        // its own minus. The cell is cleared beforehand because AppendNum only adds to it.
        if (diff > 0) row[9] += '+';
        AppendNum(row[9], diff);
        // The correction is added to the plus points under either rule; the minus points go out as
        // stored.
        if (three)
            SetNum(row[10], e.plusPoints + e.correction);
        else
            SetRatio(row[10], e.plusPoints + e.correction, e.minusPoints);
        row[11] = TrendSymbol(e.trend);
    }
    // Drops rows left over from a longer table made in the same item before.
    out.rows.resize(r);
}

// The standings table after `day` into `item`, its columns kept when already
// made; the corrections of that day are noted when the teams count any.
void StandingsInto(ExportItem& item, const LeagueTable& table, const TeamList& teams, bool zones, int day) {
    item.hasTable = true;
    // Columns already present are trusted to fit the rows, so an item may be filled again only for
    // the same point rule and not after columns were dropped from it.
    if (item.table.columns.empty()) item.table.columns = StandingsColumns(table.header.pointRule);
    StandingsRows(item.table, teams, table.header.pointRule);
    item.table.note = RankingRulesLine(table.header);
    // Cleared on each call, or a reused item would keep the notes of an earlier day.
    item.table.footnotes.clear();
    if (std::any_of(teams.begin(), teams.end(), [](const TeamEntry& t) { return t.corrected; }))
        item.table.footnotes = CorrectionNotes(table, day);
    // Zones goes by list position alone, so the loop afterwards takes withdrawn teams out again.
    // Without zones the vector of a fresh item is empty and that loop does nothing.
    if (zones) item.table.zones = Zones(table, teams.size(), item);
    // A withdrawn team is in no zone.
    for (std::size_t r = 0; r < teams.size() && r < item.table.zones.size(); ++r)
        if (teams[r].place == kWithdrawnPlace) item.table.zones[r] = 0;
}

ExportItem Standings(const LeagueTable& table, const TeamList& teams, bool zones, int day = 0) {
    ExportItem item;
    StandingsInto(item, table, teams, zones, day);
    return item;
}

// Equal goals share a rank ("1.", "1.", "3."); a list cut at its end says
// how many more players have as many goals as the last one shown. The
// columns are kept when already made.
void ScorersInto(ExportItem& item, const std::vector<ScorerRow>& ranking, int moreWithLast) {
    item.hasTable = true;
    if (item.table.columns.empty())
        item.table.columns = {Col("Platz", Kind::Number, "Pl."), Col("Tore", Kind::Number),
                              Col("Spieler", Kind::Text), Col("Verein", Kind::Text)};
    // One rank for each row of the ranking, in the same order, so both are read with the same
    // index.
    const std::vector<int> ranks = SharedRanks(ranking);
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        Row& row = RowAt(item.table, i, 4);
        SetNum(row[0], ranks[i]);
        SetNum(row[1], ranking[i].goals);
        // The rows hold pointers to names kept elsewhere; the text is copied here, and the names
        // must live at least until then.
        row[2] = *ranking[i].player;
        row[3] = *ranking[i].team;
    }
    item.table.rows.resize(ranking.size());
    item.table.note.clear();
    // A count above 0 requires a ranking that is not empty, as its last row gives the goals. With
    // 3 more players at 5 goals the note reads "… und 3 weitere Spieler mit 5 Toren."; the
    // singular forms are for one player and one goal.
    if (moreWithLast > 0)
        item.table.note = "… und " + Num(moreWithLast) +
                          (moreWithLast == 1 ? " weiterer Spieler" : " weitere Spieler") + " mit " +
                          Num(ranking.back().goals) + (ranking.back().goals == 1 ? " Tor." : " Toren.");
}

int MoreInSeason(const LeagueTable& table, const Ranking& shown) {
    // A ranking with fewer rows than the limit was not cut, so nobody is missing from it.
    if (static_cast<int>(shown.size()) < kRankingRows) return 0;
    const int last = shown.back().goals;
    // Players of the whole season with as many goals as the last one shown, less those already
    // listed: if 5 players have 4 goals and 2 of them are in the list, 3 are left. Players without
    // a name do not count.
    int all = 0, listed = 0;
    for (const auto& squad : table.squads)
        for (const auto& p : squad)
            if (!p.name.empty() && p.seasonGoals == last) ++all;
    for (const ScorerListEntry& e : shown) listed += e.goals == last;
    return std::max(0, all - listed);
}

int DayArg(const LeagueTable& table, const Args& a) { return PlannedDayArg(table, a.at(0)); }

// These two titles are also marks to search by: WithoutTips finds the tip column by its title, and
// MatchDayInto recognises the column of counted results by its own. Heading and search must go on
// using the same constant.
constexpr const char* kTipColumn = "Tipp";
constexpr const char* kCountedColumn = "Wertung";

// The results of a planned day into `item`, its columns kept when already made.
void MatchDayInto(ExportItem& item, const LeagueTable& table, int day) {
    item.key = "matchday-" + Num(day);
    item.title = Num(day) + ". Spieltag";
    item.hasTable = true;
    // Five fixed columns. The size checks further down take 5 to mean "no kick-off column" and 6
    // to mean "with one", so a further fixed column changes those numbers too.
    if (item.table.columns.empty())
        item.table.columns = {Col("Nr.", Kind::Number), Col("Heimmannschaft", Kind::Text, "Heim"),
                              Col("Gastmannschaft", Kind::Text, "Gast"),
                              Col("Ergebnis", Kind::Ratio, "Erg.", true, {"Tore Heim", "Tore Gast"}),
                              Col(kTipColumn, Kind::Ratio, "", false, {"Tipp Heim", "Tipp Gast"})};
    // The column of counted results stands last and is taken off before the kick-off column is
    // looked at. Otherwise a table of six columns could mean either of the two. It is put back at
    // the end if this day needs it.
    if (item.table.columns.back().title == kCountedColumn) item.table.columns.pop_back();
    // The kick-off column only for a day that has one, so older seasons export as before.
    const bool kickoffs = DayHasKickoff(table, day);
    if (kickoffs && item.table.columns.size() == 5) item.table.columns.push_back(Col("Anstoß", Kind::Text));
    if (!kickoffs && item.table.columns.size() == 6) item.table.columns.pop_back();
    // Likewise the results the league counts in place of the played ones.
    const bool counted = DayHasCountedNote(table, day);
    if (counted) item.table.columns.push_back(Col(kCountedColumn, Kind::Text));
    const std::size_t width = item.table.columns.size();
    // The last team of each id, as a search from the end finds it, noted once.
    std::array<const std::string*, kMaxTeams + 1> names{};
    for (const TeamEntry& t : table.teams)
        if (t.id >= 1 && t.id <= kMaxTeams) names[static_cast<std::size_t>(t.id)] = &t.name;
    const auto name = [&](int id) -> const std::string& {
        // An id outside the array, or one no team holds, goes the slower way through TeamName,
        // which gives an empty name for an unknown team.
        const std::string* noted = id >= 1 && id <= kMaxTeams ? names[static_cast<std::size_t>(id)] : nullptr;
        return noted ? *noted : TeamName(table.teams, id);
    };
    std::size_t n = 0;
    for (const MatchEntry& m : table.day(day)) {
        Row& row = RowAt(item.table, n++, width);
        // n was already raised in the call to RowAt, so the numbering starts at 1.
        SetNum(row[0], static_cast<long long>(n));
        row[1] = name(m.homeTeam);
        row[2] = name(m.guestTeam);
        SetShownRatio(row[3], m.homeGoals, m.guestGoals);
        SetShownRatio(row[4], m.homeTip, m.guestTip);
        if (kickoffs) row[5] = KickoffText(m.kickoff);
        // Always the last column: index 5 without kick-offs, index 6 with them.
        if (counted) row[width - 1] = CountedResultNote(table, day, m);
    }
    item.table.rows.resize(n);
    // Emptied even when no team rests, or the resting teams of an earlier day would stay in a
    // reused item.
    item.figures.clear();
    if (std::string rest = RestingTeams(table, day); !rest.empty())
        item.figures.emplace_back("spielfrei", rest);
}

}  // namespace

ExportItem MatchDayItem(const LeagueTable& table, const Args& a) {
    ExportItem item;
    MatchDayInto(item, table, DayArg(table, a));
    return item;
}

ExportItem SeasonScorersItem(const LeagueTable& table, const Args&) {
    const Ranking ranking = SeasonRanking(table);
    ExportItem item;
    ScorersInto(item, RowsOf(ranking), MoreInSeason(table, ranking));
    item.key = "scorers";
    item.title = "Torschützen der Saison";
    return item;
}

// The list is not cut, so the number of further players is 0 and no note appears.
static void DayScorersInto(ExportItem& item, const LeagueTable& table, int day) {
    // Every scorer of the day: a page has room for more than the dialog's 20.
    ScorersInto(item, MatchDayRankingRows(table, day, std::numeric_limits<std::size_t>::max()), 0);
    item.key = "scorers-day-" + Num(day);
    item.title = "Torschützen des " + Num(day) + ". Spieltags";
}

ExportItem DayScorersItem(const LeagueTable& table, const Args& a) {
    ExportItem item;
    DayScorersInto(item, table, DayArg(table, a));
    return item;
}

ExportItem MatchScorersItem(const LeagueTable& table, const Args& a) {
    ViewArgs args;
    args.args = a;
    const PairingRef ref = PairingArg(table, args);
    const int day = ref.day;
    const long long number = ref.index + 1;
    const MatchEntry& p = *PairingOf(table, ref);
    const std::string home = TeamNameById(table.teams, p.homeTeam),
                      guest = TeamNameById(table.teams, p.guestTeam);
    // The pairing that was found is passed on as day and number, counted from 1, so the view gets
    // the same form however the pairing was named in the request.
    args.args = {Num(day), Num(number)};
    const View v = ScorersMatchViewOf(table, args);
    ExportItem item;
    item.key = "scorers-match-" + Num(day) + "-" + Num(number);
    item.title = "Torschützen: " + home + " – " + guest;
    // Finds a field of the view by its control's number. A control that does not exist gives an
    // empty text; one whose value is not a string makes std::get throw.
    const auto field = [&](const char* control) {
        for (const ViewField& f : v.fields)
            if (f.control == control) return Shown(std::get<std::string>(f.value));
        return std::string();
    };
    item.figures = {{"Spieltag", Num(day)}, {"Ergebnis", Ratio(field("39"), field("40"))}};
    item.hasTable = true;
    item.table.columns = {Col("Spielstand", Kind::Ratio, "Stand", true, {"Tore Heim", "Tore Gast"}),
                          Col("Torschütze " + home, Kind::Text, home),
                          Col("Torschütze " + guest, Kind::Text, guest), Col("Minute", Kind::Number, "Min.")};
    // The view also has rows without a score, and those are left out. Cells 1 and 2 are the score,
    // 3 and 4 the scorers of the two sides, 5 the minute.
    for (const auto& r : v.rows)
        if (!Shown(r[1]).empty() || !Shown(r[2]).empty())
            item.table.rows.push_back({Ratio(r[1], r[2]), Shown(r[3]), Shown(r[4]), Shown(r[5])});
    return item;
}

// The general statistics as a reader asks for them: one row per figure, a
// record game in one row with its teams, whole spectators.
ExportItem GeneralItem(const LeagueTable& table, const Args&) {
    // Two sources are combined: the texts as the dialog shows them, and the bare numbers, from
    // which the record games and the spectator figures are written anew.
    const GeneralStatisticsShown shown = ShowGeneralStatistics(table);
    const SeasonFigures f = ComputeSeasonFigures(table);
    ExportItem item;
    item.key = "general";
    item.title = "Allgemeine Statistik";
    // A figure without a value gets no row, so callers may pass on whatever they have, including
    // what Shown reduced to nothing.
    const auto add = [&](std::string label, std::string value) {
        if (!value.empty()) item.figures.push_back({std::move(label), std::move(value)});
    };
    const auto game = [](const RecordGame& g) { return g.home + " – " + g.guest + " "; };
    add("Ergebnisse",
        shown.resultsOutstanding ? "Ergebniseintragungen stehen noch aus" : "bisher vollständig eingetragen");
    add("Saison", shown.seasonFinished ? "abgeschlossen" : "Spieltage stehen noch aus");
    // A figure under its reader's name, the dialog's where that has none.
    const auto name = [](int control) {
        const GeneralLabel* label = GeneralLabelOf(control);
        return std::string(label->readerText ? label->readerText : label->text);
    };
    const auto figure = [&](int control) { add(name(control), Shown(shown.text(control))); };
    figure(11);
    figure(13);
    figure(14);
    // The record game is optional and is read only after this check.
    if (f.played > 0 && f.topScoring)
        add(name(15),
            game(*f.topScoring) + Num(f.topScoring->homeGoals) + ":" + Num(f.topScoring->guestGoals));
    if (f.spectatorGames > 0) {
        add(name(19), Num(f.spectators));
        // Adding half the divisor rounds to the nearest whole number: 1001 spectators in 3 games
        // give 1002 / 3 = 334, where plain division would give 333.
        add(name(20), Num((f.spectators + f.spectatorGames / 2) / f.spectatorGames));
        if (f.bestAttended)
            add(name(21), game(*f.bestAttended) + GermanNumber(Num(f.bestAttended->spectators)));
    }
    for (int control : {39, 40, 41, 42, 43, 44, 45}) figure(control);
    return item;
}

ExportItem QualificationItem(const LeagueTable& table, const Args&) {
    const QualificationShown shown = ShowQualification(table);
    ExportItem item;
    item.key = "qualification";
    item.title = "Qualifikation";
    // A champion only once the season is over.
    if (shown.championMode && !shown.leader.empty())
        item.figures.push_back({shown.seasonFinished ? shown.title : "Tabellenführer", shown.leader});
    // Joins the names of one side with commas and skips the slots that are blank or hold dashes; a
    // side without a single name leaves no figure behind.
    const auto group = [&](const std::string& heading, const std::array<std::string, 6>& names) {
        std::string list;
        for (const std::string& n : names)
            if (!Shown(n).empty()) list += (list.empty() ? "" : ", ") + n;
        if (!list.empty()) item.figures.push_back({heading, list});
    };
    group(shown.leftHeading, shown.left);
    group(shown.rightHeading, shown.right);
    item.figures.push_back({"Saison", shown.seasonFinished ? "abgeschlossen" : "Spieltage stehen noch aus"});
    return item;
}

ExportItem RemainingItem(const LeagueTable& table, const Args& a) {
    ViewArgs args;
    args.args = {a.at(0), a.at(1)};
    const View v = RemainingViewOf(table, args);
    ExportItem item;
    // The key is made of the team ids, not of the names as they were typed, so the same two teams
    // in the same order give the same key.
    item.key = "remaining-" + Num(TeamIdArg(table, a[0])) + "-" + Num(TeamIdArg(table, a[1]));
    item.title = "Restliche Begegnungen: " + a[0] + " und " + a[1];
    item.hasTable = true;
    item.table.columns = {Col("Mannschaft", Kind::Text),
                          Col("Punkte", Kind::Ratio, "", true, {"Pluspunkte", "Minuspunkte"}),
                          Col("Tore", Kind::Ratio, "", true, {"Tore", "Gegentore"})};
    // In CSV one row per team and game, the team's figures repeated, so a
    // spreadsheet can filter and count; a team with no games left keeps one row.
    ExportTable& csv = item.csvTable.emplace();
    // Copied before the two extra columns are added: the table for readers keeps three, the one
    // for CSV has five.
    csv.columns = item.table.columns;
    csv.columns.push_back(Col("Gegner", Kind::Text));
    csv.columns.push_back(Col("Spielort", Kind::Text));
    // The view lays out six fields for each team: name, plus points, minus points, goals scored,
    // goals conceded and the list of games. The second team starts at field 6.
    for (std::size_t half = 0; half < 2; ++half) {
        const auto text = [&](std::size_t k) { return std::get<std::string>(v.fields[half * 6 + k].value); };
        std::vector<std::string> row{text(0), Ratio(text(1), text(2)), Ratio(text(3), text(4))};
        item.table.rows.push_back(row);
        std::string games;
        const auto& list = std::get<std::vector<std::string>>(v.fields[half * 6 + 5].value);
        for (const std::string& g : list) {
            games += (games.empty() ? "" : ", ") + g;
            // "Name (H)" at home, "Name (A)" away.
            const bool home = g.size() >= 4 && g.compare(g.size() - 4, 4, " (H)") == 0;
            const bool away = g.size() >= 4 && g.compare(g.size() - 4, 4, " (A)") == 0;
            std::vector<std::string> game = row;
            // The last four characters are the venue mark: "Name (H)" becomes the opponent "Name"
            // and the venue "Heim". An entry without a mark stays whole and its venue is left
            // empty.
            game.push_back(home || away ? g.substr(0, g.size() - 4) : g);
            game.push_back(home ? "Heim" : away ? "Auswärts" : "");
            csv.rows.push_back(std::move(game));
        }
        if (list.empty()) {
            // Two empty cells for opponent and venue, so that the row is as wide as the others.
            // The table for readers took its copy of the row earlier and is not affected.
            row.resize(row.size() + 2);
            csv.rows.push_back(std::move(row));
        }
        item.figures.push_back({"Restliche Spiele " + text(0), games});
    }
    return item;
}

ExportItem StandingsItem(const LeagueTable& table, const Args&) {
    // The one table that asks for zones; the day passed along picks the point corrections named in
    // its footnotes.
    ExportItem item = Standings(table, table.teams, true, StandingsDay(table));
    item.key = "standings";
    item.title = "Tabelle";
    item.standings = true;
    return item;
}

// The standings come in from outside, so that ForEachDayPage can hand over the ones it has at hand
// for each day, while StandingsAfterItem works them out for a single day.
static void StandingsAfterInto(ExportItem& item, const LeagueTable& table, int day, const TeamList& teams) {
    StandingsInto(item, table, teams, false, day);
    item.key = "standings-after-" + Num(day);
    item.title = "Tabelle nach dem " + Num(day) + ". Spieltag";
    if (const std::string dates = DayDates(table, day); !dates.empty()) item.title += " (" + dates + ")";
}

ExportItem StandingsAfterItem(const LeagueTable& table, const Args& a) {
    const int day = DayArg(table, a);
    ExportItem item;
    StandingsAfterInto(item, table, day, StandingsAfter(table, day));
    return item;
}

// A venue table without the columns that say nothing there: the other
// venue's games (always 0) and the trend (never moves).
static void DropColumns(ExportTable& t, std::initializer_list<std::size_t> columns) {
    // Goes from the last index to the first, so the earlier ones stay right: with {4, 11},
    // removing 4 first would move column 11 to 10. The list must therefore be in ascending order.
    for (auto c = std::rbegin(columns); c != std::rend(columns); ++c) {
        t.columns.erase(t.columns.begin() + static_cast<std::ptrdiff_t>(*c));
        for (Row& row : t.rows)
            if (*c < row.size()) row.erase(row.begin() + static_cast<std::ptrdiff_t>(*c));
    }
}

ExportItem HomeTableItem(const LeagueTable& table, const Args&) {
    ExportItem item = Standings(table, VenueTable(table, Venue::Home), false);
    // Positions as laid out in StandingsColumns: 4 is the away games, 11 the trend. The away table
    // drops 3, the home games, in place of 4.
    DropColumns(item.table, {4, 11});
    item.key = "home-table";
    item.title = "Heimtabelle";
    return item;
}

ExportItem AwayTableItem(const LeagueTable& table, const Args&) {
    ExportItem item = Standings(table, VenueTable(table, Venue::Away), false);
    DropColumns(item.table, {3, 11});
    item.key = "away-table";
    item.title = "Auswärtstabelle";
    return item;
}

ExportItem CrossTableItem(const LeagueTable& table, const Args&) {
    const CrossTable cross = MakeCrossTable(table);
    ExportItem item;
    item.key = "cross-table";
    item.title = "Kreuztabelle";
    item.hasTable = true;
    // The row's number and name in two cells: together ("3. Mär 3") a
    // spreadsheet reads a date.
    item.table.columns.push_back(Col("Nr.", Kind::Number));
    item.table.columns.push_back(Col("Heimmannschaft", Kind::Text, "Heim"));
    // One column for each team, in the same order as the rows. Its short title is the row number
    // of that team, so "3." over a column points to row 3.
    for (std::size_t c = 0; c < cross.teams.size(); ++c)
        item.table.columns.push_back(Col(cross.teams[c], Kind::Ratio,
                                         Num(static_cast<long long>(c) + 1) + ".", true,
                                         {cross.teams[c] + " Tore Heim", cross.teams[c] + " Tore Gast"}));
    for (std::size_t r = 0; r < cross.teams.size(); ++r) {
        std::vector<std::string> row;
        row.reserve(cross.cells[r].size() + 2);
        row.push_back(Num(static_cast<long long>(r) + 1));
        row.push_back(cross.teams[r]);
        for (const std::string& cell : cross.cells[r]) {
            const auto colon = cell.find(':');
            // A view, so that the two halves of a result need no copies; the cell it looks into
            // lives in the cross table until the end of the function.
            const std::string_view c = cell;
            // Several meetings in one cell stay text; one result is a ratio.
            const bool single = colon != std::string::npos && cell.find(' ') == std::string::npos;
            // "2:1" goes through Ratio, which also turns a cell of dashes around the colon into an
            // empty one; "2:1 0:0" has a space and is passed on as it is.
            row.push_back(!single ? Shown(c) : Ratio(c.substr(0, colon), c.substr(colon + 1)));
        }
        item.table.rows.push_back(std::move(row));
    }
    return item;
}

// Of more curves than colours, the ones worth following in colour: the
// top three, the first and last place of each zone, and the last.
static std::vector<bool> ChosenCurves(const LeagueTable& table,
                                      const std::vector<std::pair<int, std::string>>& teams,
                                      const std::vector<int>& zones) {
    // An empty result means no choice had to be made, because the colours suffice for all the
    // curves.
    if (teams.size() <= kSeriesPaint.size()) return {};
    const int n = static_cast<int>(zones.size());
    // In a short table these may be places no team holds; that does no harm, as they are only
    // looked up.
    std::set<int> places{1, 2, 3, n};
    for (int p = 1; p <= n; ++p) {
        const int zone = zones[static_cast<std::size_t>(p - 1)];
        // A place is kept where the zone differs from the one before or after it. A zone on places
        // 16 to 18 adds 16 and 18 but not 17. The vector counts from 0, so place p stands at p -
        // 1.
        if (!zone) continue;
        if (p == 1 || zones[static_cast<std::size_t>(p - 2)] != zone) places.insert(p);
        if (p == n || zones[static_cast<std::size_t>(p)] != zone) places.insert(p);
    }
    std::vector<bool> chosen(teams.size(), false);
    // The result runs parallel to the teams, and so to the chart's series. What decides is the
    // team's place in the table's present standings, not one held on an earlier day.
    for (std::size_t k = 0; k < teams.size(); ++k) {
        const TeamEntry* team = TeamById(table.teams, teams[k].first);
        chosen[k] = team && places.count(team->place) > 0;
    }
    return chosen;
}

ExportItem PlaceCurveItem(const LeagueTable& table, const Args& a) {
    std::vector<std::pair<int, std::string>> teams;  // id, name
    // Without names every team of the table is drawn, otherwise the named ones in the order given.
    // The id is kept because the places of each day are looked up by it.
    if (a.empty()) {
        for (const TeamEntry& t : table.teams)
            if (t.id >= 1 && t.id <= kMaxTeams) teams.emplace_back(t.id, t.name);
    } else {
        for (const std::string& name : a) teams.emplace_back(TeamIdArg(table, name), name);
    }
    const auto places = PlacesByDay(table, LastPlayedDay(table));
    ExportItem item;
    item.key = "place-curve";
    item.title = "Tabellenverlauf";
    item.hasTable = true;
    item.table.columns.push_back(Col("Spieltag", Kind::Number));
    ExportChart& chart = item.chart;
    item.hasChart = true;
    chart.xTitle = "Spieltag";
    chart.yTitle = "Platz";
    // Place 1 belongs at the top.
    chart.yDown = true;
    // At least 1, so that the axis keeps a length before the first day is played.
    chart.xMax = std::max<double>(1, static_cast<double>(places.size()));
    chart.yMax = std::max<double>(1, static_cast<double>(table.teams.size()));
    for (const auto& [id, name] : teams) {
        item.table.columns.push_back(Col(name, Kind::Number));
        chart.seriesNames.push_back(name);
        // Team k has series k, name k and table column k + 1; column 0 is the match day.
        chart.series.emplace_back().reserve(places.size());
    }
    item.table.rows.reserve(places.size());
    for (std::size_t d = 0; d < places.size(); ++d) {
        Row& row = RowAt(item.table, d, teams.size() + 1);
        SetNum(row[0], static_cast<long long>(d) + 1);
        for (std::size_t k = 0; k < teams.size(); ++k) {
            const int place = places[d][static_cast<std::size_t>(teams[k].first)];
            // A withdrawn team holds no place to draw.
            row[k + 1].clear();
            // Skipped for the table and the chart alike: the cell, cleared just before, stays
            // empty and the series gets no point for that day.
            if (place == kWithdrawnPlace) continue;
            SetNum(row[k + 1], place);
            chart.series[k].emplace_back(static_cast<double>(d + 1), place);
        }
    }
    // Called for the legend and for the bands behind the curves. The rows of this table are match
    // days, not places, so the result is not stored as the table's zones.
    const std::vector<int> zones = Zones(table, table.teams.size(), item);
    if (a.empty()) chart.chosen = ChosenCurves(table, teams, zones);  // named teams are chosen already
    for (std::size_t p = 0; p < zones.size(); ++p)
        if (zones[p]) {
            // Neighbouring places of one zone grow into one band. p counts from 0 and the bands
            // from 1, so a band that ends at p reaches up to the place just before this one. A
            // zone on 16 to 18 starts as (16, 16) and becomes (16, 17), then (16, 18).
            if (!chart.bands.empty() && chart.bandZones.back() == zones[p] &&
                chart.bands.back().second == int(p))
                chart.bands.back().second = static_cast<int>(p) + 1;
            else {
                chart.bands.emplace_back(static_cast<int>(p) + 1, static_cast<int>(p) + 1);
                chart.bandZones.push_back(zones[p]);
            }
        }
    return item;
}

// A distribution over x: the chart and its points as a table.
static ExportItem Distribution(std::string key, std::string title, const std::string& xTitle,
                               const std::string& yTitle, const std::vector<long long>& values) {
    ExportItem item;
    item.key = std::move(key);
    item.title = std::move(title);
    item.hasTable = true;
    item.table.columns = {Col(xTitle, Kind::Number), Col(yTitle, Kind::Number)};
    item.hasChart = true;
    item.chart.xTitle = xTitle;
    item.chart.yTitle = yTitle;
    // Both axes reach at least 1, even without values or when all of them are 0.
    item.chart.xMax = std::max<double>(1, static_cast<double>(values.size()));
    item.chart.yMax = std::max<double>(
        1, static_cast<double>((values.empty() ? 1 : *std::max_element(values.begin(), values.end()))));
    item.chart.seriesNames = {yTitle};
    item.chart.series.emplace_back();
    // The value at index i belongs to x = i + 1, since minutes and match days start at 1.
    for (std::size_t i = 0; i < values.size(); ++i) {
        item.table.rows.push_back({Num(static_cast<long long>(i) + 1), Num(values[i])});
        item.chart.series[0].emplace_back(static_cast<double>(i + 1), static_cast<double>(values[i]));
    }
    return item;
}

ExportItem GoalChartItem(const LeagueTable& table, const Args&) {
    const GoalChart g = MakeGoalChart(table);
    return Distribution("goal-chart", "Torverteilung über 90 Minuten", "Minute", "Tore",
                        std::vector<long long>(g.counts.begin(), g.counts.end()));
}

ExportItem SpectatorChartItem(const LeagueTable& table, const Args&) {
    const SpectatorChart s = MakeSpectatorChart(table);
    // The curve ends at the last day with spectators: later days are not
    // played yet. The axis still spans the season.
    const auto season = static_cast<std::size_t>(std::clamp(s.days, 1, kMaxDays));
    // Stops at day 1 at the latest, so the curve has at least one value. If the last spectators
    // came on day 12 of 34, the curve ends at 12.
    auto days = season;
    while (days > 1 && s.sums[days - 1] <= 0) --days;
    ExportItem item = Distribution(
        "spectator-chart", "Zuschauer je Spieltag", "Spieltag", "Zuschauer",
        std::vector<long long>(s.sums.begin(), s.sums.begin() + static_cast<std::ptrdiff_t>(days)));
    // Distribution set the axis to the number of values passed, here only the days up to the last
    // one with spectators.
    item.chart.xMax = static_cast<double>(season);
    return item;
}

static bool DayPlanned(const LeagueTable& table, int day) {
    // The range is checked before the index is used, so a current day of 0 simply counts as not
    // planned.
    return day >= 1 && day <= kMaxDays && !table.days[static_cast<std::size_t>(day - 1)].empty();
}

// "all": the entries marked for it, a day entry with the current day when
// that is planned.
static std::vector<ExportRequest> AllRequests(const LeagueTable& table) {
    std::vector<ExportRequest> all;
    for (const ViewEntry& e : ViewEntries()) {
        if (!e.inAll) continue;
        // Any entry that does not take a day is asked for without arguments. One that needs others
        // must not be marked for "all", or ExportItemsOf would reject the request and the whole
        // export with it.
        if (e.takes != ViewArgKind::Day)
            all.push_back({e.name, {}});
        else if (DayPlanned(table, table.header.currentDay))
            all.push_back({e.name, {Num(table.header.currentDay)}});
    }
    return all;
}

// The text for error messages. Views that cannot be exported are left out, and "all" is added by
// hand because it is a request, not an entry of the registry.
std::string ExportKindList() {
    std::string list;
    for (const ViewEntry& e : ViewEntries())
        if (e.item) list += (list.empty() ? "" : ", ") + e.name + ArgsUsage(e.takes, ViewCaller::Export);
    return list + ", all";
}

std::vector<ExportRequest> ParseExportList(const std::string& what) {
    std::vector<ExportRequest> requests;
    std::size_t start = 0;
    // When no comma is left, the end of the text takes its place; start then moves one past the
    // size and ends the loop. Empty entries, as in "a,,b", are skipped.
    while (start <= what.size()) {
        const std::size_t comma = std::min(what.find(',', start), what.size());
        const std::string entry = Trim(what.substr(start, comma - start));
        start = comma + 1;
        if (entry.empty()) continue;
        ExportRequest r;
        std::size_t from = 0;
        // The first part becomes the kind and each further one an argument: "remaining:A:B" gives
        // the kind "remaining" with A and B. The check for position 0 matters for ":5", where the
        // kind stays empty and the 5 must not slip into its place.
        for (;;) {
            const std::size_t colon = entry.find(':', from);
            (r.kind.empty() && from == 0 ? r.kind : r.args.emplace_back()) =
                entry.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
            if (colon == std::string::npos) break;
            from = colon + 1;
        }
        // "all" has no entry in the registry and is passed on for ExportItemsOf to unfold. With an
        // argument, as in "all:5", it is looked up like any other name.
        if (r.kind == "all" && r.args.empty()) {
            requests.push_back(std::move(r));
            continue;
        }
        const ViewEntry* e = FindView(r.kind);
        if (!e || !e->item)
            throw ExportUsageError("Unbekannte Ausgabe " + Quoted(entry) +
                                   " für --what (möglich: " + ExportKindList() + ").");
        if (!ArgsFit(e->takes, r.args, ViewCaller::Export)) {
            if (e->takes == ViewArgKind::None)
                throw ExportUsageError(Quoted(r.kind) + " hat keinen Spieltag.");
            if (e->takes == ViewArgKind::Day)
                throw ExportUsageError("Zu " + Quoted(r.kind) + " fehlt der Spieltag, z. B. " + r.kind +
                                       ":5.");
            throw ExportUsageError("Zu " + Quoted(r.kind) + " gehört " + r.kind +
                                   ArgsUsage(e->takes, ViewCaller::Export) + ".");
        }
        r.kind = e->name;  // an older name asks for the same output
        requests.push_back(std::move(r));
    }
    // Reached when the text held nothing but blanks and commas.
    if (requests.empty()) throw ExportUsageError("--what nennt keine Ausgabe.");
    return requests;
}

std::vector<ExportItem> ExportItemsOf(const LeagueTable& table, const std::vector<ExportRequest>& requests) {
    std::vector<ExportItem> items;
    for (const ExportRequest& r : requests) {
        if (r.kind == "all") {
            // "all" is unfolded in its place in the list, so the items keep the order of the
            // requests.
            for (ExportItem& item : ExportItemsOf(table, AllRequests(table)))
                items.push_back(std::move(item));
            continue;
        }
        const ViewEntry* e = FindView(r.kind);
        // Checked here as well, because requests also come from code and not only through
        // ParseExportList.
        if (!e || !e->item || !ArgsFit(e->takes, r.args, ViewCaller::Export))
            throw ExportUsageError("Unbekannte Ausgabe " + Quoted(r.kind) + " (möglich: " + ExportKindList() +
                                   ").");
        items.push_back(e->item(table, r.args));
    }
    return items;
}

std::vector<ExportItem> ExportItems(const LeagueTable& table, const std::string& what) {
    // The whole list is parsed before the first item is made, so one wrong entry stops the export
    // before any work is done.
    return ExportItemsOf(table, ParseExportList(what));
}

void ForEachDayPage(const LeagueTable& table, const std::vector<int>& days,
                    const std::function<void(int, const std::vector<ExportItem>&)>& page) {
    // Called only for its check of the day; the result is not used. Checking all the days first
    // keeps a bad one from turning up after some pages are already out.
    for (int day : days) PlannedDayArg(table, Num(day));
    // One set of three items serves all the days: results, scorers, standings. Each day overwrites
    // the last, so a page that wants to keep or change something has to copy it.
    std::vector<ExportItem> items(3);
    auto next = days.begin();
    ForEachDayStandings(table, days.empty() ? 0 : days.back(), [&](int day, const TeamList& standings) {
        // The days must be in the order in which the standings are reported, each one once. For
        // {3, 5} the standings of the other days pass by unused; a day out of order would never be
        // met and would hold back all those after it.
        if (next == days.end() || *next != day) return;
        ++next;
        MatchDayInto(items[0], table, day);
        DayScorersInto(items[1], table, day);
        StandingsAfterInto(items[2], table, day, standings);
        page(day, items);
    });
}

void WithoutTips(std::vector<ExportItem>& items) {
    for (ExportItem& item : items) {
        // Items without a tip column stay as they are. An item treated here must not be filled
        // again by MatchDayInto, whose size checks count on the tip column being there.
        const auto& columns = item.table.columns;
        const auto tip = std::find_if(columns.begin(), columns.end(),
                                      [](const ExportColumn& c) { return c.title == kTipColumn; });
        if (tip != columns.end()) DropColumns(item.table, {static_cast<std::size_t>(tip - columns.begin())});
    }
}

ExportItem ComingDayItem(const LeagueTable& table, int day) {
    ExportItem item;
    item.key = "matchday-" + Num(day);
    item.title = Num(day) + ". Spieltag";
    item.hasTable = true;
    item.table.columns = {Col("Nr.", Kind::Number), Col("Heimmannschaft", Kind::Text, "Heim"),
                          Col("Gastmannschaft", Kind::Text, "Gast")};
    const bool kickoffs = DayHasKickoff(table, day);
    if (kickoffs) item.table.columns.push_back(Col("Anstoß", Kind::Text));
    // Indexed by team id; ids outside the range are passed over below so that the array is not
    // left.
    std::array<bool, kMaxTeams + 1> plays{};
    std::size_t n = 0;
    for (const MatchEntry& m : table.day(day)) {
        Row& row = RowAt(item.table, n++, item.table.columns.size());
        SetNum(row[0], static_cast<long long>(n));
        row[1] = TeamName(table.teams, m.homeTeam);
        row[2] = TeamName(table.teams, m.guestTeam);
        if (kickoffs) row[3] = KickoffText(m.kickoff);
        for (int id : {m.homeTeam, m.guestTeam})
            if (id >= 1 && id <= kMaxTeams) plays[static_cast<std::size_t>(id)] = true;
    }
    // Teams of the table that are in no pairing of the day. Here they go into the table's note,
    // while MatchDayInto lists them among the figures.
    std::string resting;
    for (const TeamEntry& t : table.teams)
        if (t.id >= 1 && t.id <= kMaxTeams && !plays[static_cast<std::size_t>(t.id)])
            resting += (resting.empty() ? "" : ", ") + t.name;
    if (!resting.empty()) item.table.note = "Spielfrei: " + resting;
    return item;
}

std::vector<ExportItem> TeamPageItems(const LeagueTable& table, int team,
                                      const std::vector<std::vector<int>>& places) {
    std::vector<ExportItem> items(1);
    // A reference into the vector: it is valid only until another item is added for the scorers,
    // so the table of games has to be finished by then.
    ExportItem& games = items[0];
    games.key = "spiele";
    games.title = "Spiele";
    games.hasTable = true;
    games.table.columns = {Col("Spieltag", Kind::Number, "Tag"),
                           Col("Anstoß", Kind::Text, "", false),
                           Col("Heimmannschaft", Kind::Text, "Heim"),
                           Col("Gastmannschaft", Kind::Text, "Gast"),
                           Col("Ergebnis", Kind::Ratio, "Erg.", true, {"Tore Heim", "Tore Gast"}),
                           Col("Platz", Kind::Number, "Pl."),
                           Col(kCountedColumn, Kind::Text)};
    std::size_t n = 0;
    for (int d = 1; d <= kMaxDays; ++d) {
        for (const MatchEntry& m : table.day(d)) {
            if (m.homeTeam != team && m.guestTeam != team) continue;
            Row& row = RowAt(games.table, n++, 7);
            SetNum(row[0], d);
            row[1] = m.kickoff.set() ? KickoffText(m.kickoff) : "";
            row[2] = TeamName(table.teams, m.homeTeam);
            row[3] = TeamName(table.teams, m.guestTeam);
            SetShownRatio(row[4], m.homeGoals, m.guestGoals);
            // The place after the day, once the day is played.
            const auto at = static_cast<std::size_t>(d - 1);
            // 0 stands for "no place known" and leaves the cell empty. That is the case for a day
            // without results, and where the list of places does not reach this day or team.
            const int place = table.header.resultsFlag[at] && at < places.size() &&
                                      static_cast<std::size_t>(team) < places[at].size()
                                  ? places[at][static_cast<std::size_t>(team)]
                                  : 0;
            row[5].clear();
            if (place > 0) SetNum(row[5], place);
            row[6] = CountedResultNote(table, d, m);
        }
    }
    games.table.rows.resize(n);
    // No kick-off column for a team without any, and no column of counted
    // results where each counts as played, as on the day pages.
    const auto any = [&](std::size_t column) {
        return std::any_of(games.table.rows.begin(), games.table.rows.end(),
                           [&](const Row& row) { return !row[column].empty(); });
    };
    // The higher index goes first; after dropping column 1, the counted results would stand at 5.
    // A team without games loses both columns.
    if (!any(6)) DropColumns(games.table, {6});
    if (!any(1)) DropColumns(games.table, {1});

    // The team's scorers, most goals first.
    std::vector<const PlayerEntry*> scorers;
    if (team >= 1 && team <= kMaxTeams)
        for (const PlayerEntry& p : table.squad(team))
            if (p.seasonGoals > 0 && !p.name.empty()) scorers.push_back(&p);
    // A team without scorers gets a page with its games alone.
    if (scorers.empty()) return items;
    // The sort is stable, so players with equal goals stay in the order of the squad and the same
    // season gives the same page.
    std::stable_sort(scorers.begin(), scorers.end(), [](const PlayerEntry* a, const PlayerEntry* b) {
        return a->seasonGoals > b->seasonGoals;
    });
    const std::string& name = TeamName(table.teams, team);
    std::vector<ScorerRow> rows;
    // The rows only point to the names in the table; these must stay in place until ScorersInto
    // has copied them.
    for (const PlayerEntry* p : scorers) rows.push_back({&p->name, p->seasonGoals, &name});
    ExportItem& goals = items.emplace_back();
    ScorersInto(goals, rows, 0);
    goals.key = "torschuetzen";
    goals.title = "Torschützen";
    return items;
}

std::vector<ExportItem> DefaultExportItems(const LeagueTable& table) {
    std::vector<ExportRequest> requests{{"standings", {}}};
    // The current day is left out when it has no pairings, since a request for an unplanned day
    // could not be met.
    if (DayPlanned(table, table.header.currentDay))
        requests.push_back({"matchday", {Num(table.header.currentDay)}});
    requests.push_back({"scorers", {}});
    return ExportItemsOf(table, requests);
}

}  // namespace rzk
