// Rasenchronist: command-line calls run without a display; everything else
// opens the main window, with FILE loaded when one is given.
#include <QApplication>
#include <QFileInfo>

#include "cli/Cli.h"
#include "cli/Export.h"
#include "gui/print/PrintDocument.h"
#include "gui/shell/Application.h"
#include "gui/shell/MainWindow.h"
#include "gui/widgets/QtText.h"

int main(int argc, char** argv) {
    // PDF export from the command line draws with the printing code.
    rzk::cli::SetPdfWriter(rzk::RenderPdf);
    if (const auto status = rzk::cli::RunCli(argc, argv)) return *status;

    QApplication app(argc, argv);
    rzk::PrepareApplication(app);
    rzk::ProgramServices shell;
    rzk::MainWindow window(shell.services());
    window.show();

    const QStringList args = QApplication::arguments();
    if (args.size() == 2) {
        const QFileInfo file(args.at(1));
        if (file.exists()) {
            window.loadFile(file.absoluteFilePath());
        } else {
            shell.services().messages.inform(
                &window, rzk::Notice{"Fehler",
                                     "Die Datei \u201E" + rzk::ss(args.at(1)) + "\u201C gibt es nicht.",
                                     rzk::Icon::Stop});
        }
    }
    return app.exec();
}
