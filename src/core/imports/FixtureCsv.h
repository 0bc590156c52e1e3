// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixture list as a spreadsheet or a league writes it: one match a row,
// fields separated by ';' or ',' (whichever the header line uses more), in
// UTF-8 or Windows-1252, a header naming the columns in German or English.

#include <string_view>

#include "core/imports/Fixtures.h"

namespace rzk {

// Needed columns: Spieltag/Round, Heim/Home, Gast/Away; optional Datum/Date,
// Anstoß/Time, Tore Heim/HomeGoals, Tore Gast/AwayGoals, in any order and
// case; other columns are ignored. A round that is a number 1..78 in every
// row is that match day; otherwise rounds count in order of first appearance.
// Throws ImportError for the first bad row ("Zeile 3: ..."; the header is line 1).
FixtureList FixtureCsvFixtures(std::string_view bytes);

}  // namespace rzk
