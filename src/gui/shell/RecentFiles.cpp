// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace rzk {

namespace {
// Keeps the list under one settings key and reads it afresh on each call, so all RecentFiles
// objects share one state and hold no copy.
const char* const kKey = "recentFiles";

QSettings Settings() { return QSettings(QStringLiteral("rasenchronist"), QStringLiteral("rasenchronist")); }
}  // namespace

QStringList RecentFiles::files() const {
    QStringList list = Settings().value(QLatin1String(kKey)).toStringList();
    list.removeAll(QString());
    return list.mid(0, kRecentFileCount);
}

void RecentFiles::add(const QString& path) {
    // Made absolute first, so a relative and a full path count as one entry, which moves to the
    // front when added again.
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    list.removeAll(full);
    list.prepend(full);
    store(list.mid(0, kRecentFileCount));
}

void RecentFiles::remove(const QString& path) {
    QStringList list = files();
    list.removeAll(path);
    store(list);
}

void RecentFiles::store(const QStringList& files) { Settings().setValue(QLatin1String(kKey), files); }

}  // namespace rzk
