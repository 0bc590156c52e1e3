// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read-only grids of the analysis dialogs: standings rows under the
// standings window's column titles, or any table of texts.

#include <QStringList>
#include <string>
#include <vector>

class QTableWidget;
class QWidget;

namespace rzk {

// A grid with control number `id` that can be read and scrolled with the
// keyboard but not edited.
QTableWidget* MakeGrid(QWidget* parent, int id, const QStringList& columnTitles);

// Rows of StandingsRows() (place, name, ... trend) under their titles.
QTableWidget* MakeStandingsGrid(QWidget* parent, int id);

// The grid asks for room for all its rows and columns; FitToContent then
// sizes the dialog to that, within the screen, and it stays resizable.
void AskForContentSize(QTableWidget* grid);
void FitToContent(QWidget* dialog);

// Column `nameColumn` is aligned left, the others right; none (-1): all centred.
void FillGrid(QTableWidget* grid, const std::vector<std::vector<std::string>>& rows, int nameColumn = 1);

}  // namespace rzk
