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
#include <memory>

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

// The help window, made when help is first asked for: most sessions never
// open it, and the program should not pay for it at start.
class LazyHelp : public HelpViewer {
public:
    explicit LazyHelp(Messages& messages) : messages_(messages) {}
    void showContents() override { window().showContents(); }
    void showHelpOnHelp() override { window().showHelpOnHelp(); }
    void showTopic(int topic) override { window().showTopic(topic); }
    void quit() override {
        if (window_) window_->quit();
    }

private:
    HelpWindow& window();

    Messages& messages_;
    std::unique_ptr<HelpWindow> window_;
};

class ProgramServices {
public:
    ProgramServices();
    ProgramServices(const ProgramServices&) = delete;
    ProgramServices& operator=(const ProgramServices&) = delete;

    Services& services() { return services_; }

private:
    QtMessages messages_;
    LazyHelp help_{messages_};
    Services services_;
    DialogFileChooser files_;  // needs services_, which refers to it
};

}  // namespace rzk
