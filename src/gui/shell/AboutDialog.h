// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Informationen zu Rasenchronist 1.0": title line, picture (control 99), OK.

#include <QDialog>

namespace rzk {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace rzk
