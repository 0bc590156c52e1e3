// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/PrintDocument.h"

#include <QBuffer>
#include <QDate>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <numbers>
#include <variant>

#include "paint/ChartPainter.h"
#include "paint/QtText.h"
#include "paint/StandingsPainter.h"

namespace rzk {

namespace {

// Views are laid out on a page this many units wide, like a screen page, and
// scaled to the paper; wider tables shrink to fit.
constexpr int kViewWidth = 700;
// Font sizes and gaps are in view units, not device pixels: addView scales the finished page to
// the paper, so 13 here becomes 39 pixels where the scale is 3.
constexpr int kViewFont = 13;
constexpr int kTitleFont = 18;
constexpr int kCellGap = 14;
// The comparison is strict: a table of 16 columns stays upright, one of 17 is turned.
constexpr std::size_t kWideColumns = 16;

}  // namespace

// Season, items and fonts are held as members, so the document does not depend on the caller's
// variables afterwards. The items become pages in the order given here.
PrintDocument::PrintDocument(const LeagueTable& season, std::vector<ExportItem> items, FontList fonts,
                             PrintOptions options)
    : season_(season), items_(std::move(items)), fonts_(std::move(fonts)), options_(std::move(options)) {
    // Filled in once here, so the pages of one document agree on the date even if they are drawn
    // later or more than once.
    if (options_.printDate.empty())
        options_.printDate = ss(QDate::currentDate().toString(QStringLiteral("d.M.yyyy")));
}

// A table of many columns (the cross table of many teams) goes on a page
// turned to landscape, with narrower gaps, so that its text stays readable.
bool PrintDocument::wide(const ExportItem& item) {
    // The answer is needed in three places that must agree: paginate picks the page area by it,
    // addView the gap between columns, and the sheet its orientation. Standings never turn,
    // however many columns their table has.
    return !item.standings && TableShown(item) && item.table.columns.size() > kWideColumns;
}

// Every page carries the table name, the day, the date of printing and its
// number, in a head and a foot line; the content fills the rest. `pixels` is
// the printable area of an upright page.
std::vector<PrintDocument::Sheet> PrintDocument::paginate(QPaintDevice& device, QSize pixels,
                                                          QSize widePixels) const {
    // The head and foot text grows with the page: 2100 pixels of width give a 30 pixel font. Below
    // 560 pixels the lower limit of 8 applies.
    const QFont font = fonts_.makeFont(qs(season_.header.fontFace), std::max(8, pixels.width() / 70));
    const QFontMetrics fm(font, &device);
    // One band is kept free at the top and one at the bottom, each two text lines high: one for
    // the words, the rest for the rule and some air.
    const int band = fm.height() * 2;
    // The bodies are collected first and wrapped with head and foot afterwards, because "Seite 1
    // von 7" needs the total before the first sheet can be made.
    std::vector<std::pair<Page, bool>> inside;
    for (const ExportItem& item : items_) {
        const bool turned = wide(item);
        // `widePixels` describes the larger paper while upright, so a turned page swaps its width
        // and height: 1414 x 2000 becomes 2000 x 1414.
        const QSize area = turned ? widePixels.transposed() : pixels;
        // On a very low page the two bands could use up the whole height. The content then still
        // gets one band's height, so that the layout never works with zero or a negative number.
        const QSize inner(area.width(), std::max(band, area.height() - 2 * band));
        std::vector<Page> made;
        if (item.standings)
            addStandings(device, inner, item, made);
        else
            addView(device, inner, item, made);
        for (Page& page : made) inside.emplace_back(std::move(page), turned);
    }
    std::vector<Sheet> pages;
    const int total = static_cast<int>(inside.size());
    // A season before its first results has no day to name.
    QString head = qs(season_.header.tableName);
    if (season_.header.currentDay > 0)
        head +=
            QStringLiteral(" – ") + QString::number(season_.header.currentDay) + QStringLiteral(". Spieltag");
    const QString date = QStringLiteral("Gedruckt am ") + qs(options_.printDate);
    for (int i = 0; i < total; ++i) {
        const auto& [body, turned] = inside[static_cast<std::size_t>(i)];
        const QSize area = turned ? widePixels.transposed() : pixels;
        const QSize inner(area.width(), std::max(band, area.height() - 2 * band));
        // The sheet is drawn after this method has returned, so the closure owns copies of what it
        // uses. `body` is copied out of `inside`, which is gone by then.
        pages.push_back({[=, body = body](QPainter& p) {
                             p.save();
                             p.setPen(Qt::black);
                             p.setFont(font);
                             const int w = area.width();
                             // The head may use two thirds of the width and is cut with an
                             // ellipsis beyond that. The date is set flush right in the same line
                             // and keeps the last third.
                             p.drawText(
                                 QRect(0, 0, w * 2 / 3, fm.height()), Qt::AlignLeft | Qt::AlignTop,
                                 QFontMetrics(font, p.device()).elidedText(head, Qt::ElideRight, w * 2 / 3));
                             p.drawText(QRect(0, 0, w, fm.height()), Qt::AlignRight | Qt::AlignTop, date);
                             p.drawLine(0, fm.height() + 2, w, fm.height() + 2);
                             p.drawText(QRect(0, area.height() - fm.height(), w, fm.height()),
                                        Qt::AlignHCenter | Qt::AlignBottom,
                                        QStringLiteral("Seite %1 von %2").arg(i + 1).arg(total));
                             // From here on the body sees its own origin at the top left of the
                             // content area. The clip is set after the shift, so it is given in
                             // those coordinates and keeps the body out of the foot line.
                             p.translate(0, band);
                             p.setClipRect(QRect(QPoint(0, 0), inner));
                             body(p);
                             // print() draws the sheets with one painter, so shift, clip, font and
                             // pen must be undone here or they would carry over to the next page.
                             p.restore();
                         },
                         turned});
    }
    return pages;
}

// Lays the table out once in window units and cuts its rows into pages. The pages differ only in
// their row range; a scale then fits the common width to the paper.
void PrintDocument::addStandings(QPaintDevice& device, QSize pixels, const ExportItem& item,
                                 std::vector<Page>& pages) const {
    // Painter and layout are shared because the page closures outlive this call and std::function
    // copies them; all pages of this item use the same two objects.
    auto painter = std::make_shared<StandingsPainter>(&season_, fonts_);
    if (!options_.windowColours) painter->usePaperColours();
    const QFontMetrics fm(painter->normalFont(), &device);
    auto layout = std::make_shared<StandingsLayout>(painter->layout(season_, fm));
    const int f = painter->fontSize();
    const int line = f + 2;
    // The highest unit that has to show. Long turned titles can reach above 0 and make this
    // negative; half a font size is added as a margin. With a font of 15 and nothing above 0 it is
    // -7.
    const int top = std::min(0, painter->top(*layout, fm)) - f / 2;
    // Each zone row carries a coloured bar left of its place and a text mark
    // right of its trend; the legend and the ranking rules follow the rows.
    const std::vector<int> zones = item.table.zones;
    const std::vector<std::string> legend = item.legend;
    const std::vector<ExportZone> legendZones = item.legendZones;
    const QString rules = qs(item.table.note);
    QStringList footnotes;
    for (const std::string& line : item.table.footnotes) footnotes << qs(line);
    // The marks stand one font size right of the widest thing painted, so they cannot run into the
    // trend column.
    const int markX = painter->right(*layout, fm) + f;
    int markWidth = 0;
    for (const ExportZone& z : legendZones) markWidth = std::max(markWidth, fm.horizontalAdvance(qs(z.mark)));
    // Narrow standings are not blown up: at least the window's coloured area.
    const int width =
        std::max({markX + markWidth + f, kBackgroundWidth, fm.horizontalAdvance(rules) + 2 * f});
    // Width decides the scale, and the page height is converted back with it. For 2100 x 2800
    // pixels and a width of 700 the scale is 3 and 933 units of height are left for rows.
    const double scale = double(pixels.width()) / width;
    const int height = static_cast<int>(pixels.height() / scale);  // in window units
    const QColor background = painter->background();

    // Makes the page for rows `first` up to but not including `end`. The inner closure copies both
    // numbers and the shared pointers, so it can be called at any later time.
    auto page = [=](std::size_t first, std::size_t end) {
        return [=](QPainter& p) {
            p.save();
            p.scale(scale, scale);
            p.translate(0, -top);
            // The coloured area ends below the last row of this page, or below the header lines
            // when there is no row. The legend and the notes come after it, on the bare paper.
            int bottom = layout->header.empty() ? 0 : layout->header.back().y + line;
            if (first < end) bottom = layout->rows.front().y + int(end - first) * line;
            p.fillRect(QRect(0, top, width, bottom + f / 2 - top), background);
            // The header lines appear on the first page only, while the column titles are drawn on
            // each one.
            painter->paint(p, *layout, first, end, first == 0);
            // Moves the rows of a later page up to where the first row stands. With rows 17 apart,
            // a page starting at row 20 has a shift of 340. The painter does the same for the
            // cells, so bars and marks must use this shift too.
            const int shift = first < end ? layout->rows[first].y - layout->rows.front().y : 0;
            p.setFont(painter->normalFont());
            for (std::size_t r = first; r < end && r < zones.size(); ++r) {
                const int zone = zones[r];
                // Zones count from 1, so zone 1 is legendZones[0]. Zero, a negative number or a
                // number past the legend leaves the row unmarked.
                if (zone < 1 || static_cast<std::size_t>(zone) > legendZones.size()) continue;
                const ExportZone& z = legendZones[static_cast<std::size_t>(zone - 1)];
                const int y = layout->rows[r].y - shift;
                p.fillRect(QRect(f / 4, y + 1, f / 3, line - 2),
                           QColor::fromRgb(static_cast<QRgb>(ZonePaintOf(z.colour).bar)));
                p.setPen(Qt::black);
                p.drawText(QRect(markX, y, markWidth + f, line), Qt::AlignLeft | Qt::AlignVCenter,
                           qs(z.mark));
            }
            // Legend, rules and footnotes belong to the page holding the last row. The standings
            // without teams never get here, since their page is (0, 0).
            if (end == layout->rows.size() && end > first) {
                int y = (end > first ? layout->rows[end - 1].y - shift : 0) + line + f / 2;
                int x = f;
                p.setPen(Qt::black);
                for (std::size_t i = 0; i < legend.size() && i < legendZones.size(); ++i) {
                    p.fillRect(QRect(x, y + line / 4, line / 2, line / 2),
                               QColor::fromRgb(static_cast<QRgb>(ZonePaintOf(legendZones[i].colour).bar)));
                    const QString text = qs(legendZones[i].mark) + QStringLiteral(": ") + qs(legend[i]);
                    p.drawText(QRect(x + line, y, width, line), Qt::AlignLeft | Qt::AlignVCenter, text);
                    // Entries sit side by side: a square, the text one line height further right,
                    // and another line height before the next square. The text is measured on the
                    // device being drawn on.
                    x += line * 2 + QFontMetrics(painter->normalFont(), p.device()).horizontalAdvance(text);
                }
                if (!legend.empty()) y += line;
                p.drawText(QRect(f, y, width, line), Qt::AlignLeft | Qt::AlignVCenter, rules);
                for (const QString& note : footnotes) {
                    y += line;
                    p.drawText(QRect(f, y, width, line), Qt::AlignLeft | Qt::AlignVCenter, note);
                }
            }
            // Text search and copying read turned text poorly: the titles once
            // more, level and invisible, each on a line of its own in the
            // turned titles' area.
            p.setPen(QColor(0, 0, 0, 0));
            p.setFont(painter->normalFont());
            // The first title goes highest and the last one a line above the anchor: with three
            // titles they stand 3, 2 and 1 lines above it.
            for (std::size_t i = 0; i < layout->titles.size(); ++i)
                p.drawText(
                    QPoint(layout->titles[i].x, layout->titles[i].y - int(layout->titles.size() - i) * line),
                    layout->titles[i].text);
            p.restore();
        };
    };

    const std::size_t n = layout->rows.size();
    // Without teams there is no front row to measure from, so this case must leave before the row
    // arithmetic below. It still yields one page with the header lines.
    if (n == 0) {
        pages.push_back(page(0, 0));
        return;
    }
    // Rows that fit below the titles, at least one a page.
    const int firstRowTop = layout->rows.front().y - top;
    // Lines kept free under the rows for the legend, the rules and the corrections.
    const int below = (3 + static_cast<int>(footnotes.size())) * line;
    // The free lines are reserved on every page, since any page may turn out to be the last. For a
    // height of 900, a first row 137 below the top, a line of 17 and no footnotes: (900 - 137 - 7
    // - 51) / 17 = 41 rows. The minimum of 1 also keeps the loop below advancing.
    const std::size_t perPage =
        static_cast<std::size_t>(std::max(1, (height - firstRowTop - f / 2 - below) / line));
    for (std::size_t first = 0; first < n; first += perPage)
        pages.push_back(page(first, std::min(n, first + perPage)));
}

// Works in two steps: first everything is measured and turned into lines that know their height
// and how to draw themselves, then the lines are dealt out onto pages. Column widths are settled
// before any line is made, so all pages of a view share them.
void PrintDocument::addView(QPaintDevice& device, QSize pixels, const ExportItem& item,
                            std::vector<Page>& pages) const {
    const QString face = qs(season_.header.fontFace);
    const QFont normal = fonts_.makeFont(face, kViewFont);
    QFont bold = normal;
    bold.setBold(true);
    QFont title = fonts_.makeFont(face, kTitleFont);
    title.setBold(true);
    // Measured on the target device but with the unscaled view sizes; the page scale is applied
    // only while drawing.
    const QFontMetrics fm(normal, &device), bm(bold, &device), tm(title, &device);
    const int line = fm.height() + 4;
    const ExportTable& table = item.table;
    const int gap = wide(item) ? kCellGap / 3 : kCellGap;
    const bool rows = TableShown(item);

    // Column widths from the widest entry; full titles where they fit.
    std::vector<QString> headings;
    for (const ExportColumn& c : table.columns) headings.push_back(qs(c.title));
    std::vector<int> widths(headings.size(), 0);
    // Sets `widths` from the bold headings and the normal cells and returns their sum with a gap
    // after each column, the last one included. Rows may be shorter than the heading list.
    const auto measure = [&] {
        int total = 0;
        for (std::size_t c = 0; c < headings.size(); ++c) {
            widths[c] = bm.horizontalAdvance(headings[c]);
            for (const auto& row : table.rows)
                if (c < row.size()) widths[c] = std::max(widths[c], fm.horizontalAdvance(qs(row[c])));
            total += widths[c] + gap;
        }
        return total;
    };
    int tableWidth = rows ? measure() : 0;
    // All columns that have a short title switch together, and the widths are measured again
    // because they depended on the long ones. A table still too wide is scaled down below.
    if (tableWidth > kViewWidth) {
        for (std::size_t c = 0; c < headings.size(); ++c)
            if (!table.columns[c].shortTitle.empty()) headings[c] = qs(table.columns[c].shortTitle);
        tableWidth = measure();
    }
    // A ratio column: room left of the colon for its widest left side, the
    // column wide enough for both widest sides.
    std::vector<int> ratioLeft(headings.size(), 0);
    for (std::size_t c = 0; c < headings.size(); ++c) {
        if (table.columns[c].kind != ExportColumn::Kind::Ratio) continue;
        int right = 0;
        for (const auto& row : table.rows) {
            if (c >= row.size()) continue;
            const QString text = qs(GermanNumber(row[c]));
            const int colon = text.indexOf(QLatin1Char(':'));
            if (colon < 0) continue;
            // Left and right maxima are kept apart because they may come from different rows:
            // "102:9" and "8:110" together need room for "102:110".
            ratioLeft[c] = std::max(ratioLeft[c], fm.horizontalAdvance(text.left(colon)));
            right = std::max(right, fm.horizontalAdvance(text.mid(colon + 1)));
        }
        const int both = ratioLeft[c] + fm.horizontalAdvance(QLatin1Char(':')) + right;
        // With sides of 20 and 14 and a colon of 4, both is 38. A column of 30 grows to 38 and the
        // table by 8; in a column of 50 the spare 12 is halved and the left side becomes 26.
        if (both > widths[c]) {
            tableWidth += both - widths[c];
            widths[c] = both;
        } else {
            ratioLeft[c] += (widths[c] - both) / 2;  // centred under the title
        }
    }
    // A small table does not get enlarged: the layout is at least 700 wide. A table of 1050 units
    // on 2100 pixels gives a scale of 2 instead of 3, and more units of height per page.
    const int width = std::max(kViewWidth, tableWidth);
    const double scale = double(pixels.width()) / width;
    const int height = static_cast<int>(pixels.height() / scale);

    // Each line of the page: what it draws at its top y.
    using Line = std::function<void(QPainter&, int y)>;
    // Closures here capture by value, since they run long after this method has returned.
    std::vector<std::pair<int, Line>> lines;  // height, draw
    const QString heading = qs(item.title);
    lines.push_back({tm.height() + 10, [=](QPainter& p, int y) {
                         p.setFont(title);
                         p.drawText(
                             QRect(0, y, width, tm.height()), Qt::AlignLeft | Qt::TextSingleLine,
                             QFontMetrics(title, p.device()).elidedText(heading, Qt::ElideRight, width));
                     }});
    int labelWidth = 0;
    // One unit over the rounded advance, or the longest label may be elided.
    for (const auto& [label, value] : item.figures)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(qs(label)) + 1);
    // Labels get at most half the width, so that values keep the other half; a longer label is cut
    // with an ellipsis when drawn.
    labelWidth = std::min(labelWidth + kCellGap, width / 2);
    for (const auto& [label, value] : item.figures) {
        const QString l = qs(label), v = qs(GermanNumber(value));
        // A long value (a team's remaining opponents) wraps onto further lines
        // rather than losing its end.
        const int valueWidth = width - labelWidth;
        const QRect wrapped =
            fm.boundingRect(QRect(0, 0, valueWidth, 100 * line), Qt::AlignLeft | Qt::TextWordWrap, v);
        // A row keeps the 4 units of spacing that `line` adds, however often its value wraps. With
        // a font height of 16, one text line gives 20 and two give 32 + 4 = 36.
        const int rowHeight = std::max(line, wrapped.height() + line - fm.height());
        lines.push_back({rowHeight, [=](QPainter& p, int y) {
                             p.setFont(normal);
                             const QFontMetrics m(normal, p.device());
                             p.drawText(QRect(0, y, labelWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                                        m.elidedText(l, Qt::ElideRight, labelWidth - kCellGap));
                             // The value is aligned to the top, so it is moved down by half the
                             // spacing to level its first line with the vertically centred label.
                             p.drawText(QRect(labelWidth, y + (line - m.height()) / 2, valueWidth, rowHeight),
                                        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, v);
                         }});
    }
    if (item.hasChart) {
        // Nine twentieths of the width, 315 units for 700, but never more than is left under the
        // title on one page, because a line cannot be split across pages.
        const int chartHeight = std::min(width * 9 / 20, height - tm.height() - 10);
        const ExportChart chart = item.chart;
        const std::vector<std::string> legend = item.legend;
        lines.push_back({chartHeight, [=](QPainter& p, int y) {
                             PaintChart(p, chart, legend, QRectF(0, y + line / 2, width, chartHeight - line),
                                        normal);
                         }});
    }
    const std::vector<ExportColumn> columns = table.columns;
    // Draws one table row, for the headings as well as the data. The x steps repeat the widths and
    // gap used in measure(), so headings and cells line up.
    const auto cells = [=](QPainter& p, int y, const std::vector<QString>& row, const QFont& font,
                           bool header) {
        p.setFont(font);
        int x = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            // A missing cell is drawn as empty text, and x still moves on, so the columns after it
            // keep their places.
            const QString text = c < row.size() ? row[c] : QString();
            const int colon = text.indexOf(QLatin1Char(':'));
            // Headings and cells without a colon take the other branch and are centred in a ratio
            // column.
            if (columns[c].kind == ExportColumn::Kind::Ratio && colon >= 0 && !header) {
                // The colons of a column stand one above the other.
                const int half = ratioLeft[c];
                const QFontMetrics m(font, p.device());
                const int wc = m.horizontalAdvance(QLatin1Char(':'));
                p.drawText(QRect(x, y, half, line), Qt::AlignRight | Qt::AlignVCenter, text.left(colon));
                p.drawText(QRect(x + half, y, wc, line), Qt::AlignLeft | Qt::AlignVCenter,
                           QStringLiteral(":"));
                p.drawText(QRect(x + half + wc, y, widths[c] - half - wc, line),
                           Qt::AlignLeft | Qt::AlignVCenter, text.mid(colon + 1));
            } else {
                const Qt::Alignment align = columns[c].kind == ExportColumn::Kind::Text ? Qt::AlignLeft
                                            : columns[c].kind == ExportColumn::Kind::Number
                                                ? Qt::AlignRight
                                                : Qt::AlignHCenter;
                p.drawText(QRect(x, y, widths[c], line), align | Qt::AlignVCenter, text);
            }
            x += widths[c] + gap;
        }
    };
    const Line headerRow = [=](QPainter& p, int y) {
        cells(p, y, headings, bold, true);
        // tableWidth counts a gap after the last column, which the rule under the headings leaves
        // out.
        p.drawLine(0, y + line - 1, tableWidth - gap, y + line - 1);
    };

