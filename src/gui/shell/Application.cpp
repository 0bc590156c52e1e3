// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/Application.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <string>

#include "gui/shell/FocusFrameStyle.h"
#include "gui/shell/AppIcon.h"

namespace rzk {

// Prepares the process for the main window and supplies the services its dialogs use.
// DisplayAvailable needs no QApplication and comes before one is created, while PrepareApplication
// works on the existing one and wraps its current style by name in FocusFrameStyle.
void PrepareApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("rasenchronist"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("rasenchronist"));
    QApplication::setWindowIcon(AppIcon());
    InstallGermanQtTranslation(app);
    QApplication::setStyle(new FocusFrameStyle(QApplication::style()->name()));
}

bool DisplayAvailable(const std::function<const char*(const char*)>& env) {
    // A variable that is set but empty counts as not set.
    auto set = [&](const char* name) {
        const char* value = env(name);
        return value != nullptr && *value != '\0';
    };
    const char* platforms = env("QT_QPA_PLATFORM");
    if (platforms == nullptr || *platforms == '\0') return set("DISPLAY") || set("WAYLAND_DISPLAY");
    // A list like "wayland;xcb" is tried in order; one that can start is enough.
    std::string list = platforms;
    std::size_t start = 0;
    while (start <= list.size()) {
        // Without a further ';' the end is the string's length: "wayland;xcb" yields 0 to 7, then
        // 8 to 11, and start 12 ends the loop.
        const std::size_t end = std::min(list.find(';', start), list.size());
        std::string name = list.substr(start, end - start);
        name = name.substr(0, name.find(':'));  // "xcb:option=value"
        // A prefix test, so variants such as "wayland-egl" in the branch below match as well.
        if (name.rfind("xcb", 0) == 0) {
            if (set("DISPLAY")) return true;
        } else if (name.rfind("wayland", 0) == 0) {
            if (set("WAYLAND_DISPLAY")) return true;
        } else if (!name.empty()) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

HelpWindow& LazyHelp::window() {
    if (!window_) window_ = std::make_unique<HelpWindow>(messages_);
    return *window_;
}

ProgramServices::ProgramServices()
    : services_{messages_, help_, files_, [] { return Today(); }}, files_(services_) {}

}  // namespace rzk
