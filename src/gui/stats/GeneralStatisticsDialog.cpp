// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/stats/GeneralStatisticsDialog.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "core/stats/GeneralStatistics.h"
#include "gui/stats/Indicators.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {

struct Line {
    const char* label;  // "" for none
    int first;
    int second;      // a game: the guest team; 0 for one figure
    int homeFigure;  // a game: its two figures, 0 for none
    int guestFigure;
};

Line Figure(const char* label, int id) { return {label, id, 0, 0, 0}; }
Line Game(const char* label, int home, int guest, int homeFigure = 0, int guestFigure = 0) {
    return {label, home, guest, homeFigure, guestFigure};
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
    grid->addLayout(game, row, 0, 1, 3);
}

QGroupBox* Group(QWidget* parent, const char* title, std::initializer_list<Line> lines) {
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const Line& line : lines) {
        if (line.second) {
            if (*line.label) grid->addWidget(new QLabel(QString::fromUtf8(line.label), box), row++, 0, 1, 3);
            AddGame(box, grid, row++, line);
            continue;
        }
        grid->addWidget(new QLabel(QString::fromUtf8(line.label), box), row, 0);
        QLabel* first = MakeFigure(box, line.first);
        first->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(first, row, 1);
        ++row;
    }
    grid->setColumnStretch(2, 1);
    return box;
}

}  // namespace

GeneralStatisticsDialog::GeneralStatisticsDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Allgemeine Statistik und Informationen zur Liga"),
                cmd::GeneralStats, parent) {
    auto* top = new QVBoxLayout(this);

    auto* status = new QGroupBox(QStringLiteral("Tabellenstatus"), this);
    auto* statusGrid = new QGridLayout(status);
    statusGrid->addWidget(MakeIndicator(status, 31, QStringLiteral("Ergebniseintragungen stehen noch aus")),
                          0, 0);
    statusGrid->addWidget(
        MakeIndicator(status, 32, QStringLiteral("Ergebnisse bisher vollständig eingetragen")), 1, 0);
    statusGrid->addWidget(
        MakeIndicator(status, 33, QStringLiteral("Noch ausstehende Spieltage in der Saison")), 0, 1);
    statusGrid->addWidget(MakeIndicator(status, 34, QStringLiteral("Saison abgeschlossen")), 1, 1);
    top->addWidget(status);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->addWidget(Group(
        this, "Tore",
        {Figure("Tore insgesamt: ", 11), Figure("% absolvierter Spiele:", 12), Figure("Tore pro Spiel: ", 13),
         Figure("% richtig getippter Spiele:", 14), Game("Meiste Tore in einem Spiel: ", 15, 16, 17, 18)}));
    left->addWidget(
        Group(this, "Verwarnungen",
              {Figure("Gelbe Karten insgesamt: ", 39), Figure("Rote Karten insgesamt:", 40),
               Figure("Gelb-Rote Karten insgesamt:", 41), Figure("Gelbe Karten pro Spiel:", 42)}));
    right->addWidget(Group(this, "Zuschauer",
                           {Figure("Zuschauer insgesamt: ", 19), Figure("Zuschauer pro Spiel: ", 20),
                            Figure("Max. Zuschauerzahl pro Spiel:", 21), Game("", 22, 23)}));
    right->addWidget(Group(this, "Spiele",
                           {Figure("Absolvierte Spiele:", 43), Figure("Verbleibende Spiele:", 44),
                            Figure("% absolvierter Spiele:", 45)}));
    columns->addLayout(left);
    columns->addLayout(right);
    top->addLayout(columns);
    top->addLayout(makeButtonRow({kOkButton, kHelpButton}));

    if (doc.isOpen()) {
        const GeneralStatisticsShown shown = ShowGeneralStatistics(*doc.season);
        for (const auto& field : shown.fields) control<QLabel>(field.control)->setText(qs(field.text));
        control<QRadioButton>(31)->setChecked(shown.resultsOutstanding);
        control<QRadioButton>(32)->setChecked(shown.resultsComplete);
        control<QRadioButton>(33)->setChecked(shown.daysOutstanding);
        control<QRadioButton>(34)->setChecked(shown.seasonFinished);
    }
    button(kOkButton)->setFocus();
}

}  // namespace rzk
