// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/StandingsWindow.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "gui/widgets/QtText.h"

namespace rzk {

namespace {

// Shows the standings in an MDI subwindow whose scroll area paints through its owner. refresh
// rebuilds painter_ for the current season, and each paint lays the rows out anew from doc_, so no
// layout is kept between paints. wantedSize measures the same layout to find the size that shows
// everything, and fitInto applies it within the room given. Closing goes through an optional check
// before the signal is sent.
constexpr int kHorizontalUnit = 30;  // pixels per horizontal scroll step
constexpr int kScrollSteps = 30;
const QSize kStartSize(792, 481);

}  // namespace

// The scrolled content area of the window.
class StandingsWindow::Canvas : public QAbstractScrollArea {
public:
    explicit Canvas(StandingsWindow& owner) : QAbstractScrollArea(&owner), owner_(owner) {
        setFocusPolicy(Qt::StrongFocus);
        setFrameShape(QFrame::NoFrame);
        // The range is fixed and does not depend on the content: 30 steps of 30 pixels scroll at
        // most 900 pixels sideways.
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
        // At least 1, so a page click still moves when the viewport is smaller than one step; a
        // width of 792 gives 26.
        horizontalScrollBar()->setPageStep(std::max(1, viewport()->width() / kHorizontalUnit));
        verticalScrollBar()->setPageStep(std::max(1, viewport()->height() / owner_.fontSize()));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        owner_.paintStandings(painter, viewport()->rect());
    }
    // Repaints everything instead of shifting pixels, because the background stays in place while
    // the rows move.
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
    : QMdiSubWindow(parent), doc_(doc), fonts_(std::move(fonts)), painter_(nullptr, fonts_) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    canvas_ = new Canvas(*this);
    setWidget(canvas_);
    setGeometry(QRect(QPoint(0, 0), kStartSize));
    // Comes last because it uses canvas_; it also replaces the painter built above without a
    // season.
    refresh();
}

int StandingsWindow::fontSize() const { return painter_.fontSize(); }

void StandingsWindow::refresh() {
    // The page steps are updated right after, as they depend on the new painter's font size.
    painter_ = StandingsPainter(doc_.season ? &*doc_.season : nullptr, fonts_);
    canvas_->updatePageSteps();
    canvas_->viewport()->update();
}

QSize StandingsWindow::wantedSize() const {
    // Settles pending layout work, so the difference between window and viewport taken at the end
    // is the real one.
    if (layout()) layout()->activate();
    QSize content(kBackgroundWidth, kBackgroundHeight);
    if (doc_.season) {
        const QFontMetrics fm(painter_.normalFont(), canvas_->viewport());
        const StandingsLayout laid = painter_.layout(*doc_.season, fm);
        for (const StandingsRow& row : laid.rows) {
            content.setHeight(std::max(content.height(), row.y + 2 * fm.height()));
            for (const PlacedText& cell : row.cells) {
                const int width = fm.horizontalAdvance(cell.text);
                // The meaning of x depends on the alignment: left edge, middle or right edge. For
                // x = 100 and a width of 40 the text ends at 140, 120 or 100.
                const int right = cell.align == PlacedText::Align::Left     ? cell.x + width
                                  : cell.align == PlacedText::Align::Centre ? cell.x + width / 2
                                                                            : cell.x;
                content.setWidth(std::max(content.width(), right + fm.averageCharWidth()));
            }
        }
        for (const PlacedText& note : laid.notes) {
            content.setHeight(std::max(content.height(), note.y + 2 * fm.height()));
            content.setWidth(std::max(content.width(), note.x + fm.horizontalAdvance(note.text)));
        }
    }
    // Adds what surrounds the viewport: title bar, borders and scroll bars.
    return content + (size() - canvas_->viewport()->size());
}

void StandingsWindow::fitInto(const QSize& room) {
    // The room is applied last and wins over the minimum: 700 by 600 wanted in a room of 1000 by
    // 500 becomes 792 by 600, then 792 by 500.
    resize(wantedSize().expandedTo(kStartSize).boundedTo(room));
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
    painter.fillRect(QRect(0, 0, kBackgroundWidth, kBackgroundHeight), painter_.background());

    // Limits the scroll offset to the rows and notes; the caller gets the painter back without the
    // shift.
    painter.save();
    const QPoint offset = canvas_->offset();
    painter.translate(-offset.x(), -offset.y());
    const QFontMetrics fm(painter_.normalFont(), painter.device());
    const StandingsLayout layout = painter_.layout(season, fm);
    painter_.paint(painter, layout, 0, layout.rows.size(), true);
    painter_.paintNotes(painter, layout);
    painter.restore();
}

void StandingsWindow::closeEvent(QCloseEvent* event) {
    // Without a check set, the window closes unasked.
    if (closeCheck_ && !closeCheck_()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    // Sent only if the base class accepted the close too, so listeners do not drop a window that
    // stays open.
    if (event->isAccepted()) emit closedByUser();
}

}  // namespace rzk
