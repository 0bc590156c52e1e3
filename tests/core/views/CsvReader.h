// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading back what the CSV export writes.

#include <string>
#include <vector>

namespace rzk::test {

// Splits CSV text (';', quoted fields, CRLF) back into rows of fields.
inline std::vector<std::vector<std::string>> ParseCsv(std::string text) {
    // Without this the three bytes of the byte order mark would stick to the first field.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    // Starting with one row of one empty field keeps rows.back().back() valid from the first
    // character on.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Two quotes inside a quoted field stand for one, so "Der ""Club""" reads as Der
            // "Club".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                rows.back().back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                rows.back().back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            rows.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            rows.emplace_back(1);
        } else {
            rows.back().back() += c;
        }
    }
    // The line end after the last row opens another row with one empty field, which is dropped
    // here. Empty text therefore gives no rows.
    if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
    return rows;
}

}  // namespace rzk::test