    // Fill pages line by line; rows continue under their repeated column titles.
    int y = 0;
    std::vector<std::pair<int, Line>> onPage;
    const auto flush = [&] {
        // The closure takes its own copy of `onPage`, so the list can be emptied right after it
        // for the next page.
        pages.push_back([=](QPainter& p) {
            p.save();
            p.scale(scale, scale);
            p.setPen(Qt::black);
            int at = 0;
            for (const auto& [h, draw] : onPage) {
                draw(p, at);
                at += h;
            }
            p.restore();
        });
        onPage.clear();
        y = 0;
    };
    const auto put = [&](int h, const Line& draw) {
        // A line that would cross the lower edge starts a new page. On an empty page it is placed
        // regardless, or a line taller than the page would produce empty pages without end.
        if (y + h > height && !onPage.empty()) flush();
        onPage.push_back({h, draw});
        y += h;
    };
    const auto text = [&](const QString& words) {
        put(line, [=](QPainter& p, int at) {
            p.setFont(normal);
            p.drawText(QRect(0, at, width, line), Qt::AlignLeft | Qt::AlignVCenter, words);
        });
    };
    for (const auto& [h, draw] : lines) put(h, draw);
    if (rows) {
        if (table.rows.empty()) {
            text(QStringLiteral("Keine Einträge."));
        } else {
            put(line / 2, [](QPainter&, int) {});
            put(line, headerRow);
            for (const auto& row : table.rows) {
                // The test that put() makes is made here beforehand, because a page broken inside
                // put() would begin with the row and lack the column titles.
                if (y + line > height) {
                    flush();
                    put(line, headerRow);
                }
                std::vector<QString> shown;
                // Cells beyond the known columns are dropped. Number and ratio cells go through
                // GermanNumber, as they did when the ratio sides were measured, while text cells
                // stay as they are.
                for (std::size_t c = 0; c < row.size() && c < columns.size(); ++c)
                    shown.push_back(
                        qs(columns[c].kind == ExportColumn::Kind::Text ? row[c] : GermanNumber(row[c])));
                put(line, [=](QPainter& p, int at) { cells(p, at, shown, normal, false); });
            }
            if (!table.note.empty()) text(qs(table.note));
            for (const std::string& line : table.footnotes) text(qs(line));
        }
    }
    // Closes the last page. The title line is always present, so each view yields at least one
    // page.
    flush();
}

