#pragma once
// What main() sets up before the main window: application names, icon,
// Qt's German texts, and the real message, help and file services.

#include "gui/shell/FileDialog.h"
#include "gui/shell/HelpWindow.h"
#include "gui/shell/QtMessages.h"
#include "gui/widgets/Services.h"

class QApplication;

namespace rzk {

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
