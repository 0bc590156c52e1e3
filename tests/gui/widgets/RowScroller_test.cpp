// SPDX-License-Identifier: GPL-3.0-or-later
// The shared row scroller: bar range and steps, labels following the first
// row, saving before and showing after a change, reset to the top.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QWidget>
#include <vector>

#include "gui/widgets/RowScroller.h"

namespace rzk {
namespace {

struct Fixture {
    // The labels are children of this widget and are deleted with it, so the vector below holds
    // plain pointers and owns nothing.
    QWidget dialog;
    std::vector<QLabel*> labels;
    std::vector<std::pair<char, int>> calls;  // 's' save / 'v' show with first row
    RowScroller* scroller = nullptr;

    Fixture(int visible, int capacity) {
        for (int k = 0; k < visible; ++k) labels.push_back(new QLabel(&dialog));
        // Both callbacks capture this fixture's address, so it must stay where it was built. They
        // write to one shared list, which keeps the order between saving and showing.
        scroller = new RowScroller(
            &dialog, visible, capacity, [this](int f) { calls.emplace_back('s', f); },
            [this](int f) { calls.emplace_back('v', f); });
        scroller->setLabels(labels);
    }
    QString labelTexts() const {
        QStringList t;
        for (auto* l : labels) t << l->text();
        return t.join(' ');
    }
};

TEST(RowScroller, BarCoversFirstRowsWithLineAndPageSteps) {
    struct Case {
        int visible, capacity, maxFirst;
    };
    // The highest first row is capacity - visible + 1, so that the last page is full: 20 - 10 + 1
    // = 11, 30 - 10 + 1 = 21 and 20 - 5 + 1 = 16.
    for (Case c : {Case{10, 20, 11}, Case{10, 30, 21}, Case{5, 20, 16}}) {
        Fixture f(c.visible, c.capacity);
        QScrollBar* bar = f.scroller->bar();
        EXPECT_EQ(bar->objectName(), "c8");
        EXPECT_EQ(bar->orientation(), Qt::Vertical);
        EXPECT_EQ(bar->minimum(), 1);
        EXPECT_EQ(bar->maximum(), c.maxFirst);
        EXPECT_EQ(bar->singleStep(), 1);
        EXPECT_EQ(bar->pageStep(), c.visible);
        // The bar starts disabled, until setScrollable(true) is called.
        EXPECT_FALSE(bar->isEnabled());
        EXPECT_EQ(f.labels.front()->text(), "1.");
        EXPECT_EQ(f.labels.back()->text(), QStringLiteral("%1.").arg(c.visible));
    }
}

TEST(RowScroller, SavesOldRowsThenShowsNewOnesAndRelabels) {
    Fixture f(10, 20);
    f.scroller->setScrollable(true);
    f.scroller->bar()->triggerAction(QScrollBar::SliderSingleStepAdd);
    f.scroller->bar()->triggerAction(QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(f.scroller->firstRow(), 3);
    EXPECT_EQ(f.labelTexts(), "3. 4. 5. 6. 7. 8. 9. 10. 11. 12.");
    // Each step saves under the old first row and then shows under the new one. In the opposite
    // order the rows' contents would be replaced before they were saved.
    std::vector<std::pair<char, int>> expected{{'s', 1}, {'v', 2}, {'s', 2}, {'v', 3}};
    EXPECT_EQ(f.calls, expected);

    f.calls.clear();
    // A page step from 3 would lead to 13.
    f.scroller->bar()->triggerAction(QScrollBar::SliderPageStepAdd);  // clamps at 11
    EXPECT_EQ(f.scroller->firstRow(), 11);
    EXPECT_EQ(f.labelTexts(), "11. 12. 13. 14. 15. 16. 17. 18. 19. 20.");
    // A jump makes one save and one show, whatever the distance.
    expected = {{'s', 3}, {'v', 11}};
    EXPECT_EQ(f.calls, expected);
    // rowAt() counts visible rows from 0: 11 + 9 = 20, the last row of the capacity.
    EXPECT_EQ(f.scroller->rowAt(9), 20);
}

TEST(RowScroller, ResetReturnsToTopWithoutCallbacks) {
    Fixture f(10, 30);
    f.scroller->setScrollable(true);
    f.scroller->bar()->setValue(21);
    // Drops the calls made by the jump to 21, so that only those of reset() could appear.
    f.calls.clear();
    // Nothing is saved or shown here, so a caller has to save beforehand and fill the rows
    // afterwards itself.
    f.scroller->reset();
    EXPECT_EQ(f.scroller->firstRow(), 1);
    EXPECT_EQ(f.scroller->bar()->value(), 1);
    EXPECT_EQ(f.labelTexts(), "1. 2. 3. 4. 5. 6. 7. 8. 9. 10.");
    EXPECT_TRUE(f.calls.empty());
    f.scroller->saveShown();
    std::vector<std::pair<char, int>> expected{{'s', 1}};
    EXPECT_EQ(f.calls, expected);
}

}  // namespace
}  // namespace rzk
