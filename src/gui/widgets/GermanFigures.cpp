// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/GermanFigures.h"

#include <QLocale>
#include <QRegularExpression>

#include "gui/widgets/QtText.h"

namespace rzk {

// Rewrites a plain number text with German separators, and returns the text as it came when it
// does not match the number pattern.
QString GermanFigure(const std::string& text) {
    const QString shown = qs(text);
    const QString figure = shown.trimmed();
    static const QRegularExpression kNumber(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!kNumber.match(figure).hasMatch()) return shown;
    const QLocale german(QLocale::German);
    const qsizetype point = figure.indexOf(QLatin1Char('.'));
    bool ok = false;
    QString written;
    if (point < 0) {
        written = german.toString(figure.toLongLong(&ok));
    } else {
        const double value = figure.toDouble(&ok);
        // The precision is the digits after the point: "50.00" gives 5 - 2 - 1 = 2, hence "50,00".
        written = german.toString(value, 'f', static_cast<int>(figure.size() - point - 1));
    }
    // A whole number beyond 64 bits fails here and stays as given.
    if (!ok) return shown;
    return QString(shown.indexOf(figure), QLatin1Char(' ')) + written;
}

}  // namespace rzk
