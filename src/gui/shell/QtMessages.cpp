// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/QtMessages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include "gui/widgets/QtText.h"

namespace rzk {

namespace {

// Turns the program's notices into modal message boxes and waits for the answer. The public
// methods differ in the buttons, default button and escape button they pass to Run, and map its
// result back to their own return type. Closing a box by Escape counts as Ok, No or Cancel, so
// dismissing a question does not agree to it. Installing Qt's German texts is separate and
// concerns the whole application.
QMessageBox::Icon ToQt(Icon icon) {
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Stop: return QMessageBox::Critical;
    case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

int Run(QWidget* parent, const Notice& notice, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton, QMessageBox::StandardButton escapeButton) {
    QMessageBox box(ToQt(notice.icon), qs(notice.caption), qs(notice.text), buttons, parent);
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    return box.exec();
}

}  // namespace

void QtMessages::inform(QWidget* parent, const Notice& notice) {
    Run(parent, notice, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessages::askYesNo(QWidget* parent, const Notice& notice, bool defaultNo) {
    // defaultNo changes only which button Enter presses; Escape means No either way.
    return Run(parent, notice, QMessageBox::Yes | QMessageBox::No,
               defaultNo ? QMessageBox::No : QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes;
}

Messages::Answer QtMessages::askYesNoCancel(QWidget* parent, const Notice& notice) {
    switch (Run(parent, notice, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

QTranslator* InstallGermanQtTranslation(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    // If loading or installing fails, the translator is deleted at once and does not linger as a
    // child of the application.
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace rzk
