#pragma once
// Reading an operation's JSON values the way its dialog's controls hold them.
// A missing key or a value of the wrong type throws OpUsageError.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "cli/Ops.h"
#include "core/teams/PairingRef.h"

namespace rzk::cli {

// op[key], or OpUsageError naming the operation, the key and what it is.
const nlohmann::json& Member(const nlohmann::json& op, const char* opName, const char* key,
                             const char* what);

// A whole number of the int range; anything else (a fraction, a text, a
// number beyond the range, which would otherwise wrap) is OpUsageError.
int IntegerValue(const nlohmann::json& value, const std::string& place);

// An integer as an edit field would hold its text; the operation decides
// whether it fits. Beyond the int range it is OpUsageError.
std::string IntegerText(const nlohmann::json& value, const std::string& place);

std::string Text(const nlohmann::json& value, const std::string& place);

// The pairing named by "day", "home", "guest" and the optional 1-based
// "pairing" (its place in the day's list). A pairing that is not there is a
// refusal (caption "Fehler"): `refused` is set and the result is empty.
std::optional<PairingRef> PairingArgument(const Document& doc, const nlohmann::json& op,
                                          const char* opName, Outcome& refused);

}  // namespace rzk::cli
