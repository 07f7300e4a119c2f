#pragma once
#include <optional>
#include <string>

#include "host/ScriptedHost.h"

namespace pw {

class Runtime;

// Which host activity the program runs with: "android" (scripted), "sim" or "none".
struct HostOptions {
    std::string kind = "android";
    ScriptedHost::Waterfall waterfall;
};

// Makes a runtime ready to start the game: component types, the build list, the host activity
// and the start-up hooks.
void configureGame(Runtime& runtime, const HostOptions& host);

// Why a configured runtime cannot start at that build index; nothing when it can.
std::optional<std::string> firstSceneProblem(const Runtime& runtime, int buildIndex);

}  // namespace pw
