// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture generator of `apply`.

#include <string>

#include "cli/OpJson.h"
#include "cli/Ops.h"
#include "core/season/GenerateSchedule.h"

namespace rzk::cli {

using nlohmann::json;

// {"op": "generate_schedule", "order": ["A", ...] | null, "seed": 17 | null,
// "mirror": true}: a missing key is null, a missing "mirror" true. The
// question about already planned days counts as answered "Ja".
Outcome GenerateScheduleOp(Document& doc, const nlohmann::json& op, const Date& today) {
    GenerateScheduleInput input;
    if (const auto order = op.find("order"); order != op.end() && !order->is_null()) {
        if (!order->is_array())
            throw OpUsageError("generate_schedule: „order“ muss eine Liste oder null sein.");
        for (std::size_t i = 0; i < order->size(); ++i)
            input.order.push_back(Text((*order)[i], "generate_schedule: order[" + std::to_string(i) + "]"));
        if (input.order.empty()) throw OpUsageError("generate_schedule: „order“ darf nicht leer sein.");
    }
    if (const auto seed = op.find("seed"); seed != op.end() && !seed->is_null()) {
        if (!seed->is_number_unsigned())
            throw OpUsageError("generate_schedule: „seed“ muss eine ganze Zahl ab 0 oder null sein.");
        input.seed = seed->get<std::uint64_t>();
    }
    if (const auto mirror = op.find("mirror"); mirror != op.end() && !mirror->is_null()) {
        if (!mirror->is_boolean())
            throw OpUsageError("generate_schedule: „mirror“ muss true oder false sein.");
        input.mirror = mirror->get<bool>();
    }
    return GenerateSchedule(
        doc, input, [](const Notice&) { return true; }, today);
}

}  // namespace rzk::cli
