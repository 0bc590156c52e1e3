#include "gui/shell/StandingsWindow.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QScrollBar>
#include <algorithm>

#include "gui/widgets/QtText.h"

namespace rzk {

namespace {

constexpr int kDefaultFontSize = 15;
constexpr int kLargestFontSize = 200;  // the font dialog offers up to 100
constexpr int kHorizontalUnit = 30;    // pixels per horizontal scroll step
constexpr int kScrollSteps = 30;

// The header stores colours as red + 256 * green + 65536 * blue.
QColor fromColourRef(std::uint32_t c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

}  // namespace

TrendStyle chooseTrendStyle(const FontList& fonts) {
    if (fonts.find(QStringLiteral("Wingdings")) >= 0) return TrendStyle::Wingdings;
    if (fonts.find(QStringLiteral("Symbol")) >= 0) return TrendStyle::Symbol;
    return TrendStyle::Drawn;
}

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

int drawingFontSize(int headerSize) {
    if (headerSize <= 0) return kDefaultFontSize;
    return std::min(headerSize, kLargestFontSize);
}

StandingsLayout layoutStandings(const LeagueTable& season, int fontSize, const TextWidth& width) {
    using Align = StandingsText::Align;
    const int f = fontSize;
    const TableHeader& h = season.header;
    const int y0 = f + 30;
    const int line = f + 2;

    StandingsLayout out;
    out.header = {
        {qs(h.tableName), f, y0, Align::Left},
        {QStringLiteral("Erstelldatum: ") + qs(h.created), f, y0 + line, Align::Left},
        {QStringLiteral("Letzte Änderung: ") + qs(h.changed), f, y0 + 2 * line, Align::Left},
        {QString::number(h.currentDay) + QStringLiteral(". Spieltag"), f, y0 + 3 * line, Align::Left},
    };
    if (season.teams.empty()) return out;

    const int w3 = width(QStringLiteral("88."));
    const int w2 = width(QStringLiteral("88"));
    const int w3b = width(QStringLiteral("888"));
    const int wColon = width(QStringLiteral(":"));
    const int wBlanks = width(QStringLiteral("   "));
    int longestName = 0;
    for (const TeamEntry& t : season.teams) longestName = std::max(longestName, width(qs(t.name)));

    int y = y0 + 5 * line;
    for (const TeamEntry& t : season.teams) {
        const bool first = out.rows.empty();
        StandingsRow row;
        row.y = y;
        row.trend = t.trend;
        int x = f + w3 + 20;
        auto put = [&](const QString& text, Align align, const char* title = nullptr) {
            row.cells.push_back({text, x, y, align});
            if (first && title) out.titles.push_back({QString::fromUtf8(title), x, y - f / 2, Align::Left});
        };
        auto num = [](int v) { return QString::number(v); };

        put(num(t.place) + QLatin1Char('.'), Align::Right);
        x += w3 + 2;
        put(qs(t.name), Align::Left);
        x += longestName + 3 * w2;
        put(num(t.games), Align::Right, "Absolvierte Spiele");
        x += 2 * w2;
        put(num(t.homeGames), Align::Right, "Heimspiele");
        x += 2 * w2;
        put(num(t.awayGames), Align::Right, "Auswärtsspiele");
        x += 3 * w2;
        put(num(t.wins), Align::Right, "Siege");
        x += 2 * w2;
        put(num(t.draws), Align::Right, "Unentschieden");
        x += 2 * w2;
        put(num(t.losses), Align::Right, "Niederlagen");
        x += 4 * w2;
        put(num(t.goalsScored), Align::Right);
        x += wColon;
        put(QStringLiteral(":"), Align::Centre, "Torverhältnis");
        x += wColon + 2;
        put(num(t.goalsConceded), Align::Left);
        x += w3b + 2 * w2;
        put(num(t.plusPoints), Align::Right);
        x += wColon;
        put(QStringLiteral(":"), Align::Centre, "Punktverhältnis");
        x += wColon + 2;
        put(num(t.minusPoints), Align::Left);
        x += w2 + wBlanks;
        row.trendX = x;
        if (first) out.titles.push_back({QStringLiteral("Tendenz"), x, y - f / 2, Align::Left});

        out.rows.push_back(std::move(row));
        y += line;
    }
    return out;
}

// The scrolled content area of the window.
class StandingsWindow::Canvas : public QAbstractScrollArea {
public:
    explicit Canvas(StandingsWindow& owner) : QAbstractScrollArea(&owner), owner_(owner) {
        setFocusPolicy(Qt::StrongFocus);
        setFrameShape(QFrame::NoFrame);
        horizontalScrollBar()->setRange(0, kScrollSteps);
        verticalScrollBar()->setRange(0, kScrollSteps);
        horizontalScrollBar()->setSingleStep(1);
        verticalScrollBar()->setSingleStep(1);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

    // Scroll position in pixels: 30 per horizontal step, one font size per vertical step.
    QPoint offset() const {
        return {horizontalScrollBar()->value() * kHorizontalUnit,
                verticalScrollBar()->value() * owner_.fontSize()};
    }

    void updatePageSteps() {
        horizontalScrollBar()->setPageStep(std::max(1, viewport()->width() / kHorizontalUnit));
        verticalScrollBar()->setPageStep(std::max(1, viewport()->height() / owner_.fontSize()));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        owner_.paintStandings(painter, viewport()->rect());
    }
    void scrollContentsBy(int, int) override { viewport()->update(); }
    void resizeEvent(QResizeEvent* event) override {
        QAbstractScrollArea::resizeEvent(event);
        updatePageSteps();
    }

private:
    StandingsWindow& owner_;
};

StandingsWindow::StandingsWindow(Document& doc, const QString& caption, QWidget* parent)
    : StandingsWindow(doc, caption, FontList(), parent) {}

StandingsWindow::StandingsWindow(Document& doc, const QString& caption, FontList fonts, QWidget* parent)
    : QMdiSubWindow(parent), doc_(doc), fonts_(std::move(fonts)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    canvas_ = new Canvas(*this);
    setWidget(canvas_);
    setGeometry(0, 0, 792, 481);
    refresh();
}

int StandingsWindow::fontSize() const {
    return drawingFontSize(doc_.season ? doc_.season->header.fontSize : kDefaultFontSize);
}

void StandingsWindow::refresh() {
    const int f = fontSize();
    QString face = doc_.season ? qs(doc_.season->header.fontFace) : QStringLiteral("Times New Roman");
    // The font dialog accepts the first letters of a face and stores them as
    // typed; draw with the face they stand for, as the dialog did.
    if (!face.isEmpty() && fonts_.find(face) < 0) {
        for (const QString& listed : fonts_.faces()) {
            if (listed.startsWith(face, Qt::CaseInsensitive)) {
                face = listed;
                break;
            }
        }
    }
    normalFont_ = fonts_.makeFont(face, f);
    trendStyle_ = chooseTrendStyle(fonts_);
    switch (trendStyle_) {
    case TrendStyle::Wingdings: trendFont_ = fonts_.makeFont(QStringLiteral("Wingdings"), f - 2); break;
    case TrendStyle::Symbol: trendFont_ = fonts_.makeFont(QStringLiteral("Symbol"), f - 2); break;
    case TrendStyle::Drawn: trendFont_ = normalFont_; break;
    }
    background_ = fromColourRef(doc_.season ? doc_.season->header.backgroundColour : kGreen);
    canvas_->updatePageSteps();
    canvas_->viewport()->update();
}

void StandingsWindow::render(QPainter& painter) const {
    const QPaintDevice* device = painter.device();
    paintStandings(painter, QRect(0, 0, device->width(), device->height()));
}

void StandingsWindow::paintStandings(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, palette().color(QPalette::Window));
    if (!doc_.season) return;
    const LeagueTable& season = *doc_.season;

