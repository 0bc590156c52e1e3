#include "paint/PrintDocument.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <memory>
#include <variant>

#include "paint/QtText.h"
#include "paint/StandingsPainter.h"

namespace rzk {

namespace {

// Views are laid out on a page this many units wide, like a screen page, and
// scaled to the paper; wider tables shrink to fit.
constexpr int kViewWidth = 700;
constexpr int kViewFont = 13;
constexpr int kTitleFont = 18;
constexpr int kCellGap = 14;

}  // namespace

PrintDocument::PrintDocument(const LeagueTable& season, std::vector<ExportItem> items, FontList fonts)
    : season_(season), items_(std::move(items)), fonts_(std::move(fonts)) {}

std::vector<PrintDocument::Page> PrintDocument::paginate(QPaintDevice& device, QSize pixels) const {
    std::vector<Page> pages;
    for (const ExportItem& item : items_) {
        if (item.standings)
            addStandings(device, pixels, pages);
        else
            addView(device, pixels, item, pages);
    }
    return pages;
}

void PrintDocument::addStandings(QPaintDevice& device, QSize pixels, std::vector<Page>& pages) const {
    auto painter = std::make_shared<StandingsPainter>(&season_, fonts_);
    const QFontMetrics fm(painter->normalFont(), &device);
    auto layout = std::make_shared<StandingsLayout>(painter->layout(season_, fm));
    const int f = painter->fontSize();
    const int line = f + 2;
    const int top = std::min(0, painter->top(*layout, fm)) - f / 2;
    // Narrow standings are not blown up: at least the window's coloured area.
    const int width = std::max(painter->right(*layout, fm) + f, kBackgroundWidth);
    const double scale = double(pixels.width()) / width;
    const int height = static_cast<int>(pixels.height() / scale);  // in window units
    const QColor background = painter->background();

    auto page = [=](std::size_t first, std::size_t end) {
        return [=](QPainter& p) {
            p.save();
            p.scale(scale, scale);
            p.translate(0, -top);
            int bottom = layout->header.empty() ? 0 : layout->header.back().y + line;
            if (first < end) bottom = layout->rows.front().y + int(end - first) * line;
            p.fillRect(QRect(0, top, width, bottom + f / 2 - top), background);
            painter->paint(p, *layout, first, end, first == 0);
            p.restore();
        };
    };

    const std::size_t n = layout->rows.size();
    if (n == 0) {
        pages.push_back(page(0, 0));
        return;
    }
    // Rows that fit below the titles, at least one a page.
    const int firstRowTop = layout->rows.front().y - top;
    const std::size_t perPage =
        static_cast<std::size_t>(std::max(1, (height - firstRowTop - f / 2) / line));
    for (std::size_t first = 0; first < n; first += perPage)
        pages.push_back(page(first, std::min(n, first + perPage)));
}

void PrintDocument::addView(QPaintDevice& device, QSize pixels, const ExportItem& item,
                            std::vector<Page>& pages) const {
    const QString face = qs(season_.header.fontFace);
    const QFont normal = fonts_.makeFont(face, kViewFont);
    QFont bold = normal;
    bold.setBold(true);
    QFont title = fonts_.makeFont(face, kTitleFont);
    title.setBold(true);
    const QFontMetrics fm(normal, &device), bm(bold, &device), tm(title, &device);
    const int line = fm.height() + 4;
    const View& view = item.view;

    // Column widths from the widest entry; the titles as the exports name them.
    const std::vector<std::string> headings = view.hasRows ? ExportHeadings(item) : std::vector<std::string>();
    std::vector<int> widths(headings.size(), 0);
    for (std::size_t c = 0; c < headings.size(); ++c) widths[c] = bm.horizontalAdvance(qs(headings[c]));
    for (const auto& row : view.rows)
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], fm.horizontalAdvance(qs(row[c])));
    int tableWidth = 0;
    for (int w : widths) tableWidth += w + kCellGap;
    const int width = std::max(kViewWidth, tableWidth);
    const double scale = double(pixels.width()) / width;
    const int height = static_cast<int>(pixels.height() / scale);

    // Each line of the page: what it draws at its top y.
    using Line = std::function<void(QPainter&, int y)>;
    std::vector<std::pair<int, Line>> lines;  // height, draw
    const QString heading = qs(season_.header.tableName) + QStringLiteral(" – ") + qs(item.title);
    lines.push_back({tm.height() + 10, [=](QPainter& p, int y) {
                         p.setFont(title);
                         p.drawText(QRect(0, y, width, tm.height()), Qt::AlignLeft | Qt::TextSingleLine,
                                    QFontMetrics(title, p.device()).elidedText(heading, Qt::ElideRight, width));
                     }});
    for (const ViewField& field : view.fields) {
        if (!FieldShown(item, field)) continue;
        const QString text = qs(field.label.empty() ? field.control : field.label) + QStringLiteral(": ") +
                             qs(FieldText(field.value));
        lines.push_back({line, [=](QPainter& p, int y) {
                             p.setFont(normal);
                             p.drawText(QRect(0, y, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                                        QFontMetrics(normal, p.device()).elidedText(text, Qt::ElideRight, width));
                         }});
    }
    const auto cells = [=](QPainter& p, int y, const std::vector<std::string>& row, const QFont& font) {
        p.setFont(font);
        int x = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QString text = c < row.size() ? qs(row[c]) : QString();
            p.drawText(QRect(x, y, widths[c], line), Qt::AlignLeft | Qt::AlignVCenter, text);
            x += widths[c] + kCellGap;
        }
    };
    const Line headerRow = [=](QPainter& p, int y) {
        cells(p, y, headings, bold);
        p.drawLine(0, y + line - 1, tableWidth - kCellGap, y + line - 1);
    };

    // Fill pages line by line; rows continue under their repeated column titles.
    int y = 0;
    std::vector<std::pair<int, Line>> onPage;
    const auto flush = [&] {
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
        if (y + h > height && !onPage.empty()) flush();
        onPage.push_back({h, draw});
        y += h;
    };
    for (const auto& [h, draw] : lines) put(h, draw);
    if (view.hasRows) {
        if (view.rows.empty()) {
            put(line, [=](QPainter& p, int at) {
                p.setFont(normal);
                p.drawText(QRect(0, at, width, line), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Keine Einträge."));
            });
        } else {
            put(line / 2, [](QPainter&, int) {});
            put(line, headerRow);
            for (const auto& row : view.rows) {
                if (y + line > height) {
                    flush();
                    put(line, headerRow);
                }
                put(line, [=](QPainter& p, int at) { cells(p, at, row, normal); });
            }
        }
    }
    flush();
}

