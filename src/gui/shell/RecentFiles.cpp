// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/RecentFiles.h"

#include <QFileInfo>

namespace rzk {

namespace {
const char* const kKey = "recentFiles";
}  // namespace

QSettings ProgramSettings() {
    return QSettings(QStringLiteral("rasenchronist"), QStringLiteral("rasenchronist"));
}

QStringList RecentFiles::files() const {
    QStringList list = ProgramSettings().value(QLatin1String(kKey)).toStringList();
    list.removeAll(QString());
    return list.mid(0, kRecentFileCount);
}

void RecentFiles::add(const QString& path) {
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

void RecentFiles::store(const QStringList& files) { ProgramSettings().setValue(QLatin1String(kKey), files); }

}  // namespace rzk
