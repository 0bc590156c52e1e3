// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read-only dialogs that look back at the season from its stored results.

#include "gui/widgets/RzkDialog.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace rzk {

// "Tabelle nach Spieltag": the standings as they stood after a chosen match
// day, replayed from the stored results.
class StandingsAfterDayDialog : public RzkDialog {
    Q_OBJECT
public:
    StandingsAfterDayDialog(Document& doc, Services& services, QWidget* parent = nullptr);

private:
    void dayChosen(int index);

    Document& doc_;
    QComboBox* days_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLabel* notes_ = nullptr;  // the point corrections counted by the day
};

// "Heim- und Auswärtstabelle": the standings from home games only and from
// away games only, one above the other; read-only.
class HomeAwayTableDialog : public RzkDialog {
    Q_OBJECT
public:
    HomeAwayTableDialog(Document& doc, Services& services, QWidget* parent = nullptr);
};

// "Kreuztabelle": every team against every other, home team in the row,
// guest in the column; read-only.
class CrossTableDialog : public RzkDialog {
    Q_OBJECT
public:
    CrossTableDialog(Document& doc, Services& services, QWidget* parent = nullptr);
};

}  // namespace rzk
