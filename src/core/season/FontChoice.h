// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing the face and size of the standings font.

#include <string>
#include <string_view>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"

namespace rzk {

inline constexpr const char* kFontChange = "Schriftart";  // the undo menu names the change
inline constexpr const char* kFaceMissingText = "Diese Schriftart ist nicht verfügbar!";
inline constexpr const char* kBadFontSizeText = "Bitte geben Sie eine korrekte Schriftgröße ein!";
inline constexpr int kMinFontSize = 6;  // the sizes the dialog offers
inline constexpr int kMaxFontSize = 100;

struct FontInput {
    std::string face;                // the face text as typed (only its first 31 characters count)
    std::string size;                // the size shown, "" when none
    std::vector<std::string> faces;  // the listed faces, in list order (sorted, case ignored)
};

struct FontChoiceResult {
    Outcome outcome;
    int matchedFace = -1;  // index into input.faces of the face the fonts are made from
};

// Index of the first listed face that begins with `text`, letter case
// ignored; -1 if none.
int FindFaceByPrefix(const std::vector<std::string>& faces, std::string_view text);

// Sorts face names as the dialog lists them: case ignored, equal names keep
// their order.
void SortFaces(std::vector<std::string>& faces);

// Checks (caption "Fehler", exclamation): a listed face begins with the typed
// text (cut to 31 characters; an empty text or one the table file cannot
// store counts as not available), "Diese Schriftart ist nicht verfügbar!";
// the size a number 6..100, "Bitte geben Sie eine korrekte Schriftgröße
// ein!". On success the header's font face becomes the (cut) typed text
// exactly, the font size the size; the change is confirmed (no follow-ups).
FontChoiceResult ChangeFont(Document& doc, const FontInput& input, const Date& today);

}  // namespace rzk
