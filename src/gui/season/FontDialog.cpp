// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/FontDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <vector>

#include "core/season/FontChoice.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {
// Lets the user pick a font face and size, shows them in a sample and, on OK, hands them to
// ChangeFont for the open document. Selecting a face fills the face field and redraws the sample,
// while typing in the field changes neither the list nor the sample. OK reads the field rather
// than the selection, so typed text can stand for a listed face.
constexpr int kFaceListId = 9;
constexpr int kSizeListId = 10;
constexpr int kFaceEditId = 11;
constexpr int kSampleId = 13;
constexpr int kFaceChars = 32;
constexpr int kDefaultSize = 15;

// Keeps the order of fonts.faces(), so an index found in these names is also a row of the face
// list.
std::vector<std::string> FaceNames(const FontList& fonts) {
    std::vector<std::string> names;
    for (const QString& face : fonts.faces()) names.push_back(ss(face));
    return names;
}
}  // namespace

FontSample::FontSample(QWidget* parent) : QWidget(parent) { setFixedSize(312, 86); }

void FontSample::setSample(const QString& text, const QFont& font, int size) {
    text_ = text;
    font_ = font;
    size_ = size;
    update();
}

// Larger sizes start higher, which keeps the line at about the same middle: size 15 gives a top of
// 28 - 7 = 21, size 24 gives 28 - 12 = 16.
void FontSample::paintEvent(QPaintEvent*) {
    if (text_.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(font_);
    painter.setPen(palette().color(QPalette::WindowText));
    const int height = QFontMetrics(font_).height();
    painter.drawText(QRect(0, textTop(), width(), height), Qt::AlignHCenter | Qt::AlignTop, text_);
}

FontDialog::FontDialog(Document& doc, Services& services, QWidget* parent)
    : FontDialog(doc, services, FontList(), parent) {}

FontDialog::FontDialog(Document& doc, Services& services, FontList fonts, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Schriftart ändern"), cmd::Font, parent),
      doc_(doc),
      fonts_(std::move(fonts)) {
    // Without an open document a default header supplies the face and size to start from.
    const TableHeader header = doc_.isOpen() ? doc_.season->header : TableHeader{};
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;

    auto* faceListLabel = new QLabel(QStringLiteral("Auswahl"), this);
    faces_ = new QListWidget(this);
    setControlId(faces_, kFaceListId);
    faces_->addItems(fonts_.faces());  // already in list order
    faceListLabel->setBuddy(faces_);
    grid->addWidget(faceListLabel, 0, 0);
    grid->addWidget(faces_, 1, 0, 3, 1);

    auto* faceLabel = new QLabel(QStringLiteral("Schriftart"), this);
    face_ = new QLineEdit(this);
    setControlId(face_, kFaceEditId);
    face_->setMaxLength(kFaceChars);
    faceLabel->setBuddy(face_);
    grid->addWidget(faceLabel, 0, 1);
    grid->addWidget(face_, 1, 1);

    auto* sizeLabel = new QLabel(QStringLiteral("Größe"), this);
    sizes_ = new QComboBox(this);
    setControlId(sizes_, kSizeListId);
    for (int size = kMinFontSize; size <= kMaxFontSize; ++size) sizes_->addItem(QString::number(size));
    sizeLabel->setBuddy(sizes_);
    grid->addWidget(sizeLabel, 2, 1);
    grid->addWidget(sizes_, 3, 1, Qt::AlignTop);
    top->addLayout(grid);

    sample_ = new FontSample(this);
    setControlId(sample_, kSampleId);
    top->addWidget(sample_, 0, Qt::AlignHCenter);
    top->addLayout(makeButtonRow());

    // The stored face, or, when this machine lacks it, the face the system
    // draws in its place, so that OK right away is accepted.
    const QString storedFace = qs(header.fontFace);
    int faceRow = FindFaceByPrefix(FaceNames(fonts_), header.fontFace);
    QString shownFace = storedFace;
    if (faceRow < 0) {
        // QFontInfo reports the family really used for drawing, which can differ from the one
        // asked for. If that is not listed either, faceRow stays negative, no row is selected and
        // the field keeps the stored name.
        const QString substitute = QFontInfo(fonts_.makeFont(storedFace, kDefaultSize)).family();
        faceRow = fonts_.find(substitute);
        if (faceRow >= 0) shownFace = substitute;
    }
    faces_->setCurrentRow(faceRow);
    face_->setText(shownFace);
    const QString storedSize = QString::number(header.fontSize);
    int sizeRow = -1;  // a size no listed one begins with leaves the list without a number
    // The sizes ascend, so an exact match is met before a longer number with the same beginning.
    for (int k = 0; k < sizes_->count() && sizeRow < 0; ++k)
        if (sizes_->itemText(k).startsWith(storedSize)) sizeRow = k;
    sizes_->setCurrentIndex(sizeRow);
    // The signals are connected only below, so the sample is made by hand here. Connected earlier,
    // selecting the row would run faceSelected and replace a stored beginning of a name with the
    // full listed one.
    remakeSample();

    connect(faces_, &QListWidget::itemSelectionChanged, this, &FontDialog::faceSelected);
    connect(sizes_, &QComboBox::currentIndexChanged, this, &FontDialog::sizeSelected);
    faces_->setFocus();
}

QString FontDialog::selectedFace() const {
    const QList<QListWidgetItem*> selected = faces_->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

int FontDialog::shownSize() const { return sizes_->currentIndex() < 0 ? 0 : sizes_->currentText().toInt(); }

void FontDialog::remakeSample() {
    const QString face = selectedFace();
    const int size = shownSize() > 0 ? shownSize() : kDefaultSize;
    sample_->setSample(face, fonts_.makeFont(face, size), size);
}

void FontDialog::faceSelected() {
    const QString face = selectedFace();
    if (face.isEmpty()) {
        face_->clear();
        // The empty text blanks the sample; the old font is passed along only because setSample
        // needs one.
        sample_->setSample(QString(), sample_->sampleFont(), shownSize() > 0 ? shownSize() : kDefaultSize);
        return;
    }
    face_->setText(face);
    remakeSample();
}

void FontDialog::sizeSelected() {
    // Without a number or a selected face the last sample stays as it is.
    if (shownSize() == 0 || selectedFace().isEmpty()) return;
    remakeSample();
}

void FontDialog::confirm() {
    // A size list without a number is passed on as an empty string, not as the default used for
    // the sample.
    const FontInput input{ss(face_->text()), shownSize() > 0 ? ss(sizes_->currentText()) : std::string(),
                          FaceNames(fonts_)};
    const FontChoiceResult result = ChangeFont(doc_, input, services_.today());
    if (!result.outcome.ok()) {
        showNotice(*result.outcome.refusal);
        return;
    }
    // Set before accept(), whose signals may already lead a listener to ask for chosenFace(). An
    // index outside the list gives an empty string.
    chosenFace_ = fonts_.faces().value(result.matchedFace);
    accept();
}

}  // namespace rzk
