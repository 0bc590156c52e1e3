// The installed faces are listed once per run, however many font operations it holds.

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
        cli::SetFaceSource({});
        CliFiles::TearDown();
    }
};

TEST_F(FontFacesTest, ListedOnceForEveryFontOperationOfARun) {
    int listings = 0;
    cli::SetFaceSource([&] {
        ++listings;
        return std::vector<std::string>{"Zeta Serif", "alpha Sans", "Liberation Serif"};
    });
    json ops = json::array({{{"op", "new_table"}, {"name", "Liga"}, {"teams", {"A", "B"}}}});
    for (const char* face : {"liberation", "Alpha", "Zeta Serif"})
        ops.push_back({{"op", "font"}, {"face", face}, {"size", 20}});
    WriteText(Path("ops.json"), ops.dump());
    const CallResult r = Call({"apply", "--ops", Path("ops.json"), "--out", Path("liga.rzk")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(listings, 1);
    EXPECT_EQ(cli::InstalledFaces(),
              (std::vector<std::string>{"alpha Sans", "Liberation Serif", "Zeta Serif"}));
    EXPECT_EQ(listings, 1);
}

}  // namespace
}  // namespace rzk::test
