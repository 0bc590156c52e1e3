// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window can open is decided before Qt would abort without a display.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "gui/shell/AppIcon.h"
#include "gui/shell/Application.h"

namespace rzk {
namespace {

TEST(DisplayAvailable, FromTheEnvironmentBeforeQtStarts) {
    struct Case {
        std::map<std::string, std::string> env;
        bool available;
    } cases[] = {
        {{}, false},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {{{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, true},
        {{{"QT_QPA_PLATFORM", "xcb"}}, false},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}}, true},
        {{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":1"}}, false},
    };
    for (const Case& c : cases) {
        const bool available = DisplayAvailable([&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        std::string described;
        for (const auto& [name, value] : c.env) described += name + "=" + value + " ";
        EXPECT_EQ(available, c.available) << described;
    }
}

// The icon decodes its files only when asked, so a wrong name would show
// first on a desktop: every size a window system may ask for gives a picture.
TEST(AppIcon, GivesEverySizeItOffers) {
    QIcon icon = AppIcon();
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_EQ(sizes.size(), 4);
    for (const QSize& size : sizes) {
        const QPixmap pixmap = icon.pixmap(size);
        EXPECT_FALSE(pixmap.isNull()) << size.width();
        EXPECT_EQ(pixmap.size(), size);
    }
    EXPECT_EQ(icon.pixmap(QSize(24, 24)).size(), QSize(24, 24));      // scaled from the next larger file
    EXPECT_EQ(icon.pixmap(QSize(256, 256)).size(), QSize(128, 128));  // never blown up
}

}  // namespace
}  // namespace rzk
