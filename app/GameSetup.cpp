/*
 * Prepares a runtime in one pass: component types, build list, host, then the start-up hooks.
 * configureGame must come before firstSceneProblem, which reads the build list it sets. Launch
 * options meant for the simulated host must be in place before configureGame, since the host is
 * configured from them there.
 */
#include "app/GameSetup.h"

#include <stdexcept>

#include "ads/facade/QVRInit.h"
#include "ads/manager/RegisterAdManager.h"
#include "bridge/RegisterBridge.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/JsonInput.h"
#include "engine/core/Runtime.h"
#include "host/SimHost.h"
#include "race/RegisterRace.h"
#include "sdktools/RegisterSdkTools.h"
#include "shell/RegisterShell.h"

namespace pw {
namespace {

// A missing list, one that is not an array and an entry of another type each throw an AssetError,
// so a returned list holds only names and empty strings.
std::vector<std::string> readBuildList(const Resources& resources) {
    const std::string relative = "scenes/build.json";
    auto file = resources.find(relative);
    if (!file) throw AssetError(relative, "", "the build list is missing");
    Json list = Resources::readJson(*file);
    if (!list.is_array()) throw AssetError(relative, "", "expected an array of scene names");
    std::vector<std::string> names;
    // null marks a build index that holds no scene (yet).
    for (const Json& name : list) {
        if (!name.is_string() && !name.is_null()) {
            throw AssetError(relative, "", "expected an array of scene names or null");
        }
        // A null keeps its place as an empty name, so later scenes keep their build index: ["a",
        // null, "b"] leaves "b" at 2.
        names.push_back(name.is_null() ? "" : name.get<std::string>());
    }
    return names;
}

// The kind also decides the platform flag: both hosts set android, while "none" attaches nothing
// and clears it. Any other kind throws.
void attachHost(Runtime& rt, const HostOptions& host) {
    if (host.kind == "android") {
        rt.host().attach(std::make_unique<ScriptedHost>(host.waterfall), true);
        rt.platform().android = true;
    } else if (host.kind == "sim") {
        auto sim = std::make_unique<SimHost>(rt.random(), rt.log());
        // Configured before the move below, which leaves sim empty.
        sim->configure(rt.platform().launchOptions);
        rt.host().attach(std::move(sim), true);
        rt.platform().android = true;
    } else if (host.kind == "none") {
        rt.platform().android = false;
    } else {
        throw std::invalid_argument("host " + quote(host.kind) + " is not available in this build");
    }
}

}  // namespace

void configureGame(Runtime& runtime, const HostOptions& host) {
    registerBridge(runtime.registry());
    registerSdkTools(runtime.registry());
    registerAdManager(runtime.registry());
    registerRace(runtime.registry());
    registerShell(runtime.registry());
    runtime.setBuildList(readBuildList(runtime.resources()));
    attachHost(runtime, host);
    QVRInit::install(runtime);
}

std::optional<std::string> firstSceneProblem(const Runtime& runtime, int buildIndex) {
    const auto& list = runtime.buildList();
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= list.size()) {
        return "no build index " + std::to_string(buildIndex) + " (the build list holds 0 to " +
               std::to_string(static_cast<long>(list.size()) - 1) + ")";
    }
    // The range test above must come first, as this indexes the list unchecked.
    if (list[static_cast<std::size_t>(buildIndex)].empty()) {
        return "build index " + std::to_string(buildIndex) + " holds no scene yet";
    }
    return std::nullopt;
}

}  // namespace pw
