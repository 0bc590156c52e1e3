// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/AboutDialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/data/Texts.h"
#include "gui/shell/Resources.h"
#include "gui/widgets/RzkDialog.h"

namespace rzk {

namespace {

// Builds a small modal box of three sunken frames stacked vertically, holding the title, the
// picture and the button. Framed centres one widget in a new frame, whose layout makes the frame
// that widget's parent, so Qt's parent chain frees everything with the dialog.
QFrame* Framed(QWidget* content, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(content, 0, Qt::AlignCenter);
    return frame;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Informationen zu Rasenchronist 1.0"));
    setModal(true);

    auto* title = new QLabel(QString::fromUtf8(kProgramTitle), this);
    title->setAlignment(Qt::AlignCenter);
    // This is a copy, so the bold font has to be set back on the label to take effect.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    auto* picture = new QLabel(this);
    RzkDialog::setControlId(picture, 99);
    // The picture is compiled into the resources, which must be registered before the ":/" path
    // can be loaded.
    EnsureResources();
    picture->setPixmap(QPixmap(QStringLiteral(":/about.png")));
    picture->setFixedSize(140, 180);
    // Stretches the picture to the full 140 by 180 label, without keeping its proportions.
    picture->setScaledContents(true);

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    RzkDialog::setControlId(ok, 1);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Framed(title, this));
    layout->addWidget(Framed(picture, this));
    layout->addWidget(Framed(ok, this));
    // Ties the dialog to its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace rzk
