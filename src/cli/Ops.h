// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operations of `rasenchronist apply`: each takes the values its dialog
// would take, as JSON, and runs the same season operation as the dialog's
// confirmation. Malformed JSON for an operation (missing key, wrong type)
// throws OpUsageError; a refusal by the season operation is the Outcome.

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"

namespace rzk::cli {

struct OpUsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using OpHandler = std::function<Outcome(Document& doc, const nlohmann::json& op, const Date& today)>;

// Every operation by its "op" name.
const std::map<std::string, OpHandler>& Operations();

// Handlers, one per dialog confirmation.
Outcome NewTableOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome PlanDayOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome KickoffOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome EnterResultsOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome ManipulateOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome SettingsOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome FontOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome SubstitutionsOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome CautionsOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome GoalsOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome SpectatorsOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome SquadOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome LineUpOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome SubstitutesOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome NewSeasonOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome MatchReportOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome GenerateScheduleOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome RenameTeamsOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome CorrectPointsOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome RemoveCorrectionOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome AwardResultOp(Document& doc, const nlohmann::json& op, const Date& today);
Outcome WithdrawTeamOp(Document& doc, const nlohmann::json& op, const Date& today);

}  // namespace rzk::cli
