// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Neue Saison...": the name of the next season, the teams that leave (the
// zones of the settings marked) and the teams that join. OK checks the
// choices; the caller then closes the old season and opens the new one.

#include <QDialog>

#include "core/season/NewSeason.h"
#include "gui/widgets/RzkDialog.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace rzk {

class NewSeasonDialog : public RzkDialog {
    Q_OBJECT
public:
    NewSeasonDialog(Document& doc, Services& services, QWidget* parent);

    // The choices as typed; valid once the dialog was accepted.
    NewSeasonInput input() const;

protected:
    void confirm() override;

private:
    Document& doc_;
    QLineEdit* name_ = nullptr;
    QListWidget* teams_ = nullptr;
    QPlainTextEdit* joining_ = nullptr;
};

}  // namespace rzk
