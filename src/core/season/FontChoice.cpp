// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/FontChoice.h"

#include <algorithm>

#include "core/data/Cp1252.h"
#include "core/data/Texts.h"
#include "core/data/NumberText.h"

namespace rzk {

namespace {

// Stores a typed font face and size in the season header once both have passed their checks.
// ChangeFont cuts the typed text, matches it as a prefix against the listed faces, then reads the
// size, so a refusal at either step leaves the header as it was. Searching and sorting compare
// names through the same case folding, so they agree on which letters are equal.
Outcome Refuse(const char* text) { return Outcome::Refused(kErrorCaption, text); }

// Lower case for ASCII and the Latin-1 capitals (À..Þ, not ×), enough for
// face names; other characters compare as they are.
std::string Folded(std::string_view text) {
    std::string folded(text);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        unsigned char ch = static_cast<unsigned char>(folded[i]);
        if (ch >= 'A' && ch <= 'Z') {
            folded[i] = static_cast<char>(ch - 'A' + 'a');
        } else if (ch == 0xC3 && i + 1 < folded.size()) {
            unsigned char next = static_cast<unsigned char>(folded[i + 1]);
            // In UTF-8 these capitals are 0xC3 plus a second byte that lies 0x20 below its small
            // letter: Ä (C3 84) becomes ä (C3 A4).
            if (next >= 0x80 && next <= 0x9E && next != 0x97) folded[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return folded;
}

// The first `maxChars` characters of a UTF-8 text.
std::string FirstChars(std::string_view text, int maxChars) {
    int chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes are not counted, so the cut falls just before a lead byte and never
        // splits a character. With maxChars 31, the 32nd lead byte finds chars at 31 and ends the
        // text there.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == maxChars)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

}  // namespace

int FindFaceByPrefix(const std::vector<std::string>& faces, std::string_view text) {
    const std::string prefix = Folded(text);
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (Folded(faces[i]).starts_with(prefix)) return static_cast<int>(i);
    return -1;
}

void SortFaces(std::vector<std::string>& faces) {
    std::stable_sort(faces.begin(), faces.end(),
                     [](const std::string& a, const std::string& b) { return Folded(a) < Folded(b); });
}

FontChoiceResult ChangeFont(Document& doc, const FontInput& input, const Date& today) {
    if (!doc.isOpen()) return {Refuse(kNoSeasonText)};
    // An empty text would match any face and leave a face name no font has.
    const std::string face = FirstChars(input.face, kFontFaceChars);
    const int matched =
        face.empty() || !IsStorableText(face, kFontFaceChars) ? -1 : FindFaceByPrefix(input.faces, face);
    if (matched < 0) return {Refuse(kFaceMissingText)};

    const auto size = ReadUnsigned(input.size);
    if (!size || *size < kMinFontSize || *size > kMaxFontSize) return {Refuse(kBadFontSizeText)};

    TableHeader& header = doc.season->header;
    header.fontFace = face;
    header.fontSize = static_cast<std::int16_t>(*size);
    doc.confirmChange(today, {}, kFontChange);
    // The header keeps the typed text while the index names the listed face: "ari" is stored as
    // typed even when it matched "Arial".
    return {Outcome::Done(), matched};
}

}  // namespace rzk
