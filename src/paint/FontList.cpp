// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/FontList.h"

#include <QFontDatabase>
#include <algorithm>

namespace rzk {

namespace {
constexpr const char* kFallbackFace = "Times New Roman";
}

FontList::FontList() {
    QStringList faces;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family)) faces.push_back(family);
    }
    *this = FontList(std::move(faces));
}

FontList::FontList(QStringList faces) : faces_(std::move(faces)) {
    // Stable, so faces that differ only in letter case keep their order.
    std::stable_sort(faces_.begin(), faces_.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

int FontList::find(const QString& face) const { return static_cast<int>(faces_.lastIndexOf(face)); }

QFont FontList::makeFont(const QString& face, int pixelSize) const {
    QFont font;
    if (int i = find(face); i >= 0) {
        font.setFamily(faces_[i]);
    } else if (int t = find(QString::fromLatin1(kFallbackFace)); t >= 0) {
        font.setFamily(faces_[t]);
    } else {
        // Not installed here: fontconfig picks its substitute for the name
        // (Liberation Serif with fonts-liberation).
        font.setFamily(QString::fromLatin1(kFallbackFace));
        font.setStyleHint(QFont::Serif);
    }
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

}  // namespace rzk
