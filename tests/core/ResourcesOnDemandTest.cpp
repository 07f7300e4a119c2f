#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "tests/core/TempAssets.h"

// A root whose files are made as they are first asked for, as the page makes its content.

namespace pw {
namespace {

TEST(ResourcesOnDemand, AMissingFileOfTheMadeRootIsMadeOnceAndTheOtherRootsComeFirst) {
    test::TempAssets shipped, made;
    shipped.write("scenes/Boot.json", "{}");
    Resources resources({shipped.root(), made.root()});
    std::vector<std::string> asked;
    resources.makeOnDemand(made.root(), [&](const std::string& relative) {
        asked.push_back(relative);
        if (relative == "scenes/Level1.json") made.write(relative, "{}");
        // A maker that answers yes without writing the file finds nothing either.
        return relative != "scenes/Level9.json";
    });

    EXPECT_EQ(resources.find("scenes/Boot.json"), shipped.root() / "scenes/Boot.json");
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(resources.find("scenes/Level1.json"), made.root() / "scenes/Level1.json");
    EXPECT_EQ(resources.find("scenes/Level1.json"), made.root() / "scenes/Level1.json");
    EXPECT_EQ(asked, std::vector<std::string>{"scenes/Level1.json"});

    EXPECT_FALSE(resources.find("scenes/Level9.json"));
    EXPECT_FALSE(resources.find("scenes/Level2.json"));
    EXPECT_FALSE(resources.find("../outside.json"));
    EXPECT_EQ(asked.size(), 3u);
}

}  // namespace
}  // namespace pw
