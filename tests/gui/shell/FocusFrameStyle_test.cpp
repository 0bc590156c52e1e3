// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down list with the focus is framed, in Fusion too, which on its own
// shows no focus on one.
#include "gui/shell/FocusFrameStyle.h"

#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QComboBox>
#include <QImage>
#include <QWidget>

#include "gui/season/Typing.h"

namespace rzk {
namespace {

TEST(FocusFrameStyle, AFocusedComboBoxIsFramedInTheHighlightColour) {
    FocusFrameStyle style(QStringLiteral("Fusion"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* combo = new QComboBox(&window);
    auto* other = new QComboBox(&window);
    for (QComboBox* c : {combo, other}) {
        c->setStyle(&style);
        c->addItems({QStringLiteral("Torwart"), QStringLiteral("Libero")});
        layout->addWidget(c);
    }
    test::ShowActive(&window);
    other->setFocus();
    const QImage unfocused = combo->grab().toImage();
    combo->setFocus();
    ASSERT_TRUE(combo->hasFocus());
    const QImage focused = combo->grab().toImage();
    const QColor highlight = combo->palette().color(QPalette::Highlight);
    const QPoint edge(1, combo->height() / 2);
    EXPECT_EQ(focused.pixelColor(edge), highlight);
    EXPECT_NE(unfocused.pixelColor(edge), highlight);
}

}  // namespace
}  // namespace rzk
