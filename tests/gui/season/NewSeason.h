// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seasons for dialog tests: a new table as the program creates it, with the
// modified flag cleared so a test sees exactly what its dialog changes.
// Pairings are put on a day with PutPairings (OpsFixture.h).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/data/Document.h"
#include "core/season/NewTable.h"
#include "core/season/OpsFixture.h"

namespace rzk::test {

inline Document NewSeason(std::vector<std::string> names) {
    Document doc;
    EXPECT_TRUE(CreateTable(doc, {"Liga", std::move(names)}, Date{1, 8, 2026}).ok());
    doc.modified = false;
    return doc;
}

// Teams "T01".."Tnn".
inline Document NewSeason(int teams) {
    std::vector<std::string> names;
    for (int i = 1; i <= teams; ++i)
        names.push_back(std::string(i < 10 ? "T0" : "T").append(std::to_string(i)));
    return NewSeason(std::move(names));
}

}  // namespace rzk::test
