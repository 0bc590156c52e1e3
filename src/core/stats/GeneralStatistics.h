// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The general statistics of a season: every figure computed afresh from all
// planned pairings (days 1..78, list order within a day), and the texts the
// dialog shows for them, dashes and padding included.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/Records.h"

namespace rzk {

// R(num / den): rounded to two decimals, halves away from zero, right-aligned
// in `width` characters (a longer number is shown whole). Exact in integers,
// so 2.945 reads 2.95 and -2.945 reads -2.95. Requires den != 0.
std::string RoundedRatio(std::int64_t num, std::int64_t den, int width);

// Some planned pairing has neither goal count entered.
bool ResultsOutstanding(const LeagueTable& table);
// Some match day of the season has no pairing (never with fewer than two teams).
bool DaysUnplanned(const LeagueTable& table);

// One pairing picked out by a record: its teams and its figure(s).
struct RecordGame {
    std::string home;  // TeamNameById; "" for an id no team carries
    std::string guest;
    int homeGoals = 0;
    int guestGoals = 0;
    std::int32_t spectators = 0;
};

struct SeasonFigures {
    int planned = 0;         // planned pairings
    int played = 0;          // both goal counts entered
    std::int64_t goals = 0;  // over the played pairings
    std::optional<RecordGame> topScoring;
    int spectatorGames = 0;  // spectators entered
    std::int64_t spectators = 0;
    std::optional<RecordGame> bestAttended;
    int tippedPlayed = 0;  // tipped and played
    int hits = 0;          // tip equals the result
    int yellow = 0, red = 0, yellowRed = 0;
    std::int64_t seasonGames = 0;  // SeasonGames
};

SeasonFigures ComputeSeasonFigures(const LeagueTable& table);

// What the statistics dialog shows, by control number.
struct GeneralStatisticsShown {
    struct Field {
        int control;
        std::string text;
    };
    std::vector<Field> fields;        // 11..23, then 39..45
    bool resultsOutstanding = false;  // 31
    bool resultsComplete = false;     // 32
    bool daysOutstanding = false;     // 33
    bool seasonFinished = false;      // 34

    const std::string& text(int control) const;  // "" for a control not listed
};

GeneralStatisticsShown ShowGeneralStatistics(const LeagueTable& table);

// The labels of the statistics, once for the dialog (which puts a colon
// after a figure's label), `view`'s text and the exports.
struct GeneralLabel {
    int control;
    const char* group;  // the dialog's box
    const char* text;   // a figure's label or an indicator's text
    // An export's name for the figure where a reader's page words it its
    // own way; nullptr: the text.
    const char* readerText = nullptr;
};
// The indicators, then each box's figures in the dialog's order. A record
// game is labelled by its first control (15, 21); 16..18, 22 and 23 are the
// rest of it.
const std::vector<GeneralLabel>& GeneralLabels();
// The label of a control; nullptr for one without.
const GeneralLabel* GeneralLabelOf(int control);

}  // namespace rzk
