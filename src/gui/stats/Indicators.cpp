#include "gui/stats/Indicators.h"

#include <QFontDatabase>
#include <QLabel>
#include <QRadioButton>

#include "gui/widgets/RzkDialog.h"

namespace rzk {

QLabel* makeFigure(QWidget* parent, int id, bool fixedPitch) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    if (fixedPitch) label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    RzkDialog::setControlId(label, id);
    return label;
}

QRadioButton* makeIndicator(QWidget* parent, int id, const QString& text) {
    auto* radio = new QRadioButton(text, parent);
    radio->setAutoExclusive(false);
    radio->setFocusPolicy(Qt::NoFocus);
    radio->setAttribute(Qt::WA_TransparentForMouseEvents);
    RzkDialog::setControlId(radio, id);
    return radio;
}

}  // namespace rzk