// A3 is A4 grown by the square root of two each way.
QSize PrintDocument::wideArea(QSize pixels) const {
    // An upright area of 1000 x 1414 becomes 1414 x 2000. Without the A3 option a wide table is
    // laid out for the same paper, merely turned.
    return options_.wideOnA3 ? (QSizeF(pixels) * std::numbers::sqrt2).toSize() : pixels;
}

// Runs the full layout and counts the result; the page closures are built but not called.
int PrintDocument::pageCount(QPaintDevice& device, QSize pixels) const {
    return static_cast<int>(paginate(device, pixels, wideArea(pixels)).size());
}

QImage PrintDocument::pageImage(int index, QSize pixels) const {
    QImage probe(1, 1, QImage::Format_RGB32);  // the metrics of an image, as drawn on
    const QSize widePixels = wideArea(pixels);
    const std::vector<Sheet> pages = paginate(probe, pixels, widePixels);
    // The sheet has to be known before the image is made, since its orientation decides the
    // image's size. An index out of range gives a blank upright image.
    const bool turned = index >= 0 && index < static_cast<int>(pages.size()) &&
                        pages[static_cast<std::size_t>(index)].landscape;
    QImage image(turned ? widePixels.transposed() : pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (index >= 0 && index < static_cast<int>(pages.size())) {
        QPainter p(&image);
        pages[static_cast<std::size_t>(index)].draw(p);
    }
    return image;
}

int PrintDocument::print(QPagedPaintDevice& device) const {
    // Laid out for an upright page, whichever way the device was left.
    device.setPageOrientation(QPageLayout::Portrait);
    const QPageSize paper = device.pageLayout().pageSize();
    // Reads the layout the device has at the moment of the call, so size and orientation must be
    // set before it. The result is in pixels at the device's resolution.
    const auto area = [&] { return device.pageLayout().paintRectPixels(device.logicalDpiX()).size(); };
    const QSize pixels = area();
    QSize widePixels = pixels;
    // The A3 area is found by switching the device over, measuring and switching back, so the
    // margins in force are taken into account.
    if (options_.wideOnA3) {
        device.setPageSize(QPageSize(QPageSize::A3));
        widePixels = area();
        device.setPageSize(paper);
    }
    const std::vector<Sheet> pages = paginate(device, pixels, widePixels);
    const auto sheet = [&](const Sheet& s) {
        device.setPageSize(s.landscape && options_.wideOnA3 ? QPageSize(QPageSize::A3) : paper);
        device.setPageOrientation(s.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    };
    // The first page takes its size and orientation when painting begins, so they must be set
    // before begin().
    if (!pages.empty()) sheet(pages.front());
    QPainter p;
    if (!p.begin(&device)) return 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // For later pages the layout is changed before newPage(), because a change applies to
            // the page started next and not to the one being painted.
            sheet(pages[i]);
            device.newPage();
        }
        pages[i].draw(p);
    }
    p.end();
    return static_cast<int>(pages.size());
}

