// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/SettingsDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/data/TieBreakOrder.h"
#include "core/season/Settings.h"
#include "gui/season/TieBreakOrderDialog.h"

namespace rzk {

namespace {

// Lets the user edit the season's qualification numbers, ranking rules, match report sizes and two
// colours. The constructor copies the stored values into the controls and connects the signals
// afterwards; the slots then change only controls and members, so closing without OK leaves the
// season untouched. A colour is held as one number with red in the lowest byte, which ToColor
// splits and the slider slots put together again. confirm() gathers everything and hands it to
// ApplySettings in one call, and the dialog closes only if that is not refused.
QColor ToColor(std::uint32_t value) {
    return QColor(static_cast<int>(value % 256), static_cast<int>(value / 256 % 256),
                  static_cast<int>(value / 65536 % 256));
}

// A value that is not among the items leaves the list without a selection.
void SelectNumber(QComboBox* list, int value) {
    list->setCurrentIndex(list->findText(QString::number(value)));
}

// A list without a selection reads as 0, which covers both a value SelectNumber did not find and a
// list without items.
int ReadNumber(const QComboBox* list) { return list->currentIndex() < 0 ? 0 : list->currentText().toInt(); }

// If last is below first the list stays empty, as the list of places does when no season is open
// and teams is 0.
QComboBox* NumberList(QWidget* parent, int id, int first, int last) {
    auto* list = new QComboBox(parent);
    RzkDialog::setControlId(list, id);
    for (int n = first; n <= last; ++n) list->addItem(QString::number(n));
    return list;
}
}  // namespace

ColourSample::ColourSample(QWidget* parent) : QWidget(parent) { setFixedSize(100, 32); }

void ColourSample::setColour(const QColor& colour) {
    colour_ = colour;
    // Only asks for a repaint; paintEvent runs later from the event loop, so several quick changes
    // may be painted once.
    update();
}

void ColourSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(colour_);
    painter.setBrush(colour_);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so 99 by 31
    // fills the widget's 100 by 32 exactly.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

SettingsDialog::SettingsDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Vorgaben"), cmd::Settings, parent), doc_(doc) {
    // Without an open season the controls start from the defaults of TableHeader, and likewise
    // below from those of Competition and Extension.
    const TableHeader header = doc_.isOpen() ? doc_.season->header : TableHeader{};
    const int teams = doc_.isOpen() ? static_cast<int>(doc_.season->teams.size()) : 0;
    auto* top = new QVBoxLayout(this);

    auto* leader = new QGroupBox(QStringLiteral("Tabellenführer am Saisonende ist..."), this);
    auto* leaderRow = new QHBoxLayout(leader);
    champion_ = new QRadioButton(QStringLiteral("Deutscher Meister"), leader);
    promoted_ = new QRadioButton(QStringLiteral("Aufsteiger"), leader);
    setControlId(champion_, kChampionId);
    setControlId(promoted_, kPromotedId);
    leaderRow->addWidget(champion_);
    leaderRow->addWidget(promoted_);
    top->addWidget(leader);

    uefaCount_ = NumberList(this, kUefaCountId, 0, kMaxQualifiers);
    // The places run from 1 to the number of teams, so a stored place beyond that leaves the list
    // without a selection.
    uefaFirstPlace_ = NumberList(this, kUefaFirstPlaceId, 1, teams);
    promotedCount_ = NumberList(this, kPromotedCountId, 0, kMaxQualifiers);
    relegatedCount_ = NumberList(this, kRelegatedCountId, 0, kMaxQualifiers);
    auto* lists = new QGridLayout;
    const std::pair<QString, QComboBox*> rows[] = {
        {QStringLiteral("Anzahl der &UEFA-Cup-Teilnehmer"), uefaCount_},
        {QStringLiteral("&Qualifikation ab Tabellenplatz"), uefaFirstPlace_},
        {QStringLiteral("Anzahl der Au&fsteiger"), promotedCount_},
        {QStringLiteral("Anzahl der Abs&teiger"), relegatedCount_}};
    for (int k = 0; k < 4; ++k) {
        auto* label = new QLabel(rows[k].first, this);
        label->setBuddy(rows[k].second);
        lists->addWidget(label, k, 0);
        lists->addWidget(rows[k].second, k, 1);
    }
    lists->setColumnStretch(0, 1);
    top->addLayout(lists);
    const Competition own = doc_.isOpen() ? doc_.season->competition : Competition{};
    rules_ = AddRulesChoice(this, top, header.rules(), own.rounds);
    auto* ownOrder = new QPushButton(QStringLiteral("&Eigene Reihenfolge..."), this);
    setControlId(ownOrder, kOwnOrderId);
    // Push buttons in a dialog are auto-default unless told otherwise; this one must not take the
    // Enter key from the dialog's default button.
    ownOrder->setAutoDefault(false);
    connect(ownOrder, &QPushButton::clicked, this, &SettingsDialog::composeOrder);
    // Another named order chosen afterwards replaces the list composed here.
    connect(rules_.order, &QComboBox::currentIndexChanged, this, [this] { ownOrder_.reset(); });
    auto* ownRow = new QHBoxLayout;
    ownRow->addStretch(1);
    ownRow->addWidget(ownOrder);
    top->addLayout(ownRow);
    const Extension extension = doc_.isOpen() ? doc_.season->extension : Extension{};
    sizes_ = AddMatchReportSizes(this, top, extension.substitutions, extension.benchSize);

