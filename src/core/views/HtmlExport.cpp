// SPDX-License-Identifier: GPL-3.0-or-later
// HTML pages that read like a league table on a good web page: names left,
// figures right in tabular figures and German notation, the zones as
// coloured bands, charts as inline SVG; on a phone the columns that matter
// most, on paper every column. No scripts, nothing from outside.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "core/season/SeasonAnalysis.h"
#include "core/views/Export.h"
#include "core/views/FixtureCalendar.h"

namespace rzk {

namespace {

// The zones' and curves' colours come from the shared palette.
std::string MakeStyle() {
    // The class numbers are the integer values of ZoneColour, which TableHtml writes as z1 to z3
    // and LegendHtml as l1 to l3. The row background needs !important because the striping rule
    // for even rows is more specific and would otherwise win.
    std::string zones;
    for (int z = 1; z <= 3; ++z) {
        const ZonePaint& paint = ZonePaintOf(static_cast<ZoneColour>(z));
        const std::string n = std::to_string(z);
        zones += "tr.z" + n + " td.zone{border-left-color:" + HexColour(paint.bar) + "}tr.z" + n +
                 "{background:" + HexColour(paint.row) + "!important}.l" + n +
                 "{background:" + HexColour(paint.bar) + "}";
    }
    // Several rules depend on code further down: w1 to w6 are the box widths RatioHtml asks for,
    // opt marks columns ColumnClass drops on a phone, and wide is set by ItemHtml for tables with
    // many columns. The phone rules are limited to screens, so narrow paper does not lose the opt
    // columns.
    return "*{box-sizing:border-box}"
           "body{font-family:system-ui,-apple-system,\"Segoe UI\",Roboto,sans-serif;margin:0 auto;"
           "padding:0.5em;max-width:62em;line-height:1.35;color:#111;background:#fff}"
           "h1{font-size:1.4em;margin:0.3em 0}h2{font-size:1.15em;margin:1.2em 0 0.4em;"
           "border-bottom:2px solid #2a7d2a}"
           ".skip{position:absolute;left:-100em;top:0.3em;background:#fff;padding:0.3em 0.6em;"
           "border:2px solid #1a5d1a}.skip:focus{left:0.5em}"
           ".sr{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);"
           "white-space:nowrap}"
           "nav{margin:0.3em 0 0.6em;padding:0.3em 0;border-bottom:1px solid #ccc}"
           "nav a{display:inline-block;min-width:24px;min-height:24px;line-height:24px;"
           "margin:0.1em 0.4em 0.1em 0;padding:0 0.2em;text-align:center;color:#1a5d1a}"
           "nav a[aria-current]{font-weight:700;text-decoration:none;color:#111}"
           "nav details{display:inline-block}nav summary{display:inline-block;min-height:24px;"
           "line-height:24px;cursor:pointer;color:#1a5d1a}"
           ".dates{margin:0;color:#444}"
           ".scroll{overflow-x:auto;max-width:100%}"
           "table{border-collapse:collapse;font-variant-numeric:tabular-nums}"
           "th,td{padding:0.25em 0.45em;white-space:nowrap}"
           "thead th{background:#2a7d2a;color:#fff;font-weight:600}"
           "tbody tr:nth-child(even){background:#f1f6f1}"
           ".num{text-align:right}.txt{text-align:left}"
           ".ratio{text-align:center}.ratio span{display:inline-block}.ratio .a{text-align:right}"
           ".ratio .b{text-align:left}.w1{width:1ch}.w2{width:2ch}.w3{width:3ch}.w4{width:4ch}"
           ".w5{width:5ch}.w6{width:6ch}"
           "table.figures th{text-align:left;font-weight:normal;white-space:normal}"
           "table.figures td{white-space:normal}"
           "abbr{text-decoration:none}"
           "td.zone,th.zone{border-left:6px solid transparent;text-align:center;padding:0.25em 0.3em}" +
           zones +
           ".legend{list-style:none;padding:0;margin:0.4em 0}.legend "
           "li{display:inline-block;margin-right:1.2em}"
           ".legend "
           "span{display:inline-block;width:0.9em;height:0.9em;margin-right:0.3em;vertical-align:-0.1em}"
           ".up{color:#1a7f1a}.down{color:#c62828}.same{color:#666}"
           ".note{color:#444;font-style:italic}"
           ".beside{display:flex;flex-wrap:wrap;gap:0 1.5em}.beside>section{flex:1 1 20em;min-width:0}"
           "svg.chart{width:100%;max-width:42em;height:auto;display:block}svg.chart text{font-size:13px}"
           "@media screen and (max-width:40em){body{font-size:0.92em;padding:0.3em}"
           "th,td{padding:0.2em 0.3em}.opt{display:none}td.txt{white-space:normal}"
           "svg.chart text{font-size:21px}}"
           "@page wide{size:A4 landscape;margin:8mm}"
           "@media print{@page{size:A4 portrait;margin:12mm}body{max-width:none;font-size:9pt;padding:0}"
           "nav,.skip{display:none}.scroll{overflow:visible}.opt{display:table-cell}"
           "th,td{padding:0.15em 0.3em}thead{display:table-header-group}tr{break-inside:avoid}"
           "thead th{background:#fff;color:#000;border-bottom:1.5pt solid #000}"
           "section{break-inside:auto}h2{break-after:avoid}"
           ".wide{page:wide}.wide table{font-size:7pt}.wide th,.wide td{padding:0.1em 0.15em}}";
}

// Built on the first call and kept, since PageHead embeds the whole sheet in every page it starts.
const std::string& Style() {
    static const std::string style = MakeStyle();
    return style;
}

// The colour follows the index of the series, not its rank among the chosen ones, so curve, dot
// and legend entry agree. With more series than paints the palette starts again from its first
// colour.
std::string SeriesColour(const ExportChart& c, std::size_t s) {
    return HexColour(c.isChosen(s) ? kSeriesPaint[s % kSeriesPaint.size()] : kOtherCurve);
}

// A page under construction. Its appends are inline, where std::string's
// are calls into the library: a site makes millions of them. One buffer
// serves every page of a site.
class Html {
public:
    // The piece must not point into this buffer: grow frees the old block before the bytes are
    // copied.
    Html& append(std::string_view s) {
        const std::size_t n = s.size();
        // A fresh page holds three null pointers, so the free room is 0 and the first piece that
        // is not empty allocates.
        if (static_cast<std::size_t>(cap_ - end_) < n) grow(n);
        const char* from = s.data();
        // Most pieces are a few bytes: copied by two overlapping moves of a
        // fixed size rather than a call.
        if (n >= 8 && n <= 16) {
            // With 11 bytes the first move takes bytes 0 to 7 and the second bytes 3 to 10. The
            // overlap is written twice with the same values, and nothing beyond the piece is read
            // or written.
            Move<8>(end_, from);
            Move<8>(end_ + n - 8, from + n - 8);
        } else if (n >= 4 && n < 8) {
            Move<4>(end_, from);
            Move<4>(end_ + n - 4, from + n - 4);
        } else if (n > 0 && n < 4) {
            // Three stores cover one to three bytes without a loop: the indices are 0, 0, 0 for
            // one byte, 0, 1, 1 for two and 0, 1, 2 for three.
            end_[0] = from[0];
            end_[n / 2] = from[n / 2];
            end_[n - 1] = from[n - 1];
        } else if (n > 16) {
            std::memcpy(end_, from, n);
        }
        end_ += n;
        return *this;
    }
    Html& append(const char* from, const char* to) {
        return append(std::string_view(from, static_cast<std::size_t>(to - from)));
    }
    Html& operator+=(std::string_view s) { return append(s); }
    Html& operator+=(char c) {
        if (end_ == cap_) grow(1);
        *end_++ = c;
        return *this;
    }
    // Only the end moves back; the block stays allocated, so the next page is written into memory
    // that is already large enough for the previous one. Text must be taken out with str(), which
    // copies, before this call.
    void clear() { end_ = data_.get(); }
    std::string str() const { return std::string(data_.get(), end_); }

private:
    template <std::size_t N>
    static void Move(char* to, const char* from) {
        // The size is a compile-time constant, so compilers turn the two copies into a plain load
        // and store.
        char bytes[N];
        std::memcpy(bytes, from, N);
        std::memcpy(to, bytes, N);
    }