QByteArray PrintDocument::pdf() const {
    QByteArray bytes;
    {
        // The block ends the writer and then the buffer before the bytes are returned, so the file
        // is complete by then.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // Sets how many pixels the page has: the 180 mm between the margins come to about 2126 at
        // 300 dots per inch. The scale of a view is then about 3.
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Rasenchronist"));
        writer.setTitle(qs(season_.header.tableName));
        // Zero pages means either that painting could not begin or that there were no items; both
        // give an empty result.
        if (print(writer) == 0) return {};
    }
    return bytes;
}

bool RenderPdf(const LeagueTable& season, const std::vector<ExportItem>& items, bool wideOnA3,
               std::string& pdf, std::string& error) {
    // The command line has no window: fonts and painting need an application,
    // on the offscreen platform so that no display is needed.
    std::unique_ptr<QGuiApplication> app;
    QtMessageHandler previous = nullptr;
    if (!QCoreApplication::instance()) {
        // Standard error carries our messages only, not Qt's notes about the
        // missing session (XDG_RUNTIME_DIR and the like).
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        // Must be set before the application object is made, since the platform is chosen in its
        // constructor.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so
        // these must not be locals of this block.
        static int argc = 1;
        static char name[] = "rasenchronist";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    PrintOptions options;
    options.wideOnA3 = wideOnA3;
    // The font list is built here and not earlier, because the font database needs the
    // application. Document and fonts are temporaries and are gone before the application is taken
    // down below.
    const QByteArray bytes = PrintDocument(season, items, FontList(), options).pdf();
    // Only an application made here is ended, and Qt's messages stay silenced until it is gone. An
    // application that was already running keeps its handler.
    if (app) {
        app.reset();
        qInstallMessageHandler(previous);
    }
    // On failure `pdf` is left as it was and only `error` is set; on success it is the other way
    // round.
    if (bytes.isEmpty()) {
        error = "Die Seiten konnten nicht gezeichnet werden.";
        return false;
    }
    pdf.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

}  // namespace rzk
