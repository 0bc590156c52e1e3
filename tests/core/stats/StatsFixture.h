// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seasons for the statistics: a new table as the program creates it, with a
// full double round robin planned and the results of its first days entered
// through the result entry, so the standings are the real ones.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/season/EnterResults.h"
#include "core/season/NewTable.h"
#include "core/season/OpsFixture.h"

namespace rzk::test {

// Teams "T1".."Tn" with the defaults of a new table, nothing planned.
inline Document NewTableOf(int teams) {
    std::vector<std::string> names;
    for (int i = 1; i <= teams; ++i) names.push_back(std::string("T").append(std::to_string(i)));
    Document doc;
    EXPECT_TRUE(CreateTable(doc, {"Liga", names}, Date{1, 8, 2026}).ok());
    doc.modified = false;
    return doc;
}

// Pairings (home id, guest id) of day d of a double round robin of n teams
// (n even): the circle method, the second half with home and guest swapped.
inline std::vector<std::pair<int, int>> RoundRobinDay(int n, int d) {
    const int rounds = n - 1;
    const int r = (d - 1) % rounds;
    std::vector<std::pair<int, int>> day{{n, r + 1}};
    for (int i = 1; i < n / 2; ++i) day.emplace_back((r + i) % rounds + 1, (r - i + rounds) % rounds + 1);
    if (d > rounds)
        for (auto& [home, guest] : day) std::swap(home, guest);
    return day;
}

// Every day planned; days 1..playedDays get results by `result(day, k)`.
template <class Result>
void PlayRoundRobin(Document& doc, int playedDays, Result result) {
    const int n = static_cast<int>(doc.season->teams.size());
    for (int d = 1; d <= 2 * (n - 1); ++d) {
        PutPairings(doc, d, RoundRobinDay(n, d));
        if (d > playedDays) continue;
        EnterResultsInput input{d, {}};
        for (std::size_t k = 0; k < doc.season->day(d).size(); ++k) {
            const auto [home, guest] = result(d, static_cast<int>(k));
            input.results.push_back({std::to_string(home), std::to_string(guest)});
        }
        EXPECT_TRUE(EnterResults(doc, input, Date{1, 9, 2026}).ok());
    }
    doc.modified = false;
}

}  // namespace rzk::test
