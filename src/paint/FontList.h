// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The installed font faces, sorted by name with letter case ignored (equal
// names keep their order), and the fonts the standings are drawn with.
// Faces missing on this machine fall back to what fontconfig substitutes.

#include <QFont>
#include <QString>
#include <QStringList>

namespace rzk {

class FontList {
public:
    FontList();                            // enumerates the installed faces
    explicit FontList(QStringList faces);  // these faces, sorted the same way (tests)

    const QStringList& faces() const { return faces_; }
    int find(const QString& face) const;  // index of the last exact match, -1 if none

    // A font of `pixelSize` from the listed face, or "Times New Roman", or what
    // the system substitutes for the name; never fails.
    QFont makeFont(const QString& face, int pixelSize) const;

private:
    QStringList faces_;
};

}  // namespace rzk