int PrintDocument::pageCount(QPaintDevice& device, QSize pixels) const {
    return static_cast<int>(paginate(device, pixels).size());
}

QImage PrintDocument::pageImage(int index, QSize pixels) const {
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    const std::vector<Page> pages = paginate(image, pixels);
    if (index >= 0 && index < static_cast<int>(pages.size())) {
        QPainter p(&image);
        pages[static_cast<std::size_t>(index)](p);
    }
    return image;
}

int PrintDocument::print(QPagedPaintDevice& device) const {
    const QSize pixels = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    const std::vector<Page> pages = paginate(device, pixels);
    QPainter p;
    if (!p.begin(&device)) return 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) device.newPage();
        pages[i](p);
    }
    p.end();
    return static_cast<int>(pages.size());
}

QByteArray PrintDocument::pdf() const {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Rasenchronist"));
        writer.setTitle(qs(season_.header.tableName));
        if (print(writer) == 0) return {};
    }
    return bytes;
}

bool RenderPdf(const LeagueTable& season, const std::vector<ExportItem>& items, std::string& pdf,
               std::string& error) {
    // The command line has no window: fonts and painting need an application,
    // on the offscreen platform so that no display is needed.
    std::unique_ptr<QGuiApplication> app;
    QtMessageHandler previous = nullptr;
    if (!QCoreApplication::instance()) {
        // Standard error carries our messages only, not Qt's notes about the
        // missing session (XDG_RUNTIME_DIR and the like).
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "rasenchronist";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    const QByteArray bytes = PrintDocument(season, items, FontList()).pdf();
    if (app) {
        app.reset();
        qInstallMessageHandler(previous);
    }
    if (bytes.isEmpty()) {
        error = "Die Seiten konnten nicht gezeichnet werden.";
        return false;
    }
    pdf.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

}  // namespace rzk
