#pragma once
// Types any text key by key, also characters QTest's key table lacks (ä, ß, ...).
#include <QString>
#include <QTest>
#include <QWidget>

namespace rzk::test {

inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

}  // namespace rzk::test
