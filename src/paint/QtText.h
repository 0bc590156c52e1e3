// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 std::string (season logic) <-> QString (widgets).

#include <QString>
#include <string>

namespace rzk {
inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }
}  // namespace rzk
