// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last table files opened or saved, most recent first, kept in the
// user's settings (QSettings) between runs.

#include <QString>
#include <QStringList>

namespace rzk {

inline constexpr int kRecentFileCount = 5;

class RecentFiles {
public:
    QStringList files() const;
    void add(const QString& path);  // to the front; older entries beyond five drop off
    void remove(const QString& path);

private:
    void store(const QStringList& files);
};

}  // namespace rzk
