// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <array>

#include "gui/shell/Resources.h"

namespace rzk {

namespace {

// Supplies the program icon through an icon engine that loads its PNG files one at a time on
// demand. Requests arrive at pixmap, which has file choose and cache a source and then shrinks it
// if needed. These sizes must stay ascending, since the search in file and the use of back() as
// the largest depend on it.
constexpr std::array<int, 4> kSizes = {16, 32, 48, 128};

class AppIconEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new AppIconEngine(*this); }
    QString key() const override { return QStringLiteral("rasenchronist-appicon"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int s : kSizes) sizes.append(QSize(s, s));
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The icons are square, so the shorter side decides, up to 128: 200x40 gives 40x40, and
        // 300x300 gives 128x128.
        const int side = std::min(size.width(), size.height());
        return QSize(std::min(side, kSizes.back()), std::min(side, kSizes.back()));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QPixmap& best = file(size);
        // Scaled down to fit, never blown up.
        if (best.width() <= size.width() && best.height() <= size.height()) return best;
        return best.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    // The smallest file at least as large as asked, else the largest.
    const QPixmap& file(const QSize& size) {
        // The longer side decides: for 40x40 the search passes 16 and 32 and stops at 48. It also
        // stops at the last index, so 200x200 gets the 128 file.
        std::size_t i = 0;
        while (i + 1 < kSizes.size() && kSizes[i] < std::max(size.width(), size.height())) ++i;
        QPixmap& p = decoded_[i];
        // A failed load leaves the pixmap null, so the next request tries again.
        if (p.isNull()) {
            EnsureResources();
            p.load(QStringLiteral(":/icons/appicon-%1.png").arg(kSizes[i]));
        }
        return p;
    }

    // Runs parallel to kSizes: entry i holds the file of size kSizes[i], or null until it is
    // needed.
    std::array<QPixmap, kSizes.size()> decoded_{};
};

}  // namespace

// The QIcon takes ownership of the engine.
QIcon AppIcon() { return QIcon(new AppIconEngine); }

}  // namespace rzk