    // The background stays put while the standings scroll.
    painter.fillRect(QRect(0, 0, kBackgroundWidth, kBackgroundHeight), background_);

    painter.save();
    const QPoint offset = canvas_->offset();
    painter.translate(-offset.x(), -offset.y());
    painter.setFont(normalFont_);
    painter.setPen(fromColourRef(season.header.textColour));
    painter.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics fm = painter.fontMetrics();
    const StandingsLayout layout =
        layoutStandings(season, fontSize(), [&fm](const QString& s) { return fm.horizontalAdvance(s); });

    auto draw = [&](const StandingsText& t) {
        const int w = fm.horizontalAdvance(t.text);
        int x = t.x;
        if (t.align == StandingsText::Align::Right) x -= w;
        if (t.align == StandingsText::Align::Centre) x -= w / 2;
        painter.drawText(QPoint(x, t.y + fm.ascent()), t.text);
    };
    for (const StandingsText& t : layout.header) draw(t);
    for (const StandingsText& t : layout.titles) {
        painter.save();
        painter.translate(t.x, t.y);
        painter.rotate(-45);
        painter.drawText(QPoint(0, -fm.descent()), t.text);  // left bottom corner at the anchor
        painter.restore();
    }
    for (const StandingsRow& row : layout.rows) {
        for (const StandingsText& t : row.cells) draw(t);
        drawTrend(painter, row);
    }
    painter.restore();
}

void StandingsWindow::drawTrend(QPainter& painter, const StandingsRow& row) const {
    const int top = row.y + 1;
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
    const QFontMetricsF fm(normalFont_);
    const qreal h = std::max<qreal>(fm.capHeight(), 3.0);
    const qreal y = top + fm.ascent() - h;
    const qreal cx = row.trendX;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fromColourRef(doc_.season->header.textColour));
    const qreal headHalf = h * 0.45;
    const qreal headHeight = h * 0.55;
    const qreal stemHalf = std::max<qreal>(h * 0.13, 1.0);
    if (row.trend == 0 || row.trend == 2) {
        QPainterPath arrow;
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
        const qreal r = h * 0.32;
        painter.drawEllipse(QPointF(cx, y + h / 2), r, r);
    }
    painter.restore();
}

void StandingsWindow::closeEvent(QCloseEvent* event) {
    if (closeCheck_ && !closeCheck_()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted()) emit closedByUser();
}

}  // namespace rzk
