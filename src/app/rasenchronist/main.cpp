// SPDX-License-Identifier: GPL-3.0-or-later
// Rasenchronist: command-line calls run without a display; everything else
// opens the main window, with FILE loaded when one is given.
#include <QApplication>
#include <QFileInfo>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/CliRun.h"
#include "core/data/Texts.h"
#include "gui/shell/Application.h"
#include "gui/shell/MainWindow.h"
#include "gui/widgets/QtText.h"
#include "paint/PrintDocument.h"

int main(int argc, char** argv) {
    rzk::cli::CallContext calls;
    calls.program = "rasenchronist";
    calls.pdf = rzk::RenderPdf;
    if (const auto status = rzk::cli::RunCli(argc, argv, calls)) return *status;

    // Qt aborts when it finds no display; say so and point at the calls that need none.
    if (!rzk::DisplayAvailable()) {
        std::cerr << rzk::kNoDisplayText;
        return 1;
    }
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::optional<std::string> fileArg = rzk::cli::WindowFile(args);

    // Qt sees only the program name, so a file named like one of its options
    // ("-style", "-platform") stays a file.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    rzk::PrepareApplication(app);
    rzk::ProgramServices shell;
    rzk::MainWindow window(shell.services());
    window.show();

    if (fileArg) {
        const QString name = QString::fromLocal8Bit(fileArg->c_str());
        const QFileInfo file(name);
        if (file.exists()) {
            window.loadFile(file.absoluteFilePath());
        } else {
            shell.services().messages.inform(
                &window,
                rzk::Notice{rzk::kErrorCaption, "Die Datei \u201E" + rzk::ss(name) + "\u201C gibt es nicht.",
                            rzk::Icon::Stop});
        }
    }
    return app.exec();
}
