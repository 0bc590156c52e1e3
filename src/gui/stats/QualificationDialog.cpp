// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/stats/QualificationDialog.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

#include "core/stats/Qualification.h"
#include "gui/stats/Indicators.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {
// Builds a read-only dialog from a single ShowQualification result. The constructor first creates
// the controls, each with a numeric control id, and then, if a document is open, fetches them
// again by id through control<>() and fills in title, leader, two columns and two indicators.
// Nothing refreshes the dialog afterwards, so it shows the standings as they were when it was
// opened. The leader's name takes its own path: setLeader stores it, and paintEvent draws it in
// the dialog's large font.
constexpr int kLeaderId = 94;
}

LeaderButton::LeaderButton(const QFont& font, QWidget* parent) : QPushButton(parent), font_(font) {
    setFocusPolicy(Qt::NoFocus);  // it only shows the name
    setFixedSize(500, 76);
}

// The base class paints the button first and the name goes on top; in the reverse order the button
// face would cover it.
void LeaderButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (leader_.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(font_);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, leader_);
}

QualificationDialog::QualificationDialog(Document& doc, Services& services, QWidget* parent)
    : QualificationDialog(doc, services, FontList(), parent) {}

QualificationDialog::QualificationDialog(Document& doc, Services& services, const FontList& fonts,
                                         QWidget* parent)
    : RzkDialog(services, QStringLiteral("Qualifikationen und Absteiger"), cmd::Qualification, parent),
      // The decorative face, else "Times New Roman" or what stands in for it; never a message.
      font_(fonts.makeFont(QString::fromLatin1(kLeaderFace), kLeaderFontHeight)) {
    auto* top = new QVBoxLayout(this);

    QLabel* title = MakeFigure(this, 20, false);
    title->setAlignment(Qt::AlignCenter);
    top->addWidget(title);
    auto* leader = new LeaderButton(font_, this);
    // The button's own text stays empty, or QPushButton would paint a second caption beneath the
    // name drawn by paintEvent.
    leader->setText(QString());
    setControlId(leader, kLeaderId);
    top->addWidget(leader, 0, Qt::AlignHCenter);

    auto* groups = new QHBoxLayout;
    // Each column is a heading followed by six rows: heading 11 owns 12 to 17 and heading 26 owns
    // 27 to 32. Ids 24 and 25 lie between the two ranges and belong to the indicators below.
    for (int heading : {11, 26}) {
        auto* box = new QGroupBox(this);
        auto* rows = new QVBoxLayout(box);
        for (int id = heading; id <= heading + 6; ++id) {
            QLabel* row = MakeFigure(box, id, false);
            row->setAlignment(Qt::AlignCenter);
            rows->addWidget(row);
        }
        groups->addWidget(box);
    }
    top->addLayout(groups);
    top->addWidget(MakeIndicator(this, 24, QStringLiteral("Es stehen noch Spieltage in der Saison aus")));
    top->addWidget(MakeIndicator(this, 25, QStringLiteral("Saison abgeschlossen")));
    top->addLayout(makeButtonRow({kOkButton, kHelpButton}));

    // Without an open document, doc.season must not be dereferenced, so the controls keep the
    // state they were created with.
    if (doc.isOpen()) {
        const QualificationShown shown = ShowQualification(*doc.season);
        title->setText(qs(shown.title));
        leader->setLeader(qs(shown.leader));
        control<QLabel>(11)->setText(qs(shown.leftHeading));
        control<QLabel>(26)->setText(qs(shown.rightHeading));
        // i = 5 fills the last rows, 17 and 32; the limit has to match the number of rows created
        // above.
        for (int i = 0; i < 6; ++i) {
            control<QLabel>(12 + i)->setText(qs(shown.left[static_cast<std::size_t>(i)]));
            control<QLabel>(27 + i)->setText(qs(shown.right[static_cast<std::size_t>(i)]));
        }
        control<QRadioButton>(24)->setChecked(shown.daysOutstanding);
        control<QRadioButton>(25)->setChecked(shown.seasonFinished);
    }
    button(kOkButton)->setFocus();
}

}  // namespace rzk
