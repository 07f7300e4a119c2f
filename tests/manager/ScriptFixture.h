#pragma once
#include <filesystem>
#include <sstream>
#include <string>

#include "app/ScenarioRunner.h"
#include "engine/assets/FieldTable.h"
#include "engine/log/Log.h"

namespace pw::test {

// Stands in for the test adverts in the fixture scenes: reports the banner take-downs it gets.
class TestAdsProbe : public Component {
  public:
    TestAdsProbe() {
        expose("CloseNativeBanner",
               [](const CallArg&) { logLine("test adverts: CloseNativeBanner"); });
    }
    static void fields(FieldTable<TestAdsProbe>&) {}
};

// The scripts beside this file (the build names sources by absolute path).
inline std::filesystem::path scriptFolder() {
    return std::filesystem::path(__FILE__).parent_path() / "scripts";
}

// Runs a scenario script in-process and returns its trace.
inline std::string runScript(const std::filesystem::path& script) {
    std::ostringstream trace;
    ScenarioRunner runner(loadScript(script), trace, std::nullopt,
                          [](Runtime& rt) { rt.registry().add<TestAdsProbe>("TestAdsProbe"); });
    runner.run();
    return trace.str();
}

}  // namespace pw::test
