#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The texts of the screens and the notices they open agree: every age button names the age of
// every channel's age notice, and no notice sends the player to a button the game does not show.

namespace pw {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json readJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

// Every "text" member anywhere in a scene or template.
void texts(const json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if (key == "text" && value.is_string()) out.push_back(value);
            texts(value, out);
        }
    } else if (j.is_array()) {
        for (const json& v : j) texts(v, out);
    }
}

std::vector<std::string> noticeTexts(const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& entry :
         fs::directory_iterator(fs::path(PW_ASSETS_DIR) / "resources/Notice" / kind)) {
        out.push_back(readJson(entry.path())["content"]);
    }
    return out;
}

TEST(NoticeTexts, AgeButtonsNameTheAgeOfTheNoticeAndNoNoticeNamesAMissingButton) {
    const std::regex age(R"(Age (?:Rating Notice: )?(\d+)\+)");
    std::vector<std::string> notices = noticeTexts("AgeAppropriate");
    ASSERT_FALSE(notices.empty());
    std::smatch m;
    ASSERT_TRUE(std::regex_search(notices[0], m, age));
    const std::string rated = m[1];
    for (const std::string& text : notices) {
        ASSERT_TRUE(std::regex_search(text, m, age)) << text.substr(0, 40);
        EXPECT_EQ(m[1], rated);
    }
    int buttons = 0;
    for (const fs::path& screen : {fs::path(PW_GENERATED_DIR) / "resources/HUD.json",
                                   fs::path(PW_ASSETS_DIR) / "scenes/Boot.json",
                                   fs::path(PW_ASSETS_DIR) / "scenes/SdkTest.json"}) {
        std::vector<std::string> labels;
        texts(readJson(screen), labels);
        for (const std::string& label : labels) {
            if (!std::regex_match(label, m, std::regex(R"(Age (\d+)\+)"))) continue;
            ++buttons;
            EXPECT_EQ(m[1], rated) << screen.filename();
        }
    }
    EXPECT_EQ(buttons, 3);
    // The contact button is hidden unless the host asks for it, which it never does.
    for (const char* kind : {"AgeAppropriate", "PrivacyPolicy"}) {
        for (const std::string& text : noticeTexts(kind)) {
            EXPECT_EQ(text.find("Contact Us"), std::string::npos) << kind;
            EXPECT_EQ(text.find(" button"), std::string::npos) << kind;
        }
    }
}

}  // namespace
}  // namespace pw
