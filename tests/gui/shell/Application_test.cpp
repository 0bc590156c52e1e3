// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window can open is decided before Qt would abort without a display.

#include <gtest/gtest.h>

#include <map>
#include <string>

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

}  // namespace
}  // namespace rzk