    void grow(std::size_t more) {
        const auto size = static_cast<std::size_t>(end_ - data_.get());
        const auto capacity = static_cast<std::size_t>(cap_ - data_.get());
        // Doubling keeps the total copying proportional to the page's length. The second term
        // covers the start and very large pieces: a first piece of 10 bytes allocates 4106.
        const std::size_t next = std::max(2 * capacity, size + more + 4096);
        std::unique_ptr<char[]> bigger(new char[next]);
        // Without this test the first call would pass a null source to memcpy, which is undefined
        // even for zero bytes.
        if (size) std::memcpy(bigger.get(), data_.get(), size);
        data_ = std::move(bigger);
        // Both pointers still refer to the freed block here, so they are set again from the size
        // and capacity taken before the move.
        end_ = data_.get() + size;
        cap_ = data_.get() + next;
    }

    std::unique_ptr<char[]> data_;
    char* end_ = nullptr;
    char* cap_ = nullptr;
};

// A page is appended piece by piece into one string: a site has tens of
// thousands of cells, and a temporary string per piece would cost more than
// the writing itself.
struct Esc {  // text escaped for HTML
    std::string_view text;
};
struct Fig {  // a figure in German notation, escaped
    std::string_view text;
};
struct Int {
    long long value;
};
struct Coord {  // a drawing coordinate with one decimal
    double value;
};

// Writes the text as it stands. It is meant for markup and for class and file names made here;
// names, titles and cells of the table go through Esc or Fig.
void Put(Html& out, std::string_view text) { out.append(text); }

// The characters HTML needs escaped, by byte: one look-up per character of
// every name on every page. Control characters (C0, DEL, and C1 after the
// lead byte C2) become blanks: a terminal or a parser could act on them.
constexpr unsigned char kC1Lead = 0xC2;
// The lead byte C2 is flagged although most characters that start with it are kept: the flag only
// sends Put to its slower branch, which looks at the byte that follows.
constexpr std::array<bool, 256> kEscaped = [] {
    std::array<bool, 256> escaped{};
    for (const unsigned char c : {'&', '<', '>', '"', '\'', '\x7F'}) escaped[c] = true;
    for (unsigned c = 0; c < 0x20; ++c) escaped[c] = true;
    escaped[kC1Lead] = true;
    return escaped;
}();

// Whether any byte of `word` is one HTML escapes: a byte equal to c leaves a
// zero byte in word ^ c..c, and (x - 1..1) & ~x & 80..80 finds one; a byte
// below 20 leaves a high bit in (word - 20..20) & ~word.
bool AnyEscaped(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
    // A borrow between bytes can flag a byte above a real hit, but not in a word without one. The
    // yes or no for the whole word is therefore exact, while the position of the flag is not to be
    // relied on. The term ~word keeps bytes from 80 upwards, as in UTF-8 letters, from counting as
    // control characters.
    std::uint64_t found = (word - ones * 0x20) & ~word & highs;
    for (const unsigned char c :
         std::initializer_list<unsigned char>{'&', '<', '>', '"', '\'', 0x7F, kC1Lead}) {
        const std::uint64_t x = word ^ (ones * c);
        found |= (x - ones) & ~x & highs;
    }
    return found != 0;
}

void Put(Html& out, Esc e) {
    // Eight bytes at a time over the start with nothing to escape: most
    // texts have nothing at all.
    std::size_t start = 0;
    // A text of 20 plain bytes passes two words, and the loop below checks the last four. On a hit
    // `start` stays at the beginning of that word, and the byte loop finds the place. The copy
    // into `word` avoids an unaligned read, and byte order does not matter as only a yes or no is
    // asked.
    for (std::uint64_t word; start + 8 <= e.text.size(); start += 8) {
        std::memcpy(&word, e.text.data() + start, 8);
        if (AnyEscaped(word)) break;
    }
    // `from` is the first byte not yet written. It begins at 0 rather than at `start`, because the
    // clean words were only tested and still have to be copied.
    std::size_t from = 0;
    for (std::size_t i = start; i < e.text.size(); ++i) {
        if (!kEscaped[static_cast<unsigned char>(e.text[i])]) continue;
        std::string_view entity;
        switch (e.text[i]) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '"': entity = "&quot;"; break;
        case '\'': entity = "&#39;"; break;
        default: {
            const auto c = static_cast<unsigned char>(e.text[i]);
            const bool c1 = c == kC1Lead && i + 1 < e.text.size() &&
                            static_cast<unsigned char>(e.text[i + 1]) >= 0x80 &&
                            static_cast<unsigned char>(e.text[i + 1]) <= 0x9F;
            // C2 also leads printable characters such as the middle dot (C2 B7). These stay in the
            // pending run and are copied whole with it.
            if (c == kC1Lead && !c1) continue;
            out.append(e.text.substr(from, i - from)).append(" ");
            // A C1 control takes two bytes but becomes one blank, so its second byte is skipped
            // too; left behind, it would be invalid UTF-8.
            i += c1 ? 1 : 0;
            from = i + 1;
            continue;
        }
        }
        out.append(e.text.substr(from, i - from)).append(entity);
        from = i + 1;
    }
    // Writes the rest after the last replacement, which is the whole text when nothing was
    // escaped.
    out.append(e.text.substr(from));
}

// A sign and up to four digits: written as they stand, no grouping, nothing
// to escape. Most cells of a table are such.
bool ShortInteger(std::string_view t) {
    const std::size_t sign = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    // Refuses an empty text, a lone sign and anything above four digits: "-1234" passes, "12345"
    // goes to the German formatter.
    if (t.size() <= sign || t.size() > sign + 4) return false;
    for (std::size_t i = sign; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

void Put(Html& out, Fig f) {
    if (ShortInteger(f.text)) {
        out.append(f.text);
        return;
    }
    std::string figure;
    AppendGermanNumber(figure, f.text);
    // The formatted text is escaped as well, because a figure cell may hold something that is not
    // a number.
    Put(out, Esc{figure});
}

void Put(Html& out, Int n) {
    // A 64-bit value takes at most 20 characters with its sign, so the conversion cannot run out
    // of room.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, n.value).ptr;
    out.append(buffer, end);
}

void Put(Html& out, Coord c) {
    // A chart has thousands of coordinates. Rounded tenths are exact unless
    // the value lies too near a half tenth to tell (0.25 is one); those, and
    // anything odd, go to the full formatter.
    const double tenths = c.value * 10;
    // The shortcut builds its last digit from n % 10, which must not be negative; minus zero is
    // also left to the formatter. NaN and infinity fail the comparison and take the same way.
    if (!std::signbit(c.value) && tenths < 1e9) {
        const double whole = std::nearbyint(tenths);
        // The fused operation rounds only once, so the distance to the whole tenth is that of the
        // stored value and not of the already rounded `tenths`. 12.34 lies 0.4 from 123 and is
        // written as 12.3; 0.25 lies 0.5 from 2 and goes to the formatter.
        if (std::abs(std::fma(c.value, 10, -whole)) < 0.4999) {
            const auto n = static_cast<long long>(whole);
            Put(out, Int{n / 10});
            out += '.';
            out += static_cast<char>('0' + n % 10);
            return;
        }
    }
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, c.value, std::chars_format::fixed, 1).ptr;
    out.append(buffer, end);
}

// The parts are written from left to right, and the type of each picks its Put: a bare string goes
// out unescaped, so text from the table has to be wrapped in Esc or Fig at the call.
template <typename... Parts>
void Add(Html& out, const Parts&... parts) {
    (Put(out, parts), ...);
}

// The tooltip carries the meaning in words, so it does not rest on colour alone. Any symbol other
// than the two arrows counts as unchanged.
void TrendHtml(Html& html, std::string_view symbol) {
    const char* cls = symbol == "↑" ? "up" : symbol == "↓" ? "down" : "same";
    const char* words = symbol == "↑" ? "verbessert" : symbol == "↓" ? "verschlechtert" : "unverändert";
    Add(html, "<span class=\"", cls, "\" title=\"", words, "\">", Esc{symbol}, "</span>");
}

// A ratio's two sides in boxes of the column's widest side, so that the
// colons of "25:9" and "24:10" stand one above the other.
struct RatioWidth {
    std::size_t a = 1, b = 1;
};

// With both widths at 2, the 9 of "9:10" stands at the right of a box two digits wide and the 10
// at the left of another, which puts the colon in the middle of the cell. A cell without a colon,
// such as an empty one, is written as a plain figure.
void RatioHtml(Html& html, std::string_view cell, RatioWidth w) {
    const std::size_t colon = cell.find(':');
    if (colon == std::string::npos) return Put(html, Fig{cell});
    Add(html, "<span class=\"a w", Int{static_cast<long long>(w.a)}, "\">", Fig{cell.substr(0, colon)},
        "</span>:<span class=\"b w", Int{static_cast<long long>(w.b)}, "\">", Fig{cell.substr(colon + 1)},
        "</span>");
}

void CellHtml(Html& html, ExportColumn::Kind kind, std::string_view cell, RatioWidth w) {
    switch (kind) {
    case ExportColumn::Kind::Number: return Put(html, Fig{cell});
    case ExportColumn::Kind::Ratio: return RatioHtml(html, cell, w);
    case ExportColumn::Kind::Text: break;
    }
    // A text cell that consists of just one of these symbols is taken as a trend mark, whatever
    // its column. The width is used by ratio columns only.
    if (cell == "↑" || cell == "↓" || cell == "•") return TrendHtml(html, cell);
    Put(html, Esc{cell});
}

// Header and cells of a column share this class, so both are hidden together on a phone.
std::string ColumnClass(const ExportColumn& c) {
    std::string cls = c.kind == ExportColumn::Kind::Text    ? "txt"
                      : c.kind == ExportColumn::Kind::Ratio ? "num ratio"
                                                            : "num";
    if (!c.onPhone) cls += " opt";
    return cls;
}

void TableHtml(const ExportItem& item, Html& html) {
    const ExportTable& t = item.table;
    if (t.rows.empty()) {
        html += "<p>Keine Einträge.</p>\n";
        return;
    }
    // Zones are told by a text mark in a narrow first column as well as by colour.
    const bool marks = !t.zones.empty() && !item.legendZones.empty();
    // The zone column depends on `marks` here and again in each row below. The two conditions must
    // stay the same, or the cells would shift against their headings.
    html += "<div class=\"scroll\"><table>\n<thead><tr>";
    if (marks) html += "<th class=\"zone\" scope=\"col\"><span class=\"sr\">Zone</span></th>";
    // Per column, made once: "<td class=...>", the kind of its cells and a ratio's widths.
    std::vector<std::string> cellOpen;
    std::vector<ExportColumn::Kind> kinds;
    std::vector<RatioWidth> widths(t.columns.size());
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
        const ExportColumn& c = t.columns[i];
        const std::string cls = ColumnClass(c);
        cellOpen.push_back("<td class=\"" + cls + "\">");
        kinds.push_back(c.kind);
        if (c.kind == ExportColumn::Kind::Ratio)
            for (const auto& row : t.rows)
                if (i < row.size())
                    if (const std::size_t colon = row[i].find(':'); colon != std::string::npos) {
                        // Keeps the widest side seen so far, but at most 6, as the stylesheet ends
                        // at w6. After "25:9" and "9:10" both widths are 2. The lower bound starts
                        // at 1 and cannot pass 6, which std::clamp requires.
                        widths[i].a = std::clamp<std::size_t>(colon, widths[i].a, 6);
                        widths[i].b = std::clamp<std::size_t>(row[i].size() - colon - 1, widths[i].b, 6);
                    }
        Add(html, "<th class=\"", cls, "\" scope=\"col\">");
        // A shortened heading keeps its full title as a tooltip; a short title equal to the full
        // one would add nothing.
        if (c.shortTitle.empty() || c.shortTitle == c.title)
            Put(html, Esc{c.title});
        else
            Add(html, "<abbr title=\"", Esc{c.title}, "\">", Esc{c.shortTitle}, "</abbr>");
        html += "</th>";
    }
    html += "</tr></thead>\n<tbody>\n";
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        // Zone numbers count from 1 and point into legendZones: 2 means its second entry. A row
        // beyond the end of `zones`, a 0 or a number outside the legend gives a plain row. The
        // row's class comes from the zone's colour, not from its number, so two zones may look
        // alike.
        const int zone = r < t.zones.size() ? t.zones[r] : 0;
        const ExportZone* z = zone >= 1 && static_cast<std::size_t>(zone) <= item.legendZones.size()
                                  ? &item.legendZones[zone - 1]
                                  : nullptr;
        if (z)
            Add(html, "<tr class=\"z", Int{static_cast<int>(z->colour)}, "\">");
        else
            html += "<tr>";
        if (marks) {
            // The cell is written even for a row without a zone, to keep the columns aligned.
            // `legend` and `legendZones` run in parallel, so the same index gives the words for
            // the mark.
            html += "<td class=\"zone\">";
            if (z)
                Add(html, "<abbr title=\"", Esc{item.legend[static_cast<std::size_t>(zone - 1)]}, "\">",
                    Esc{z->mark}, "</abbr>");
            html += "</td>";
        }
        const std::vector<std::string>& row = t.rows[r];
        // A row may be shorter than the head: three cells under five columns are followed by two
        // empty ones. Cells beyond the last column are dropped.
        const std::size_t filled = std::min(row.size(), kinds.size());
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            html += cellOpen[i];
            CellHtml(html, kinds[i], i < filled ? std::string_view(row[i]) : std::string_view(), widths[i]);
            html += "</td>";
        }
        html += "</tr>\n";
    }
    html += "</tbody></table></div>\n";
    if (!t.note.empty()) Add(html, "<p class=\"note\">", Esc{t.note}, "</p>\n");
    for (const std::string& line : t.footnotes) Add(html, "<p class=\"note\">", Esc{line}, "</p>\n");
}

