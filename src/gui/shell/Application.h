// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What main() sets up before the main window: application names, icon,
// Qt's German texts, and the real message, help and file services.

#include <cstdlib>

#include "gui/shell/FileDialog.h"
#include "gui/shell/HelpWindow.h"
#include "gui/shell/QtMessages.h"
#include "gui/widgets/Services.h"

#include <functional>

class QApplication;

namespace rzk {

// Whether Qt can open a window: QT_QPA_PLATFORM names a platform that needs
// no display server (offscreen, vnc, ...), or DISPLAY / WAYLAND_DISPLAY is set
// for the platform in use. Decided before the QApplication exists, since Qt
// aborts without one. `env` reads a variable (nullptr when not set).
bool DisplayAvailable(const std::function<const char*(const char*)>& env = [](const char* n) {
    return static_cast<const char*>(std::getenv(n));
});

inline constexpr const char* kNoDisplayText =
    "Es ist keine grafische Anzeige verfügbar (DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt);\n"
    "das Hauptfenster kann nicht geöffnet werden.\n"
    "Ohne Anzeige arbeiten die Aufrufe show, import, apply und view "
    "(rasenchronist --help zeigt sie).\n";

void PrepareApplication(QApplication& app);

class ProgramServices {
public:
    ProgramServices();
    ProgramServices(const ProgramServices&) = delete;
    ProgramServices& operator=(const ProgramServices&) = delete;

    Services& services() { return services_; }
    HelpWindow& help() { return help_; }

private:
    QtMessages messages_;
    HelpWindow help_{messages_};
    Services services_;
    DialogFileChooser files_;  // needs services_, which refers to it
};

}  // namespace rzk
