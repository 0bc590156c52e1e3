// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes of the program: a QMessageBox with the notice's caption, text
// and icon, and the standard buttons (German once Qt's translation is loaded).

#include "gui/widgets/Services.h"

class QCoreApplication;
class QTranslator;

namespace rzk {

class QtMessages : public Messages {
public:
    void inform(QWidget* parent, const Notice& notice) override;
    bool askYesNo(QWidget* parent, const Notice& notice, bool defaultNo = false) override;
    Answer askYesNoCancel(QWidget* parent, const Notice& notice) override;
};

// Loads Qt's own German texts (qtbase_de) so the standard buttons read
// "&Ja", "&Nein", "Abbrechen". The translator belongs to `app`; nullptr when
// the translation is not installed (Qt's English texts then stay).
QTranslator* InstallGermanQtTranslation(QCoreApplication& app);

}  // namespace rzk
