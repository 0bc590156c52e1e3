// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which menu commands are available. The menu has no model of the season's
// progress of its own: this set is it. The 29 recorded commands travel with
// the table file in the header's menu state bytes.

#include <array>
#include <initializer_list>
#include <map>
#include <span>
#include <string>

#include "core/data/Records.h"

namespace rzk {

namespace cmd {
inline constexpr int NewTable = 111, LoadTable = 112, SaveTable = 113, SaveTableAs = 114, Print = 115,
                     Settings = 116, Exit = 117, NewSeason = 118, Import = 119;
// KickoffTimes needs a planned day, as the match report does; RenameTeams
// follows the open season alone. Neither is in the stored menu state.
inline constexpr int PlanDay = 121, ShowDay = 122, EnterResults = 123, KickoffTimes = 125;
inline constexpr int Manipulate = 131, Font = 132, RenameTeams = 138, PointCorrections = 139;
inline constexpr int Lineup = 141, Substitution = 142, Squad = 143, MatchReport = 144;
inline constexpr int Cautions = 151;
inline constexpr int EnterScorers = 161, ScorersSeason = 1621, ScorersDay = 1622, ScorersMatch = 1623,
                     GoalChart = 163, EnterAttendance = 164, SpectatorChart = 165, RemainingFixtures = 166,
                     GeneralStats = 167, Qualification = 168;
inline constexpr int About = 171, HelpIndex = 181, HelpOnHelp = 182, HelpInfo = 183;
inline constexpr int GenerateSchedule = 124, StandingsAfterDay = 133, HomeAwayTable = 134, CrossTable = 135,
                     PlaceCurve = 136, SeasonCheck = 137;
// Help topics of dialogs that no menu command opens directly; topic 144 is the
// substitutes dialog's, not the match report command's.
inline constexpr int TeamEntryHelp = 101, PairingHelp = 102, SubstitutesHelp = 144, MatchReportHelp = 145,
                     ScorerListsHelp = 162;
}  // namespace cmd

// Commands that are not part of the stored menu state (the table file's menu
// bytes keep their meaning): available exactly while a season is open.
inline constexpr std::array<int, 9> kSeasonOpenCommands{118, 124, 133, 134, 135, 136, 137, 138, 139};
bool IsSeasonOpenCommand(int command);

// The match report is not stored either: available while an open season has
// a planned day.
bool NeedsPlannedDay(int command);

// Commands whose state is stored in header bytes 320 + k, k = index here.
// 1151..1154 have no menu item; their bytes are always 1.
inline constexpr std::array<int, 29> kRecordedCommands{
    111, 112, 113, 114, 1151, 1152, 1153, 1154, 116, 117, 121, 122, 123, 131, 132,
    141, 142, 143, 151, 161,  1621, 1622, 1623, 163, 164, 165, 166, 167, 168};

// Follow-up commands enabled by confirmed dialogs.
namespace followup {
inline constexpr std::array<int, 9> NewTable{113, 114, 116, 121, 131, 132, 143, 166, 167};
inline constexpr std::array<int, 4> DayPlanned{122, 123, 141, 164};
inline constexpr std::array<int, 2> ResultsEntered{161, 168};
inline constexpr std::array<int, 1> Manipulated{168};
inline constexpr std::array<int, 1> SquadSaved{141};
inline constexpr std::array<int, 1> LineupConfirmed{151};
inline constexpr std::array<int, 1> SubstitutesConfirmed{142};
inline constexpr std::array<int, 4> ScorersConfirmed{1621, 1622, 1623, 163};
inline constexpr std::array<int, 1> SpectatorsConfirmed{165};
}  // namespace followup

class MenuState {
public:
    MenuState();  // the states and texts of the menu at program start

    bool isEnabled(int command) const;
    void enable(int command);
    void enable(std::span<const int> commands);
    std::string text(int command) const;  // current menu text, "" for an unknown command

    // Every command the menu has, in menu order (popups and separators are the GUI's).
    static std::span<const int> menuCommands();

    friend bool operator==(const MenuState&, const MenuState&) = default;

private:
    friend void StoreMenuState(const MenuState&, TableHeader&);
    friend void RestoreMenuState(MenuState&, const TableHeader&);
    friend void ResetMenu(MenuState&);
    std::map<int, bool> enabled_;
    std::map<int, std::string> text_;
};

void StoreMenuState(const MenuState& menu, TableHeader& header);    // bytes 320..369
void RestoreMenuState(MenuState& menu, const TableHeader& header);  // after a load
void ResetMenu(MenuState& menu);  // the no-season state, with the recorded texts

}  // namespace rzk