    auto* colours = new QGroupBox(this);
    auto* colourGrid = new QGridLayout(colours);
    textSample_ = new ColourSample(colours);
    backgroundSample_ = new ColourSample(colours);
    setControlId(textSample_, kTextSampleId);
    setControlId(backgroundSample_, kBackgroundSampleId);
    auto* sampleRow = new QHBoxLayout;
    sampleRow->addWidget(textSample_);
    sampleRow->addStretch(1);
    sampleRow->addWidget(new QLabel(QStringLiteral("Farbeinstellung"), colours));
    sampleRow->addStretch(1);
    sampleRow->addWidget(backgroundSample_);
    // Spans all four columns of the grid: the row titles and the three colour parts.
    colourGrid->addLayout(sampleRow, 0, 0, 1, 4);
    const QString columns[] = {QStringLiteral("Rot"), QStringLiteral("Grün"), QStringLiteral("Blau")};
    for (int c = 0; c < 3; ++c)
        colourGrid->addWidget(new QLabel(columns[c], colours), 1, c + 1, Qt::AlignHCenter);
    colourGrid->addWidget(new QLabel(QStringLiteral("Text"), colours), 2, 0);
    colourGrid->addWidget(new QLabel(QStringLiteral("Hintergrund"), colours), 3, 0);
    const std::uint32_t startColours[2] = {header.textColour, header.backgroundColour};
    // k / 3 picks the colour (0 text, 1 background) and k % 3 its part. Slider 4 is background
    // green: control 21, divisor 256, grid row 3, column 2. textSliderMoved and
    // backgroundSliderMoved rely on this order.
    for (int k = 0; k < 6; ++k) {
        auto* slider = new QScrollBar(Qt::Horizontal, colours);
        setControlId(slider, kFirstSliderId + k);
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(16);
        slider->setMinimumWidth(98);
        // Colours set with the arrow keys too; a scroll bar's keys run backwards
        // when lying down (Right would lower the value), so they are turned round.
        slider->setFocusPolicy(Qt::StrongFocus);
        slider->setInvertedControls(false);
        const std::uint32_t colour = startColours[k / 3];
        const std::uint32_t divisor[3] = {1, 256, 65536};
        // Dividing shifts the wanted part into the lowest byte and % 256 cuts off the rest. The
        // colour 33023 gives red 255, green 128 and blue 0.
        slider->setValue(static_cast<int>(colour / divisor[k % 3] % 256));
        sliders_[k] = slider;
        colourGrid->addWidget(slider, 2 + k / 3, 1 + k % 3);
    }
    top->addWidget(colours);
    top->addLayout(makeButtonRow());

    // Title 0 is the champion and any other value the promoted team. The lists that do not apply
    // are disabled but keep their values, and confirm() reads them all the same.
    if (header.leaderTitle == 0) {
        champion_->setChecked(true);
        SelectNumber(promotedCount_, 0);
        promotedCount_->setEnabled(false);
    } else {
        promoted_->setChecked(true);
        uefaCount_->setEnabled(false);
        uefaFirstPlace_->setEnabled(false);
        SelectNumber(promotedCount_, header.promoted);
    }
    // Set in both modes, so that in promoted mode the disabled lists hand the stored UEFA-cup
    // values back unchanged on OK.
    SelectNumber(uefaCount_, header.uefaCount);
    SelectNumber(uefaFirstPlace_, header.uefaFirstPlace);
    SelectNumber(relegatedCount_, header.relegated);

    // The members start from the stored numbers themselves, not from the sliders, so a colour
    // nobody touches is passed on exactly as it was.
    textColour_ = header.textColour;
    backgroundColour_ = header.backgroundColour;
    textSample_->setColour(ToColor(textColour_));
    backgroundSample_->setColour(ToColor(backgroundColour_));

    // clicked comes from the user's action and not from setChecked, so the slots can check a
    // button themselves without being called again.
    connect(champion_, &QRadioButton::clicked, this, &SettingsDialog::championChosen);
    connect(promoted_, &QRadioButton::clicked, this, &SettingsDialog::promotedChosen);
    for (int k = 0; k < 6; ++k)
        connect(sliders_[k], &QScrollBar::valueChanged, this,
                k < 3 ? &SettingsDialog::textSliderMoved : &SettingsDialog::backgroundSliderMoved);
}

