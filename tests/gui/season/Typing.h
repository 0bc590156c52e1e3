// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Types any text key by key, also characters QTest's key table lacks (ä, ß, ...),
// and presses keys where the user would: at the widget that has the focus.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QWidget>

namespace rzk::test {

inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Shows the dialog as the active window, so focus and Tab behave as on screen.
inline void ShowActive(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

inline QWidget* Focused() {
    QWidget* w = QApplication::focusWidget();
    EXPECT_NE(w, nullptr) << "nothing has the focus";
    return w;
}

inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
    for (int k = 0; k < times; ++k)
        if (QWidget* w = Focused()) QTest::keyClick(w, key, modifiers);
}

inline void Type(const QString& text) {
    if (QWidget* w = Focused()) TypeText(w, text);
}

// Alt and the underlined letter: the button clicks itself once its short press
// animation is over, so this waits for that click (and fails without it).
inline void PressMnemonic(QAbstractButton* button, Qt::Key letter) {
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    Press(letter, Qt::AltModifier);
    EXPECT_TRUE(!clicked.isEmpty() || clicked.wait())
        << "Alt shortcut missed " << button->text().toStdString();
}

}  // namespace rzk::test
