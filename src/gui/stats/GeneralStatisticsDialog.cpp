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
    const char* label;  // "" for a line under the one before
    int first;
    int second;  // 0: one figure
};

QGroupBox* group(QWidget* parent, const char* title, std::initializer_list<Line> lines) {
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const Line& line : lines) {
        grid->addWidget(new QLabel(QString::fromUtf8(line.label), box), row, 0);
        QLabel* first = makeFigure(box, line.first);
        first->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(first, row, 1);
        if (line.second) grid->addWidget(makeFigure(box, line.second), row, 2);
        ++row;
    }
    grid->setColumnStretch(2, 1);
    return box;
}

}  // namespace

GeneralStatisticsDialog::GeneralStatisticsDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Allgemeine Statistik und Informationen zur Liga"), 167, parent) {
    auto* top = new QVBoxLayout(this);

    auto* status = new QGroupBox(QStringLiteral("Tabellenstatus"), this);
    auto* statusGrid = new QGridLayout(status);
    statusGrid->addWidget(makeIndicator(status, 31, QStringLiteral("Ergebniseintragungen stehen noch aus")), 0, 0);
    statusGrid->addWidget(
        makeIndicator(status, 32, QStringLiteral("Ergebnisse bisher vollständig eingetragen")), 1, 0);
    statusGrid->addWidget(makeIndicator(status, 33, QStringLiteral("Noch ausstehende Spieltage in der Saison")), 0, 1);
    statusGrid->addWidget(makeIndicator(status, 34, QStringLiteral("Saison abgeschlossen")), 1, 1);
    top->addWidget(status);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->addWidget(group(this, "Tore",
                          {{"Tore insgesamt: ", 11, 0},
                           {"% absolvierter Spiele:", 12, 0},
                           {"Tore pro Spiel: ", 13, 0},
                           {"% richtig getippter Spiele:", 14, 0},
                           {"Meisten Tore pro Spiel: ", 15, 16},
                           {"", 17, 18}}));
    left->addWidget(group(this, "Verwarnungen",
                          {{"Gelbe Karten insgesamt: ", 39, 0},
                           {"Rote Karten insgesamt:", 40, 0},
                           {"Gelb-Rote Karten insgesamt:", 41, 0},
                           {"Gelbe Karten pro Spiel:", 42, 0}}));
    right->addWidget(group(this, "Zuschauer",
                           {{"Zuschauer insgesamt: ", 19, 0},
                            {"Zuschauer pro Spiel: ", 20, 0},
                            {"Max. Zuschauerzahl pro Spiel:", 21, 0},
                            {"", 22, 23}}));
    right->addWidget(group(this, "Spiele",
                           {{"Absolvierte Spiele:", 43, 0},
                            {"Verbleibende Spiele:", 44, 0},
                            {"% absolvierter Spiele:", 45, 0}}));
    columns->addLayout(left);
    columns->addLayout(right);
    top->addLayout(columns);
    top->addLayout(makeButtonRow({1, 998}));

    if (doc.isOpen()) {
        const GeneralStatisticsShown shown = ShowGeneralStatistics(*doc.season);
        for (const auto& field : shown.fields) control<QLabel>(field.control)->setText(qs(field.text));
        control<QRadioButton>(31)->setChecked(shown.resultsOutstanding);
        control<QRadioButton>(32)->setChecked(shown.resultsComplete);
        control<QRadioButton>(33)->setChecked(shown.daysOutstanding);
        control<QRadioButton>(34)->setChecked(shown.seasonFinished);
    }
    button(1)->setFocus();
}

}  // namespace rzk
