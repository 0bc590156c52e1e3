// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/StandingsPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "core/data/PointCorrections.h"
#include "core/data/Ranking.h"
#include "core/views/StandingsText.h"
#include "paint/QtText.h"

namespace rzk {

namespace {

// Turns a league season into text with fixed coordinates and paints that placement, whole or in
// slices of rows. layoutStandings does the arithmetic and needs only a function that measures
// text; StandingsPainter supplies that function from font metrics, together with fonts, colours
// and the trend signs. A caller first asks for the layout, may ask how far it reaches with top()
// and right(), and then passes the same layout to paint(). The metrics should belong to the device
// painted on, since the columns are spaced by them.
constexpr int kDefaultFontSize = 15;
constexpr int kLargestFontSize = 200;  // the font dialog offers up to 100

}  // namespace

// The lowest byte is red, then green, then blue, and the highest byte is ignored: 0x008000 gives a
// green of 128, 0x0000FF a pure red.
QColor fromColourRef(std::uint32_t c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// The order is a preference: Symbol counts only where Wingdings is not installed, and the signs
// are drawn by hand where both are missing.
TrendStyle chooseTrendStyle(const FontList& fonts) {
    if (fonts.find(QStringLiteral("Wingdings")) >= 0) return TrendStyle::Wingdings;
    if (fonts.find(QStringLiteral("Symbol")) >= 0) return TrendStyle::Symbol;
    return TrendStyle::Drawn;
}

// `trend` indexes the tables, so the range check has to come first. A null character means that
// there is nothing to print as text, either for an unknown trend or because the signs are drawn as
// shapes.
QChar trendCharacter(TrendStyle style, int trend) {
    static constexpr char16_t wingdings[] = {233, 108, 234};
    static constexpr char16_t symbol[] = {173, 168, 175};
    if (trend < 0 || trend > 2) return QChar();
    switch (style) {
    case TrendStyle::Wingdings: return QChar(wingdings[trend]);
    case TrendStyle::Symbol: return QChar(symbol[trend]);
    case TrendStyle::Drawn: break;
    }
    return QChar();
}

// Zero or a negative size, as in a season without a chosen font, becomes 15; 250 is cut to 200.
int drawingFontSize(int headerSize) {
    if (headerSize <= 0) return kDefaultFontSize;
    return std::min(headerSize, kLargestFontSize);
}

// All y values are the tops of text lines; the painter adds the ascent. For a font size of 15 the
// header lines start at 45 and lie 17 apart, and the first team row is at 45 + 5 * 17 = 130.
StandingsLayout layoutStandings(const LeagueTable& season, int fontSize, const TextWidth& width) {
    using Align = PlacedText::Align;
    const int f = fontSize;
    const TableHeader& h = season.header;
    const int y0 = f + 30;
    const int line = f + 2;

    StandingsLayout out;
    const std::vector<std::string> lines = StandingsHeaderLines(h);
    for (std::size_t i = 0; i < lines.size(); ++i)
        out.header.push_back({qs(lines[i]), f, y0 + static_cast<int>(i) * line, Align::Left});
    // Without teams only the header lines are returned; callers must expect empty rows and titles.
    if (season.teams.empty()) return out;

    // Columns are spaced by sample digits and not by the values, so they stay put from one day to
    // the next. Only the names and the withdrawn mark are measured from the data.
    const int w3 = width(QStringLiteral("88."));
    const int w2 = width(QStringLiteral("88"));
    const int w3b = width(QStringLiteral("888"));
    const int wColon = width(QStringLiteral(":"));
    const int wBlanks = width(QStringLiteral("   "));
    int longestName = 0;
    // A withdrawn team's "zurückgezogen" is wider than any place: the rows move right for it.
    int placeWidth = w3;
    for (const TeamEntry& t : season.teams) {
        longestName = std::max(longestName, width(qs(MarkedName(t))));
        if (t.place == kWithdrawnPlace) placeWidth = std::max(placeWidth, width(qs(PlaceText(t.place))));
    }

    int y = y0 + 5 * line;
    for (const TeamEntry& t : season.teams) {
        // Column titles are taken from the first row alone, as its x positions hold for the rest
        // too.
        const bool first = out.rows.empty();
        StandingsRow row;
        row.y = y;
        row.trend = t.trend;
        // The right edge of the place, not its left. From here on x is moved step by step, and
        // put() reads it by reference, so the order of steps and calls sets the columns.
        int x = f + placeWidth + 20;
        // `title`: the column's index among the standings titles, its title over this cell.
        auto put = [&](const QString& text, Align align, int title = -1) {
            row.cells.push_back({text, x, y, align});
            if (first && title >= 0)
                out.titles.push_back(
                    {qs(StandingsTitles()[static_cast<std::size_t>(title)]), x, y - f / 2, Align::Left});
        };
        auto num = [](int v) { return QString::number(v); };

        put(qs(PlaceText(t.place)), Align::Right);
        x += w3 + 2;
        put(qs(MarkedName(t)), Align::Left);
        x += longestName + 3 * w2;
        put(num(t.games), Align::Right, 2);
        x += 2 * w2;
        put(num(t.homeGames), Align::Right, 3);
        x += 2 * w2;
        put(num(t.awayGames), Align::Right, 4);
        x += 3 * w2;
        put(num(t.wins), Align::Right, 5);
        x += 2 * w2;
        put(num(t.draws), Align::Right, 6);
        x += 2 * w2;
        put(num(t.losses), Align::Right, 7);
        x += 4 * w2;
        put(num(t.goalsScored), Align::Right);
        // The score is built around its colon: with a colon width of 4 and the scored goals ending
        // at 100, the colon is centred on 104 and the conceded goals begin at 110.
        x += wColon;
        put(QStringLiteral(":"), Align::Centre, 8);
        x += wColon + 2;
        put(num(t.goalsConceded), Align::Left);
        x += w3b + 2 * w2;
        if (h.pointRule == PointRule::ThreePoints) {
            // The plus points alone, ending where the colon would stand; the trend keeps its place.
            const int right = x + wColon;
            // The correction is added to the plus points here and in the other branch, so the
            // figure shown already contains it.
            row.cells.push_back({num(t.plusPoints + t.correction), right, y, Align::Right});
            if (first)
                out.titles.push_back(
                    {QString::fromUtf8(PointsColumnTitle(h.pointRule)), right - w2, y - f / 2, Align::Left});
            // The same total as the two steps in the other branch, which is what keeps the trend
            // column in place.
            x += 2 * wColon + 2;
        } else {
            put(num(t.plusPoints + t.correction), Align::Right);
            x += wColon;
            put(QStringLiteral(":"), Align::Centre, 9);
            x += wColon + 2;
            put(num(t.minusPoints), Align::Left);
        }
        x += w2 + wBlanks;
        row.trendX = x;
        if (first) out.titles.push_back({qs(StandingsTitles()[10]), x, y - f / 2, Align::Left});

        out.rows.push_back(std::move(row));
        y += line;
    }
    // After the rows y is already one line below the last one, and each note moves on before it is
    // placed. This leaves one blank line: with the last row at 419 the first note is at 453.
    for (const std::string& note : CorrectionNotes(season, StandingsDay(season))) {
        y += line;
        out.notes.push_back({qs(note), f, y, Align::Left});
    }
    return out;
}

// A null season gives a usable painter with default size, face and colours.
StandingsPainter::StandingsPainter(const LeagueTable* season, const FontList& fonts)
    : fontSize_(drawingFontSize(season ? season->header.fontSize : kDefaultFontSize)) {
    const int f = fontSize_;
    QString face = season ? qs(season->header.fontFace) : QStringLiteral("Times New Roman");
    // The font dialog accepts the first letters of a face and stores them as
    // typed; draw with the face they stand for, as the dialog did.
    if (!face.isEmpty() && fonts.find(face) < 0) {
        // Reached only when no face matches exactly. The list is sorted, so the first face with
        // this beginning wins; if none has it, the name goes to makeFont unchanged.
        for (const QString& listed : fonts.faces()) {
            if (listed.startsWith(face, Qt::CaseInsensitive)) {
                face = listed;
                break;
            }
        }
    }
    normalFont_ = fonts.makeFont(face, f);
    trendStyle_ = chooseTrendStyle(fonts);
    switch (trendStyle_) {
    case TrendStyle::Wingdings: trendFont_ = fonts.makeFont(QStringLiteral("Wingdings"), f - 2); break;
    case TrendStyle::Symbol: trendFont_ = fonts.makeFont(QStringLiteral("Symbol"), f - 2); break;
    case TrendStyle::Drawn: trendFont_ = normalFont_; break;
    }
    background_ = fromColourRef(season ? season->header.backgroundColour : kGreen);
    text_ = fromColourRef(season ? season->header.textColour : 0);
}

// The callback holds `fm` by reference, which is enough because it is used only during this call.
StandingsLayout StandingsPainter::layout(const LeagueTable& season, const QFontMetrics& fm) const {
    return layoutStandings(season, fontSize_, [&fm](const QString& s) { return fm.horizontalAdvance(s); });
}

int StandingsPainter::right(const StandingsLayout& layout, const QFontMetrics& fm) const {
    int r = 0;
    for (const PlacedText& t : layout.header) r = std::max(r, t.x + fm.horizontalAdvance(t.text));
    // A turned title covers (width + height) / sqrt(2) in each direction; the factor is rounded up
    // a little and the result as well. A title 60 wide and 18 high needs 56 units.
    for (const PlacedText& t : layout.titles)  // turned 45 degrees: the width shrinks by 1/sqrt(2)
        r = std::max(
            r, t.x + static_cast<int>(std::ceil((fm.horizontalAdvance(t.text) + fm.height()) * 0.7072)));
    for (const StandingsRow& row : layout.rows) {
        // How far a cell reaches depends on its anchor: a left-aligned one by its full width, a
        // centred one by half, a right-aligned one not at all.
        for (const PlacedText& t : row.cells) {
            const int w = fm.horizontalAdvance(t.text);
            r = std::max(r, t.align == PlacedText::Align::Left     ? t.x + w
                            : t.align == PlacedText::Align::Centre ? t.x + w / 2
                                                                   : t.x);
        }
        r = std::max(r, row.trendX + fontSize_);
    }
    return r;
}

// The smaller of the first header line's top and the highest corner of the turned titles, by the
// same measure as in right(). The result may be negative.
int StandingsPainter::top(const StandingsLayout& layout, const QFontMetrics& fm) const {
    int t = layout.header.empty() ? 0 : layout.header.front().y;
    for (const PlacedText& title : layout.titles)
        t = std::min(t, title.y - static_cast<int>(
                                      std::ceil((fm.horizontalAdvance(title.text) + fm.height()) * 0.7072)));
    return t;
}

// Draws rows from `firstRow` up to but not including `endRow`, moved up so that the first of them
// stands in the place of the table's first row. Titles are drawn each time, header lines on
// request, and notes not at all.
void StandingsPainter::paint(QPainter& painter, const StandingsLayout& layout, std::size_t firstRow,
                             std::size_t endRow, bool headerLines) const {
    painter.save();
    painter.setFont(normalFont_);
    painter.setPen(text_);
    painter.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics fm = painter.fontMetrics();
    // Turns an anchor into the left end of the baseline, which is what drawText expects for a
    // point.
    auto draw = [&](const PlacedText& t, int dy) {
        const int w = fm.horizontalAdvance(t.text);
        int x = t.x;
        if (t.align == PlacedText::Align::Right) x -= w;
        if (t.align == PlacedText::Align::Centre) x -= w / 2;
        painter.drawText(QPoint(x, t.y - dy + fm.ascent()), t.text);
    };
    if (headerLines)
        for (const PlacedText& t : layout.header) draw(t, 0);
    for (const PlacedText& t : layout.titles) {
        painter.save();
        painter.translate(t.x, t.y);
        // The origin is moved to the anchor first, so the text turns about its own lower left
        // corner and rises to the right.
        painter.rotate(-45);
        painter.drawText(QPoint(0, -fm.descent()), t.text);  // left bottom corner at the anchor
        painter.restore();
    }
    // An end past the table is cut back, and an empty range draws no rows; the front row is read
    // only once a row is known to exist.
    endRow = std::min(endRow, layout.rows.size());
    if (firstRow < endRow) {
        const int dy = layout.rows[firstRow].y - layout.rows.front().y;
        for (std::size_t i = firstRow; i < endRow; ++i) {
            for (const PlacedText& t : layout.rows[i].cells) draw(t, dy);
            drawTrend(painter, layout.rows[i], dy);
        }
    }
    painter.restore();
}

// Notes keep the y of the full layout, so they fit under a table painted from its first row to its
// last. The printed pages write their footnotes themselves instead.
void StandingsPainter::paintNotes(QPainter& painter, const StandingsLayout& layout) const {
    painter.save();
    painter.setFont(normalFont_);
    painter.setPen(text_);
    const QFontMetrics fm = painter.fontMetrics();
    for (const PlacedText& t : layout.notes) painter.drawText(QPoint(t.x, t.y + fm.ascent()), t.text);
    painter.restore();
}

// Centres the sign on trendX, either as a character of the symbol font or as a shape: an upward
// arrow for 0, a dot for 1, a downward arrow for 2, and nothing for other values.
void StandingsPainter::drawTrend(QPainter& painter, const StandingsRow& row, int dy) const {
    const int top = row.y - dy + 1;
    if (trendStyle_ != TrendStyle::Drawn) {
        const QChar c = trendCharacter(trendStyle_, row.trend);
        if (c.isNull()) return;
        painter.save();
        painter.setFont(trendFont_);
        const QFontMetrics tm = painter.fontMetrics();
        const QString s(c);
        painter.drawText(QPoint(row.trendX - tm.horizontalAdvance(s) / 2, top + tm.ascent()), s);
        painter.restore();
        return;
    }

    // No symbol font here: arrows and a dot as high as the capitals of the text.
    const QFontMetricsF fm(normalFont_, painter.device());
    const qreal h = std::max<qreal>(fm.capHeight(), 3.0);
    // Puts the lower edge of the shape on the baseline of the row's text, so it spans the height
    // of a capital letter.
    const qreal y = top + fm.ascent() - h;
    const qreal cx = row.trendX;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(text_);
    const qreal headHalf = h * 0.45;
    const qreal headHeight = h * 0.55;
    // The stem is at least 2 units wide in total, so it stays visible in small fonts. For a
    // capital height of 10 it is 2.6 wide under a head 9 wide and 5.5 high.
    const qreal stemHalf = std::max<qreal>(h * 0.13, 1.0);
    if (row.trend == 0 || row.trend == 2) {
        QPainterPath arrow;
        // Stem and head overlap by half a unit to leave no seam. With the default odd-even rule
        // that overlap would stay unfilled; with winding fill the points must run in the same
        // direction as the rectangle, as they do in both arrows.
        arrow.setFillRule(Qt::WindingFill);
        if (row.trend == 0) {
            arrow.addPolygon(QPolygonF({QPointF(cx, y), QPointF(cx + headHalf, y + headHeight),
                                        QPointF(cx - headHalf, y + headHeight)}));
            arrow.addRect(QRectF(cx - stemHalf, y + headHeight - 0.5, 2 * stemHalf, h - headHeight + 0.5));
        } else {
            arrow.addPolygon(QPolygonF({QPointF(cx, y + h), QPointF(cx - headHalf, y + h - headHeight),
                                        QPointF(cx + headHalf, y + h - headHeight)}));
            arrow.addRect(QRectF(cx - stemHalf, y, 2 * stemHalf, h - headHeight + 0.5));
        }
        painter.drawPath(arrow);
    } else if (row.trend == 1) {
        // The dot is centred at half the capital height: for a height of 10 its radius is 3.2.
        const qreal r = h * 0.32;
        painter.drawEllipse(QPointF(cx, y + h / 2), r, r);
    }
    painter.restore();
}

}  // namespace rzk
