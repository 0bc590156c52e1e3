#include "gui/shell/Application.h"

#include <QApplication>

#include "gui/shell/MainWindow.h"

namespace rzk {

void PrepareApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("rasenchronist"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("rasenchronist"));
    QApplication::setWindowIcon(AppIcon());
    InstallGermanQtTranslation(app);
}

ProgramServices::ProgramServices()
    : services_{messages_, help_, files_, [] { return Today(); }}, files_(services_) {}

}  // namespace rzk
