// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/StandingsGrid.h"

#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QTableWidget>

#include "gui/widgets/QtText.h"
#include "gui/widgets/RzkDialog.h"

namespace rzk {

// Creates, fills and sizes the read-only tables of the analysis dialogs. A grid is made with its
// columns and no rows, FillGrid then sets the rows and can be called again with other data, and
// AskForContentSize makes the grid's size hint follow its content. FitToContent belongs at the
// end, once the grids are filled and unwanted columns hidden, because it measures what is there at
// that moment.
QTableWidget* MakeGrid(QWidget* parent, int id, const QStringList& columnTitles) {
    auto* grid = new QTableWidget(0, static_cast<int>(columnTitles.size()), parent);
    RzkDialog::setControlId(grid, id);
    grid->setHorizontalHeaderLabels(columnTitles);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false);  // Tab leaves the grid, arrows move in it
    grid->verticalHeader()->setVisible(false);
    // Columns follow their longest text and cannot be dragged to another width.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return grid;
}

// The titles must stay in the order of the cells from StandingsRows, since FillGrid matches them
// by position alone. The column numbers in SeasonAnalysisDialogs.cpp count along this list too.
QTableWidget* MakeStandingsGrid(QWidget* parent, int id) {
    return MakeGrid(
        parent, id,
        {QStringLiteral("Platz"), QStringLiteral("Mannschaft"), QStringLiteral("Spiele"),
         QStringLiteral("Heim"), QStringLiteral("Auswärts"), QStringLiteral("S"), QStringLiteral("U"),
         QStringLiteral("N"), QStringLiteral("Tore"), QStringLiteral("Punkte"), QStringLiteral("Tendenz")});
}

void AskForContentSize(QTableWidget* grid) {
    grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Keeps an empty grid, or one in a dialog made smaller, from shrinking to nothing.
    grid->setMinimumSize(240, 120);
}

void FitToContent(QWidget* dialog) {
    // Lay the grids out now, not when first shown, so their headers and
    // sections have the sizes the content asks for.
    for (auto* grid : dialog->findChildren<QTableWidget*>()) grid->doItemsLayout();
    // Makes the layout take in the new grid sizes before sizeHint() is asked.
    if (dialog->layout()) dialog->layout()->activate();
    // Limited to nine tenths of the usable screen: on 1920 by 1080 at most 1728 by 972. Larger
    // grids then scroll.
    QSize room = dialog->sizeHint();
    if (const QScreen* screen = dialog->screen())
        room = room.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog->resize(room);
}

// Cells beyond the last column are dropped. A row that is too short leaves cells without an item,
// for which item() returns null.
void FillGrid(QTableWidget* grid, const std::vector<std::vector<std::string>>& rows, int nameColumn) {
    // Deletes the old items but keeps the column titles, so no text of an earlier filling remains
    // in a short row.
    grid->clearContents();
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()) && c < grid->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(qs(row[static_cast<std::size_t>(c)]));
            // Names left, numbers right, as the standings window sets them.
            const Qt::Alignment across = nameColumn < 0    ? Qt::AlignHCenter
                                         : c == nameColumn ? Qt::AlignLeft
                                                           : Qt::AlignRight;
            item->setTextAlignment(Qt::AlignVCenter | across);
            // The grid takes ownership of the item and deletes it when the contents are cleared.
            grid->setItem(r, c, item);
        }
    }
}

}  // namespace rzk
