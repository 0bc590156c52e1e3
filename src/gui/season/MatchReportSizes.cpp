// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/MatchReportSizes.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>

#include "core/data/Extension.h"
#include "core/data/Records.h"
#include "gui/widgets/RzkDialog.h"

namespace rzk {

namespace {

// Builds two lists of whole numbers and reads the chosen ones back from the item data. CountList
// fills a range with both ends included; a chosen number outside it is not found, and std::max
// turns that -1 into index 0, the lowest number.
QComboBox* CountList(QWidget* parent, int id, int low, int high, int chosen) {
    auto* list = new QComboBox(parent);
    RzkDialog::setControlId(list, id);
    for (int n = low; n <= high; ++n) list->addItem(QString::number(n), n);
    list->setCurrentIndex(std::max(0, list->findData(chosen)));
    return list;
}

}  // namespace

// Works only on a struct filled by AddMatchReportSizes, as the pointers are null by default.
int MatchReportSizes::substitutionCount() const { return substitutions->currentData().toInt(); }
int MatchReportSizes::benchSize() const { return bench->currentData().toInt(); }

MatchReportSizes AddMatchReportSizes(QWidget* parent, QBoxLayout* into, int substitutions, int bench) {
    auto* group = new QGroupBox(QStringLiteral("Spielbericht"), parent);
    auto* form = new QFormLayout(group);
    MatchReportSizes sizes;
    sizes.substitutions =
        CountList(group, kSubstitutionCountId, kOldSubstitutions, kSubstitutions, substitutions);
    sizes.bench = CountList(group, kBenchSizeId, kOldBenchSize, kBenchSlots, bench);
    form->addRow(QStringLiteral("Aus&wechslungen je Mannschaft:"), sizes.substitutions);
    form->addRow(QStringLiteral("Auswechselspieler auf der &Bank:"), sizes.bench);
    into->addWidget(group);
    // The lists are children of the group box, so the returned pointers last only as long as it
    // does.
    return sizes;
}

}  // namespace rzk
