#pragma once
#include <filesystem>
#include <sstream>
#include <string>

#include "app/ScenarioRunner.h"

namespace pw::test {

// The scripts beside this file (the build names sources by absolute path).
inline std::filesystem::path scriptFolder() {
    return std::filesystem::path(__FILE__).parent_path() / "scripts";
}

// Runs a scenario script in-process and returns its trace.
inline std::string runScript(const std::filesystem::path& script) {
    std::ostringstream trace;
    ScenarioRunner runner(loadScript(script), trace);
    runner.run();
    return trace.str();
}

}  // namespace pw::test