void LegendHtml(const ExportItem& item, Html& html) {
    if (item.legend.empty()) return;
    html += "<ul class=\"legend\">";
    for (std::size_t i = 0; i < item.legend.size(); ++i) {
        // A legend text without a zone of its own gets a default one. The coloured square is
        // hidden from screen readers, since the mark and the text already say what it stands for.
        const ExportZone zone = i < item.legendZones.size() ? item.legendZones[i] : ExportZone{};
        Add(html, "<li><span class=\"l", Int{static_cast<int>(zone.colour)},
            "\" aria-hidden=\"true\"></span>");
        if (!zone.mark.empty()) Add(html, Esc{zone.mark}, ": ");
        Add(html, Esc{item.legend[i]}, "</li>");
    }
    html += "</ul>\n";
}

// The figures along an axis in German notation, as the tables write them.
std::string TickText(double v) {
    // The mark is taken as a whole number: 40.0 is written as 40, and a fraction would be cut off.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(v)).ptr;
    return GermanNumber(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void ChartSvg(const ExportItem& item, Html& html) {
    const ExportChart& c = item.chart;
    // Room for the phone's larger text: the marks' figures at about 0.6 of
    // its size a character, the turned axis title left of them.
    constexpr double kText = 21;
    const std::vector<double> yTicks = ChartTicks(c, false);
    // The longest label decides the left margin. Starting at 1 leaves room even when there are no
    // marks.
    std::size_t longest = 1;
    std::vector<std::string> yTexts;
    for (const double v : yTicks) longest = std::max(longest, yTexts.emplace_back(TickText(v)).size());
    constexpr double W = 640, H = 340, right = 16, top = 14, bottom = 60;
    // With labels of two characters this is 33.6 + 26.04 + 10, rounded up to 70, which leaves a
    // plot 554 wide and 266 high.
    const double left = std::ceil(kText * 1.6 + 0.62 * kText * static_cast<double>(longest) + 10);
    const double w = W - left - right, h = H - top - bottom;
    // A chart with yDown counts both axes from 1 and has 1 at the top; the others start at 0.
    const double x0 = c.yDown ? 1 : 0;
    const double y0 = c.yDown ? 1 : 0;
    // A span of at least 1 avoids a division by zero when the largest value equals the start, as
    // with a single day.
    const double xSpan = std::max(c.xMax - x0, 1.0), ySpan = std::max(c.yMax - y0, 1.0);
    const auto X = [&](double x) { return Coord{left + (x - x0) / xSpan * w}; };
    // SVG's y grows downwards, so only charts without yDown are flipped. There the value 0 lands
    // at 280, the bottom of the plot, and yMax at 14, its top, provided yMax is at least 1.
    const auto Y = [&](double y) {
        return Coord{c.yDown ? top + (y - y0) / ySpan * h : top + h - (y - y0) / ySpan * h};
    };
    Add(html, "<svg class=\"chart\" viewBox=\"0 0 640 340\" role=\"img\" aria-label=\"", Esc{item.title},
        "\" xmlns=\"http://www.w3.org/2000/svg\" font-family=\"sans-serif\">\n");
    for (std::size_t b = 0; b < c.bands.size(); ++b) {
        // A band reaches half a step beyond its first and last value, so that it encloses their
        // curves instead of ending on them. With a span of 17 that is about 7.8; the outermost
        // bands are cut at the plot's edge below.
        const double half = h / ySpan / 2;
        const double yt = Y(c.bands[b].first).value - half, yb = Y(c.bands[b].second).value + half;
        // Band zones count from 1, and anything lower is treated as 1. A number beyond the legend
        // falls back to the middle colour.
        const std::size_t zone = static_cast<std::size_t>(std::max(c.bandZones[b], 1)) - 1;
        const ZoneColour colour =
            zone < item.legendZones.size() ? item.legendZones[zone].colour : ZoneColour::Middle;
        Add(html, "<rect x=\"", Coord{left}, "\" y=\"", Coord{std::max(top, yt)}, "\" width=\"", Coord{w},
            "\" height=\"", Coord{std::min(top + h, yb) - std::max(top, yt)}, "\" fill=\"",
            HexColour(ZonePaintOf(colour).band), "\"/>\n");
    }
    // Axes with marks and their figures.
    Add(html, "<path d=\"M", Coord{left}, " ", Coord{top}, "V", Coord{top + h}, "H", Coord{left + w},
        "\" fill=\"none\" stroke=\"#000\" stroke-width=\"1.5\"/>\n");
    // yTexts was filled in the order of yTicks, so one index serves both. The label's baseline
    // sits 5 below the mark to centre the figure on it roughly.
    for (std::size_t i = 0; i < yTicks.size(); ++i) {
        const double v = yTicks[i];
        Add(html, "<line x1=\"", Coord{left - 4}, "\" y1=\"", Y(v), "\" x2=\"", Coord{left}, "\" y2=\"", Y(v),
            "\" stroke=\"#000\"/><text x=\"", Coord{left - 7}, "\" y=\"", Coord{Y(v).value + 5},
            "\" text-anchor=\"end\">", Esc{yTexts[i]}, "</text>\n");
    }
    for (const double v : ChartTicks(c, true)) {
        Add(html, "<line x1=\"", X(v), "\" y1=\"", Coord{top + h}, "\" x2=\"", X(v), "\" y2=\"",
            Coord{top + h + 4}, "\" stroke=\"#000\"/><text x=\"", X(v), "\" y=\"", Coord{top + h + 24},
            "\" text-anchor=\"middle\">", Int{static_cast<long long>(v)}, "</text>\n");
    }
    Add(html, "<text x=\"", Coord{left + w / 2}, "\" y=\"", Coord{H - 6}, "\" text-anchor=\"middle\">",
        Esc{c.xTitle}, "</text>\n");
    // The rotation turns around the text's own anchor, so the point must be the same in both
    // places; otherwise the title would swing away from the axis.
    Add(html, "<text x=\"", Coord{kText}, "\" y=\"", Coord{top + h / 2},
        "\" text-anchor=\"middle\" transform=\"rotate(-90 ", Coord{kText}, " ", Coord{top + h / 2}, ")\">",
        Esc{c.yTitle}, "</text>\n");
    // The grey curves first, so that the chosen ones stay on top.
    for (const bool chosen : {false, true})
        for (std::size_t s = 0; s < c.series.size(); ++s) {
            // Each series is drawn in exactly one of the two passes. SVG paints in document order,
            // so what comes later covers what came before.
            if (c.isChosen(s) != chosen) continue;
            const std::string colour = SeriesColour(c, s);
            Add(html, "<polyline fill=\"none\" stroke=\"", colour, "\" stroke-width=\"", chosen ? "2.5" : "1",
                "\" points=\"");
            bool first = true;
            // These curves begin at the origin, before the first day. `first` then makes the
            // following point start with a blank, which separates the pairs in the attribute.
            if (!c.yDown) {
                Add(html, X(0), ",", Y(0));
                first = false;
            }
            for (const auto& [x, y] : c.series[s]) {
                if (!first) html += ' ';
                Add(html, X(x), ",", Y(y));
                first = false;
            }
            Add(html, "\"><title>", Esc{c.seriesNames[s]}, "</title></polyline>\n");
            // A line through a single point shows nothing. Charts without yDown need no dot,
            // because the origin already gives them a second point.
            if (c.series[s].size() == 1 && c.yDown)  // one day: a dot
                Add(html, "<circle cx=\"", X(c.series[s][0].first), "\" cy=\"", Y(c.series[s][0].second),
                    "\" r=\"3\" fill=\"", colour, "\"/>\n");
        }
    html += "</svg>\n";
    // Only the chosen curves are listed; the others are still named by the title inside their
    // polyline. A single curve needs no legend.
    if (c.series.size() > 1) {
        html += "<ul class=\"legend\">";
        for (std::size_t s = 0; s < c.series.size(); ++s)
            if (c.isChosen(s))
                Add(html, "<li><span style=\"background:", SeriesColour(c, s),
                    "\" aria-hidden=\"true\"></span>", Esc{c.seriesNames[s]}, "</li>");
        html += "</ul>\n";
    }
}

void ItemHtml(const ExportItem& item, Html& html) {
    // A table with more than 16 columns is printed on a landscape page in smaller type, through
    // the class wide.
    Add(html, "<section id=\"", Esc{item.key}, "\"", item.table.columns.size() > 16 ? " class=\"wide\"" : "",
        ">\n<h2>", Esc{item.title}, "</h2>\n");
    if (!item.figures.empty()) {
        html += "<table class=\"figures\">\n";
        // The value alone decides the alignment, as a list of figures can mix numbers and words.
        for (const auto& [label, value] : item.figures)
            Add(html, "<tr><th scope=\"row\">", Esc{label}, "</th><td class=\"",
                ReadsAsNumber(value) ? "num" : "txt", "\">", Fig{value}, "</td></tr>\n");
        html += "</table>\n";
    }
    if (item.hasChart) {
        ChartSvg(item, html);
        // Zones explain a chart only when it has bands. The legend beside the table is written
        // only for items without a chart, so an item does not show it twice.
        if (!item.legend.empty() && !item.chart.bands.empty()) LegendHtml(item, html);
    }
    if (TableShown(item)) {
        TableHtml(item, html);
        if (!item.hasChart) LegendHtml(item, html);
    } else if (item.hasChart && item.hasTable) {
        // A chart's figures for those who cannot see it, and anyone who asks.
        html += "<details>\n<summary>Werte anzeigen</summary>\n";
        TableHtml(item, html);
        html += "</details>\n";
    }
    html += "</section>\n";
}

// The head of every page; `day` names the day the page shows (0: none).
void PageHead(const LeagueTable& table, const std::string& title, int day, Html& html) {
    // Leaves the body open after the header. The caller has to open main itself, and kPageEnd then
    // closes main, body and html.
    const TableHeader& h = table.header;
    const std::string name = h.tableName.empty() ? "Rasenchronist" : h.tableName;
    Add(html,
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<meta name=\"generator\" content=\"Rasenchronist\">\n<title>");
    if (title.empty())
        Put(html, Esc{name});
    else
        Add(html, Esc{title}, " – ", Esc{name});
    Add(html, "</title>\n<style>", Style(), "</style>\n</head>\n<body>\n<header>\n<h1>", Esc{name},
        "</h1>\n<p class=\"dates\">Stand: ", Esc{h.changed});
    if (day > 0) Add(html, "<br>\n", Int{day}, ". Spieltag");
    html += "</p>\n</header>\n";
}

constexpr const char* kPageEnd = "</main>\n</body>\n</html>\n";

}  // namespace

// Runs the same escaping as the pages, so control characters become blanks here too.
std::string HtmlEscape(std::string_view text) {
    Html out;
    Put(out, Esc{text});
    return out.str();
}

// One page with the items in the order given. It has no navigation, so it opens main itself right
// after the head.
std::string ExportHtml(const LeagueTable& table, const std::vector<ExportItem>& items) {
    Html html;
    PageHead(table, "", table.header.currentDay, html);
    html += "<main id=\"inhalt\">\n";
    for (const ExportItem& item : items) ItemHtml(item, html);
    html += kPageEnd;
    return html.str();
}

namespace {

// Returns pairs of file name and content and writes nothing to disk. The navigation is made once,
// then the pages are built one after another in the same buffer. With `tips` false the caller has
// already stripped `items`, so only the items made in here still need it.
std::vector<std::pair<std::string, std::string>> Site(const LeagueTable& table,
                                                      const std::vector<ExportItem>& items, bool tips) {
    // Played days: those with results entered; coming days: planned, no results yet.
    std::vector<int> days;
    // Both lists fill in ascending order, so days.back() is the latest played day. A day without
    // pairings is in neither and gets no page.
    std::vector<int> coming;
    for (int d = 1; d <= kMaxDays; ++d) {
        if (table.days[static_cast<std::size_t>(d - 1)].empty()) continue;
        (table.header.resultsFlag[static_cast<std::size_t>(d - 1)] ? days : coming).push_back(d);
    }
    std::vector<int> allDays = days;
    allDays.insert(allDays.end(), coming.begin(), coming.end());
    // A coming day can lie before a played one: played 1 and 3 with coming 2 must appear as 1, 2,
    // 3 in the navigation.
    std::sort(allDays.begin(), allDays.end());
    const auto dayFile = [](int d) { return "spieltag-" + std::to_string(d) + ".html"; };
    const auto teamFile = [](int id, const char* ext) { return "team-" + std::to_string(id) + ext; };

    // The set keeps file names unique. It starts with index.html, so an item with the key "index"
    // cannot claim the start page, and of several items with the same key only the first gets a
    // page. Standings and match days are left out, as the start page and the day pages show them.
    std::set<std::string> files{"index.html"};
    std::vector<const ExportItem*> viewPages;
    for (const ExportItem& item : items)
        if (item.key != "standings" && item.key.rfind("matchday-", 0) != 0 &&
            files.insert(item.key + ".html").second)
            viewPages.push_back(&item);

    Html html;
    html +=
        "<a class=\"skip\" href=\"#inhalt\">Zum Inhalt springen</a>\n<nav aria-label=\"Seiten\">\n"
        "<a href=\"index.html\">Tabelle</a>";
    for (const ExportItem* item : viewPages)
        Add(html, "<a href=\"", Esc{item->key}, ".html\">", Esc{item->title}, "</a>");
    // Many days, and many teams, fold into one list.
    constexpr std::size_t kOpenDays = 12;
    // Up to 12 entries stay open in a line; the thirteenth folds them into a list that opens on
    // request. The teams below use the same limit.
    if (!allDays.empty()) {
        html += allDays.size() > kOpenDays ? "<br><details><summary>Spieltage</summary>" : "<br>Spieltage:";
        for (int d : allDays) Add(html, " <a href=\"", dayFile(d), "\">", Int{d}, ".</a>");
        if (allDays.size() > kOpenDays) html += "</details>";
    }
    if (!table.teams.empty()) {
        const bool fold = table.teams.size() > kOpenDays;
        html += fold ? "<br><details><summary>Mannschaften</summary>" : "<br>Mannschaften:";
        for (const TeamEntry& t : table.teams)
            Add(html, " <a href=\"", teamFile(t.id, ".html"), "\">", Esc{t.name}, "</a>");
        if (fold) html += "</details>";
    }
    html += "\n</nav>\n<main id=\"inhalt\">\n";
    // The navigation has to be copied out here, because the first page clears the buffer it was
    // written in.
    const std::string nav = html.str();

    std::vector<std::pair<std::string, std::string>> site;
    // The body writes into the shared buffer between navigation and page end, so it must not start
    // another page itself. The file name is moved into the result last, after the link has been
    // built from it.
    const auto page = [&](std::string file, const std::string& title, int day, const auto& body) {
        html.clear();
        PageHead(table, title, day, html);
        // The link to this page is marked as the current one.
        const std::string link = "href=\"" + file + "\"";
        const std::size_t at = nav.find(link);
        if (at == std::string::npos) {
            html += nav;
        } else {
            const std::string_view all = nav;
            html.append(all.substr(0, at + link.size()))
                .append(" aria-current=\"page\"")
                .append(all.substr(at + link.size()));
        }
        body(html);
        html += kPageEnd;
        site.emplace_back(std::move(file), html.str());
    };
    // The calendars: only those with an event, as a calendar needs one.
    const FixtureCalendar season = SeasonCalendar(table);
    // Decides both whether the file is written and whether the team pages link to it, so no link
    // points to a calendar that was left out.
    const bool seasonCalendar = season.events > 0;
    if (seasonCalendar) site.emplace_back("spielplan.ics", season.text);

    page("index.html", "", table.header.currentDay, [&](Html& html) {
        // The standings and the latest day: the items' own when they hold them.
        const auto show = [&](const std::string& key, const ExportRequest& request) {
            const auto made =
                std::find_if(items.begin(), items.end(), [&](const ExportItem& i) { return i.key == key; });
            if (made != items.end()) return ItemHtml(*made, html);
            std::vector<ExportItem> own = ExportItemsOf(table, {request});
            if (!tips) WithoutTips(own);
            for (const ExportItem& item : own) ItemHtml(item, html);
        };
        show("standings", {"standings", {}});
        // The latest results beside the next match day.
        const auto next = std::find_if(coming.begin(), coming.end(),
                                       [&](int d) { return days.empty() || d > days.back(); });
        // Returns before the surrounding div is opened, so a table with no days does not get an
        // empty box.
        if (days.empty() && next == coming.end()) return;
        html += "<div class=\"beside\">\n";
        if (!days.empty()) {
            const std::string latest = std::to_string(days.back());
            show("matchday-" + latest, {"matchday", {latest}});
        }
        if (next != coming.end()) {
            ExportItem item = ComingDayItem(table, *next);
            // The key becomes the section's id, which stays the same here whichever day comes
            // next.
            item.key = "naechster-spieltag";
            item.title = "Nächster Spieltag: " + item.title;
            ItemHtml(item, html);
        }
        html += "</div>\n";
    });
    // Declared outside the callback so that its storage can be reused from day to day. The copy is
    // needed because the day's items arrive as const and WithoutTips changes what it is given.
    std::vector<ExportItem> shownDay;
    ForEachDayPage(table, days, [&](int d, const std::vector<ExportItem>& dayItems) {
        if (!tips) {
            shownDay = dayItems;
            WithoutTips(shownDay);
        }
        page(dayFile(d), std::to_string(d) + ". Spieltag", d, [&](Html& html) {
            for (const ExportItem& item : tips ? dayItems : shownDay) ItemHtml(item, html);
        });
    });
    for (int d : coming)
        page(dayFile(d), std::to_string(d) + ". Spieltag", d,
             [&](Html& html) { ItemHtml(ComingDayItem(table, d), html); });
    // Worked out once and shared by the pages of all teams. With no day played the last day is
    // given as 0.
    const std::vector<std::vector<int>> places = PlacesByDay(table, days.empty() ? 0 : days.back());
    for (const TeamEntry& t : table.teams) {
        const FixtureCalendar own = SeasonCalendar(table, t.id);
        // The same test guards the link further down, so a team without a dated pairing gets
        // neither file nor link.
        if (own.events > 0) site.emplace_back(teamFile(t.id, ".ics"), own.text);
        page(teamFile(t.id, ".html"), t.name, table.header.currentDay, [&](Html& html) {
            Add(html, "<section id=\"mannschaft\">\n<h2>", Esc{t.name}, "</h2>\n");
            if (own.events > 0 || seasonCalendar) {
                html += "<p>Spielplan als Kalender (iCalendar):";
                if (own.events > 0)
                    Add(html, " <a href=\"", teamFile(t.id, ".ics"), "\">", Esc{t.name}, "</a>");
                if (seasonCalendar) html += " <a href=\"spielplan.ics\">ganze Saison</a>";
                html += "</p>\n";
            }
            html += "</section>\n";
            for (const ExportItem& item : TeamPageItems(table, t.id, places)) ItemHtml(item, html);
        });
    }
    // These pointers lead into `items`, which the caller keeps alive until the site is returned.
    for (const ExportItem* item : viewPages)
        page(item->key + ".html", item->title, table.header.currentDay,
             [&](Html& html) { ItemHtml(*item, html); });
    return site;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ExportSite(const LeagueTable& table,
                                                            const std::vector<ExportItem>& items, bool tips) {
    if (tips) return Site(table, items, true);
    // Whatever the items hold, no page shows a tip unless asked.
    std::vector<ExportItem> shown = items;
    WithoutTips(shown);
    return Site(table, shown, false);
}

}  // namespace rzk
