// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing the face and size of the standings font, with a sample.

#include <QFont>
#include <QWidget>

#include "paint/FontList.h"
#include "gui/widgets/RzkDialog.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace rzk {

// The sample field: the chosen face name in the chosen font, centred, its top
// at 28 - size / 2.
class FontSample : public QWidget {
    Q_OBJECT
public:
    explicit FontSample(QWidget* parent);
    void setSample(const QString& text, const QFont& font, int size);
    QString text() const { return text_; }
    QFont sampleFont() const { return font_; }
    int textTop() const { return 28 - size_ / 2; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;  // empty: nothing is drawn
    QFont font_;
    int size_ = 15;
};

class FontDialog : public RzkDialog {
    Q_OBJECT
public:
    FontDialog(Document& doc, Services& services, QWidget* parent);
    FontDialog(Document& doc, Services& services, FontList fonts, QWidget* parent);  // given faces (tests)

    // After OK: the listed face the standings fonts are made from (the face
    // field may hold only its first letters).
    QString chosenFace() const { return chosenFace_; }

protected:
    void confirm() override;

private:
    void faceSelected();
    void sizeSelected();
    void remakeSample();
    QString selectedFace() const;
    int shownSize() const;  // 0 when the size list shows no number

    Document& doc_;
    FontList fonts_;
    QListWidget* faces_ = nullptr;
    QComboBox* sizes_ = nullptr;
    QLineEdit* face_ = nullptr;
    FontSample* sample_ = nullptr;
    QString chosenFace_;
};

}  // namespace rzk
