// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/stats/GeneralStatisticsDialog.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "core/stats/GeneralStatistics.h"
#include "gui/stats/Indicators.h"
#include "gui/widgets/GermanFigures.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {

// One entry of a group box, given by control numbers. A non-zero `second` makes it a game with two
// team names; otherwise it is a label with a single figure.
struct Line {
    QString label;  // empty for none
    int first;
    int second;      // a game: the guest team; 0 for one figure
    int homeFigure;  // a game: its two figures, 0 for none
    int guestFigure;
};

// The lookup result is dereferenced unchecked, so `control` must be a number that GeneralLabelOf()
// knows.
QString LabelOf(int control) { return qs(GeneralLabelOf(control)->text); }

// A figure's label with its colon; a game's label stands above it.
Line Figure(int id) { return {LabelOf(id) + QLatin1Char(':'), id, 0, 0, 0}; }
Line Game(int home, int guest, int homeFigure = 0, int guestFigure = 0) {
    // Only a game with a score gets a label, taken from its home team's number. Game(22, 23) has
    // neither, so its names stand directly below the figures.
    return {homeFigure ? LabelOf(home) + QLatin1Char(':') : QString(), home, guest, homeFigure, guestFigure};
}

// A game reads "home – guest 4:3" on the line below its label, each name
// whole, so two names never run together.
void AddGame(QWidget* box, QGridLayout* grid, int row, const Line& line) {
    auto* game = new QHBoxLayout;
    game->addWidget(MakeFigure(box, line.first));
    game->addWidget(new QLabel(QStringLiteral("–"), box));
    game->addWidget(MakeFigure(box, line.second));
    if (line.homeFigure) {
        auto* score = new QHBoxLayout;  // "4:3", close together
        score->setSpacing(0);
        score->addWidget(MakeFigure(box, line.homeFigure));
        score->addWidget(new QLabel(QStringLiteral(":"), box));
        score->addWidget(MakeFigure(box, line.guestFigure));
        game->addSpacing(12);
        game->addLayout(score);
    }
    game->addStretch(1);
    // Spans all three columns, so long team names don't have to fit into the label column alone.
    grid->addLayout(game, row, 0, 1, 3);
}

// The box is named as its first figure's group.
QGroupBox* Group(QWidget* parent, std::initializer_list<Line> lines) {
    // `lines` must not be empty, since the first entry is read for the title.
    auto* box = new QGroupBox(qs(GeneralLabelOf(lines.begin()->first)->group), parent);
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const Line& line : lines) {
        if (line.second) {
            // A labelled game takes two grid rows, an unlabelled one a single row. In the first
            // box the four figures fill rows 0 to 3, the label of 15 goes to row 4 and the game to
            // row 5; in the box starting with 19 the game sits in row 3.
            if (!line.label.isEmpty()) grid->addWidget(new QLabel(line.label, box), row++, 0, 1, 3);
            AddGame(box, grid, row++, line);
            continue;
        }
        grid->addWidget(new QLabel(line.label, box), row, 0);
        QLabel* first = MakeFigure(box, line.first);
        first->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(first, row, 1);
        ++row;
    }
    // The empty third column takes the spare width, which keeps the figures close to their labels.
    grid->setColumnStretch(2, 1);
    return box;
}

}  // namespace

GeneralStatisticsDialog::GeneralStatisticsDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Allgemeine Statistik und Informationen zur Liga"),
                cmd::GeneralStats, parent) {
    auto* top = new QVBoxLayout(this);

    auto* status = new QGroupBox(qs(GeneralLabelOf(31)->group), this);
    auto* statusGrid = new QGridLayout(status);
    // Fills column by column: 31 and 32 go to rows 0 and 1 of the left column, 33 and 34 to the
    // same rows of the right one.
    for (int id = 31; id <= 34; ++id)
        statusGrid->addWidget(MakeIndicator(status, id, LabelOf(id)), (id - 31) % 2, (id - 31) / 2);
    top->addWidget(status);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->addWidget(Group(this, {Figure(11), Figure(12), Figure(13), Figure(14), Game(15, 16, 17, 18)}));
    left->addWidget(Group(this, {Figure(39), Figure(40), Figure(41), Figure(42)}));
    right->addWidget(Group(this, {Figure(19), Figure(20), Figure(21), Game(22, 23)}));
    right->addWidget(Group(this, {Figure(43), Figure(44), Figure(45)}));
    columns->addLayout(left);
    columns->addLayout(right);
    top->addLayout(columns);
    top->addLayout(makeButtonRow({kOkButton, kHelpButton}));

    // The values are looked up by control number, so this must follow the building of the groups.
    // Without an open season the figures stay blank.
    if (doc.isOpen()) {
        const GeneralStatisticsShown shown = ShowGeneralStatistics(*doc.season);
        for (const auto& field : shown.fields) {
            // These four controls hold team names, which are shown as they are; the other fields
            // go through GermanFigure().
            const bool teamName =
                field.control == 15 || field.control == 16 || field.control == 22 || field.control == 23;
            control<QLabel>(field.control)->setText(teamName ? qs(field.text) : GermanFigure(field.text));
        }
        SetIndicator(control<QLabel>(31), shown.resultsOutstanding);
        SetIndicator(control<QLabel>(32), shown.resultsComplete);
        SetIndicator(control<QLabel>(33), shown.daysOutstanding);
        SetIndicator(control<QLabel>(34), shown.seasonFinished);
    }
    button(kOkButton)->setFocus();
}

}  // namespace rzk
