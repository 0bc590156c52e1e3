// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Datei → Importieren...": a fixture list of another source (football.json,
// CSV) chosen by the file dialog and made into a season. Names the table file
// cannot store are written with plain letters only when the user agrees.

#include <optional>

#include "core/imports/ImportSeason.h"
#include "gui/widgets/Services.h"

namespace rzk {

inline constexpr const char* kImportTitle = "Spielplan importieren";
inline constexpr const char* kTransliterateQuestion =
    " Sollen sie in die nächsten Buchstaben umgeschrieben werden (etwa „Beşiktaş“ → „Besiktas“)?";

// The season of the chosen file, with its notes already shown; nullopt when
// the user cancelled, declined or the file was refused (its message shown).
// Nothing of the open season is touched.
std::optional<ImportedSeason> ChooseImport(Services& services, QWidget* parent);

}  // namespace rzk
