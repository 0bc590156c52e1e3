// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The extension chunks of today's match report.

#include "core/data/ExtensionBlock.h"

namespace rzk {

// Substitutions per team 2..5, bench 5..12.
bool ValidReportSettings(int substitutions, int benchSize);
inline constexpr const char* kReportSizesText =
    "Bitte geben Sie 2 bis 5 Auswechslungen je Mannschaft und 5 bis 12 Auswechselspieler auf der Bank an!";

// Whether the pairing holds anything its counted record cannot.
bool MatchNeedsBlock(const MatchEntry& match);

ChunkKind ReportSettingsChunk();
ChunkKind MatchesChunk();

}  // namespace rzk