// A champion is not promoted, so that count goes to 0 and is locked. The number shown before is
// not remembered; promotedChosen takes it from the season again.
void SettingsDialog::championChosen() {
    champion_->setChecked(true);
    SelectNumber(promotedCount_, 0);
    uefaCount_->setEnabled(true);
    uefaFirstPlace_->setEnabled(true);
    promotedCount_->setEnabled(false);
}

void SettingsDialog::promotedChosen() {
    // Promoted mode keeps the stored UEFA-cup values; changes made here are dropped.
    const TableHeader header = doc_.isOpen() ? doc_.season->header : TableHeader{};
    SelectNumber(uefaCount_, header.uefaCount);
    SelectNumber(uefaFirstPlace_, header.uefaFirstPlace);
    uefaCount_->setEnabled(false);
    uefaFirstPlace_->setEnabled(false);
    promotedCount_->setEnabled(true);
    // Brings back the stored count in place of the 0 that championChosen set.
    SelectNumber(promotedCount_, header.promoted);
}

// Rebuilds the whole number from all three sliders, whichever one moved: 255, 128 and 0 give 255 +
// 256 × 128 = 33023. The largest result, 16777215, fits an int before the cast.
void SettingsDialog::textSliderMoved() {
    textColour_ = static_cast<std::uint32_t>(sliders_[0]->value() + 256 * sliders_[1]->value() +
                                             65536 * sliders_[2]->value());
    textSample_->setColour(ToColor(textColour_));
}

void SettingsDialog::backgroundSliderMoved() {
    backgroundColour_ = static_cast<std::uint32_t>(sliders_[3]->value() + 256 * sliders_[4]->value() +
                                                   65536 * sliders_[5]->value());
    backgroundSample_->setColour(ToColor(backgroundColour_));
}

// Opens the order dialog on the list most recently in force: one composed here earlier, else the
// league's own stored one, else the named order selected in the drop-down.
void SettingsDialog::composeOrder() {
    const Competition own = doc_.isOpen() ? doc_.season->competition : Competition{};
    const TieBreakOrder& named = NamedOrder(rules_.rules().order);
    std::vector<Criterion> start = ownOrder_ ? *ownOrder_ : own.order.empty() ? named.criteria : own.order;
    // Takes the same branches as the line above, so the flag belongs to the list it is shown with;
    // the two must be changed together.
    const bool reapply = ownOrder_           ? ownReapply_
                         : own.order.empty() ? named.reapplyHeadToHead
                                             : own.reapplyHeadToHead;
    TieBreakOrderDialog dialog(start, reapply, services_, this);
    // Cancelling keeps an order composed earlier in this dialog, if there is one.
    if (dialog.exec() != QDialog::Accepted) return;
    // Held only in the dialog until confirm() passes it on. Choosing another named order in the
    // drop-down empties it again.
    ownOrder_ = dialog.criteria();
    ownReapply_ = dialog.reapplyHeadToHead();
}

void SettingsDialog::confirm() {
    SettingsInput input;
    // Mirrors the constructor, where 0 checks the champion's button.
    input.leaderTitle = champion_->isChecked() ? 0 : 1;
    input.uefaCount = ReadNumber(uefaCount_);
    input.uefaFirstPlace = ReadNumber(uefaFirstPlace_);
    input.promoted = ReadNumber(promotedCount_);
    input.relegated = ReadNumber(relegatedCount_);
    input.textColour = textColour_;
    input.backgroundColour = backgroundColour_;
    input.substitutions = sizes_.substitutionCount();
    input.benchSize = sizes_.benchSize();
    const Rules rules = rules_.rules();
    // The tie-break starts empty and stays so if neither branch below applies: the league has its
    // own order, nothing was composed and the drop-down still shows the stored named order.
    RulesInput chosen{rules.points, std::nullopt};
    // A composed list goes before the drop-down. As a change there resets ownOrder_, a list still
    // present was composed after the last such change.
    if (ownOrder_) {
        chosen.criteria = ownOrder_;
        chosen.reapplyHeadToHead = ownReapply_;
    } else if (!doc_.isOpen() || rules.order != doc_.season->header.tieBreak ||
               doc_.season->competition.order.empty()) {
        // The named order replaces the league's own only when another one is chosen.
        chosen.tieBreak = rules.order;
    }
    chosen.rounds = rules_.roundsChosen();
    const Outcome outcome = ApplySettings(doc_, input, services_.today(), chosen);
    if (!outcome.ok()) {
        // After a refusal the dialog stays open with all entries, so they can be corrected and
        // confirmed again.
        showNotice(*outcome.refusal);
        return;
    }
    accept();
}

}  // namespace rzk
