/*
 * Runs the real object templates from a script and reads the results out of the trace text. A
 * message to the bridge is handled in the next frame, while sends act on the tools object
 * directly, and a final scene dump shows which objects exist.
 */
#include <gtest/gtest.h>

#include "tests/app/ScenarioFixture.h"

namespace pw::test {
namespace {

// The bridge and the tools object from their templates, driven by script steps.
struct SdkScenario : Scenario {
    // The base constructor has already written its own Start.json, so this write replaces it. The
    // Probe and Canvas are absent from these runs.
    SdkScenario() {
        dir.write("assets/scenes/Start.json", R"({"objects": [
            {"template": "QVRAdBridge"}, {"template": "QVRTools"}]})");
    }
};

TEST(SdkFoundationsScript, MessagesReachTheBridgeAndSendsReachTheTools) {
    SdkScenario s;
    std::string trace = s.run({
        R"({"message": {"object": "SDKManager", "method": "onAdClose", "arg": "[1]"}})",
        R"({"send": {"object": "QVRTools", "method": "ShowPrivacyPolicy"}})",
        R"({"send": {"object": "QVRTools", "method": "ShowPrivacyPolicy"}})",
        R"({"frames": 1})",
        R"({"dump": "scene"})",
    });
    EXPECT_NE(trace.find(R"({"f":1,"ev":"log","text":"QVRBridge.onAdClose: message ignored)"),
              std::string::npos)
        << trace;
    std::size_t dump = trace.find("\"ev\":\"scene_dump\"");
    ASSERT_NE(dump, std::string::npos);
    std::string objects = trace.substr(dump);
    EXPECT_NE(objects.find(R"("path":"SDKManager")"), std::string::npos)
        << "the bridge names its object";
    // The second search starts one character past the first match and leaves out "active", so a
    // duplicate panel is caught even if it is inactive.
    std::size_t panel = objects.find(R"("path":"QVRTools/PrivacyPolicy","active":true)");
    EXPECT_NE(panel, std::string::npos) << objects;
    EXPECT_EQ(objects.find(R"("path":"QVRTools/PrivacyPolicy")", panel + 1), std::string::npos)
        << "one panel object, shown again";
}

}  // namespace
}  // namespace pw::test
