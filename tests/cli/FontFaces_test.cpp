// SPDX-License-Identifier: GPL-3.0-or-later
// The installed faces are listed once per run, however many font operations it
// holds, and a machine without fontconfig refuses the font operation plainly.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/CliTestSupport.h"
#include "cli/FontFaces.h"

namespace rzk::test {
namespace {

using nlohmann::json;

class FontFacesTest : public CliFiles {
protected:
    void TearDown() override {
        // A test's source may capture its local variables by reference, as the counter below is.
        // It has to be dropped after each test, or a later listing would call into a dead stack
        // frame.
        cli::SetFaceSource({});
        CliFiles::TearDown();
    }
};

TEST_F(FontFacesTest, ListedOnceForEveryFontOperationOfARun) {
    int listings = 0;
    cli::SetFaceSource([&] {
        ++listings;
        // The faces are out of order and in mixed case on purpose; the check of InstalledFaces
        // below expects them sorted without regard to case.
        return std::vector<std::string>{"Zeta Serif", "alpha Sans", "Liberation Serif"};
    });
    json ops = json::array({{{"op", "new_table"}, {"name", "Liga"}, {"teams", {"A", "B"}}}});
    // "liberation" and "Alpha" are only the beginnings of listed faces, in other case, and are
    // accepted as well as the full name.
    for (const char* face : {"liberation", "Alpha", "Zeta Serif"})
        ops.push_back({{"op", "font"}, {"face", face}, {"size", 20}});
    WriteText(Path("ops.json"), ops.dump());
    const CallResult r = Call({"apply", "--ops", Path("ops.json"), "--out", Path("liga.rzk")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(listings, 1);
    EXPECT_EQ(cli::InstalledFaces(),
              (std::vector<std::string>{"alpha Sans", "Liberation Serif", "Zeta Serif"}));
    // The count is still 1 after InstalledFaces was called directly, so the list was kept beyond
    // the run and not fetched again.
    EXPECT_EQ(listings, 1);
}

TEST_F(FontFacesTest, WithoutFontconfigTheFontOperationIsRefusedAndNothingSaved) {
    try {
        cli::FontconfigFaces("libfontconfig-missing-rzk.so.1");
        // Reached only if no exception came. An empty list returned in place of an error would
        // also fail here.
        ADD_FAILURE() << "a missing library must not give a list";
    } catch (const cli::FaceListError& e) {
        EXPECT_NE(std::string(e.what()).find("libfontconfig-missing-rzk.so.1"), std::string::npos)
            << e.what();
    }

    cli::SetFaceSource(
        []() -> std::vector<std::string> { return cli::FontconfigFaces("libfontconfig-missing-rzk.so.1"); });
    const json ops = json::array({{{"op", "new_table"}, {"name", "Liga"}, {"teams", {"A", "B"}}},
                                  {{"op", "font"}, {"face", "Liberation Serif"}, {"size", 20}}});
    WriteText(Path("ops.json"), ops.dump());
    const CallResult r = Call({"apply", "--ops", Path("ops.json"), "--out", Path("liga.rzk")});
    EXPECT_EQ(r.status, 3);
    // Operations are counted from 1, so the font is number 2. The new_table before it succeeded,
    // yet the run saves nothing.
    EXPECT_NE(r.err.find("Operation 2 (font) abgelehnt: Die Liste der installierten Schriften braucht die "
                         "Bibliothek libfontconfig-missing-rzk.so.1"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(Path("liga.rzk")));
}

// The library is opened on first use, so this also checks the names it binds.
TEST_F(FontFacesTest, TheMachinesFontconfigIsOpenedWhenTheListIsNeeded) {
    // Called without an argument, so the default library name is used. The list itself is not
    // checked, as it depends on the machine.
    EXPECT_NO_THROW(cli::FontconfigFaces());
}

}  // namespace
}  // namespace rzk::test
