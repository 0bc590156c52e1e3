// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed pages: the standings drawn as the window draws them, fitted to
// the page width, and each view as a plain table, long lists continued on
// further pages under their repeated column titles. The preview, the printer
// and the PDF file all get these same pages.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

#include "core/views/Export.h"
#include "core/data/Records.h"
#include "paint/FontList.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace rzk {

struct PrintOptions {
    bool windowColours = false;  // the standings in the window's colours, not black on white
    std::string printDate;       // on every page; empty: today
};

class PrintDocument {
public:
    PrintDocument(const LeagueTable& season, std::vector<ExportItem> items, FontList fonts,
                  PrintOptions options = {});

    // Paints every page onto a printer or PDF writer; returns the page count.
    int print(QPagedPaintDevice& device) const;
    // The same pages as an A4 PDF file's bytes; empty when nothing could be drawn.
    QByteArray pdf() const;
    // The pages for a printable area of `pixels` on `device` (for its font metrics).
    int pageCount(QPaintDevice& device, QSize pixels) const;
    // One page drawn on a white image of `pixels` (tests, thumbnails), with
    // its head and foot line; a page turned to landscape on `pixels` transposed.
    QImage pageImage(int index, QSize pixels) const;

private:
    using Page = std::function<void(QPainter&)>;
    struct Sheet {
        Page draw;
        bool landscape = false;
    };
    std::vector<Sheet> paginate(QPaintDevice& device, QSize pixels) const;
    static bool wide(const ExportItem& item);
    void addStandings(QPaintDevice& device, QSize pixels, const ExportItem& item,
                      std::vector<Page>& pages) const;
    void addView(QPaintDevice& device, QSize pixels, const ExportItem& item, std::vector<Page>& pages) const;

    LeagueTable season_;
    std::vector<ExportItem> items_;
    FontList fonts_;
    PrintOptions options_;
};

// The PDF of the items, as the preview shows them (for `export --format pdf`).
// Creates an offscreen application when none runs yet.
bool RenderPdf(const LeagueTable& season, const std::vector<ExportItem>& items, std::string& pdf,
               std::string& error);

}  // namespace rzk
