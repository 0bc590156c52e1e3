// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Ops.h"

namespace rzk::cli {

// Maps an operation's "op" name to the handler that runs it, so a caller looks the name up and
// invokes the result with the document, the JSON and today's date. The map is a function-local
// static: built on the first call and handed out as a const reference, so callers share one table
// without copying it.
const std::map<std::string, OpHandler>& Operations() {
    static const std::map<std::string, OpHandler> ops{
        {"new_table", NewTableOp},
        {"plan_day", PlanDayOp},
        {"kickoff", KickoffOp},
        {"enter_results", EnterResultsOp},
        {"manipulate", ManipulateOp},
        {"settings", SettingsOp},
        {"font", FontOp},
        {"substitutions", SubstitutionsOp},
        {"cautions", CautionsOp},
        {"goals", GoalsOp},
        {"spectators", SpectatorsOp},
        {"squad", SquadOp},
        {"lineup", LineUpOp},
        {"substitutes", SubstitutesOp},
        {"match_report", MatchReportOp},
        {"generate_schedule", GenerateScheduleOp},
        {"new_season", NewSeasonOp},
        {"rename_teams", RenameTeamsOp},
        {"correct_points", CorrectPointsOp},
        {"remove_correction", RemoveCorrectionOp},
        {"award_result", AwardResultOp},
        {"withdraw_team", WithdrawTeamOp},
    };
    return ops;
}

}  // namespace rzk::cli
