// SPDX-License-Identifier: GPL-3.0-or-later
// Figures as a reader and a spreadsheet read them.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/views/Export.h"

namespace rzk {

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// Month names a spreadsheet with German or English settings takes in a date,
// in lower case (only ASCII letters are lowered).
bool MonthName(std::string_view w) {
    static constexpr std::string_view kMonths[] = {
        "jan",      "januar",   "january", "jän",      "jÄn",       "jänner",  "jÄnner",  "feb",   "februar",
        "february", "mär",      "mÄr",     "märz",     "mÄrz",      "mrz",     "mar",     "march", "apr",
        "april",    "mai",      "may",     "jun",      "juni",      "june",    "jul",     "juli",  "july",
        "aug",      "august",   "sep",     "sept",     "september", "okt",     "oktober", "oct",   "october",
        "nov",      "november", "dez",     "dezember", "dec",       "december"};
    return std::find(std::begin(kMonths), std::end(kMonths), w) != std::end(kMonths);
}

}  // namespace

bool ReadsAsDateOrTime(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower == "wahr" || lower == "falsch" || lower == "true" || lower == "false") return true;
    // Words between separators: all figures, month names or a time's am/pm,
    // and at least one figure ("12.10.", "3:1", "Mär 3", "1/2", "2026-12-18").
    bool figure = false;
    std::size_t start = 0;
    while (start <= lower.size()) {
        const std::size_t end = std::min(lower.find_first_of(" .,:/-+%\t", start), lower.size());
        const std::string_view word = std::string_view(lower).substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        if (std::all_of(word.begin(), word.end(), Digit))
            figure = true;
        else if (!MonthName(word) && word != "am" && word != "pm")
            return false;
    }
    return figure;
}

std::string WithoutControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            out += ' ';
            ++i;
        } else {
            out += c < 0x20 || c == 0x7F ? ' ' : text[i];
        }
    }
    return out;
}

// Whether a spreadsheet would take the whole text as a number: a sign,
// digits with a decimal point or comma, an exponent, a percent sign.
bool ReadsAsNumber(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && Digit(t[i])) ++i, ++digits;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        ++i;
        while (i < t.size() && Digit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < t.size() && Digit(t[i])) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    if (i < t.size() && t[i] == '%') ++i;
    return i == t.size();
}

void AppendGermanNumber(std::string& out, std::string_view text) {
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return;
    const std::string_view t = text.substr(b, text.find_last_not_of(' ') - b + 1);
    // Checked char by char: a search per character set costs more on such short texts.
    const bool plain =
        std::none_of(t.begin(), t.end(), [](char c) { return c == 'e' || c == 'E' || c == '%' || c == ','; });
    if (!plain || !ReadsAsNumber(t)) {
        out.append(t);
        return;
    }
    const std::size_t sign = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    const std::size_t point = std::min(t.find('.'), t.size());
    const std::string_view whole = t.substr(sign, point - sign);
    out.append(t.substr(0, sign));
    // Thousands grouped from five digits on: "42.414", but "2026" stays.
    if (whole.size() < 5) {
        out.append(whole);
    } else {
        for (std::size_t i = 0; i < whole.size(); ++i) {
            if (i > 0 && (whole.size() - i) % 3 == 0) out += '.';
            out += whole[i];
        }
    }
    if (point < t.size()) out.append(",").append(t.substr(point + 1));
}

std::string GermanNumber(std::string_view text) {
    std::string out;
    AppendGermanNumber(out, text);
    return out;
}

std::vector<double> ChartTicks(const ExportChart& chart, bool horizontal) {
    const double first = chart.yDown ? 1 : 0;
    const double max = horizontal ? chart.xMax : chart.yMax;
    const int marks = horizontal ? 9 : 5;
    const double raw = std::max((max - first) / marks, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * power;
    for (const double f : {1.0, 2.0, 2.5, 5.0})
        if (raw <= f * power) {
            step = f * power;
            break;
        }
    std::vector<double> ticks{first};
    // After a first mark at 1, the next ones fall on whole steps: 1, 5, 10.
    for (double v = first == 1 && step > 1 ? step : first + step; v <= max + 1e-9; v += step)
        ticks.push_back(v);
    return ticks;
}

}  // namespace rzk
