#pragma once
// The ad SDK started as the game starts it, on the OPPO channel with logging off, with the
// channel's placement files written by the benchmark into a folder of its own.
#include <filesystem>
#include <fstream>
#include <string>

#include "ads/manager/RegisterAdManager.h"
#include "bridge/RegisterBridge.h"
#include "engine/core/Runtime.h"
#include "sdktools/RegisterSdkTools.h"

namespace pw::bench {

// A resource overlay under the system's temporary folder, removed with the object.
class PlacementFolder {
  public:
    explicit PlacementFolder(const std::string& name)
        : root_(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / kPlacements);
    }
    PlacementFolder(const PlacementFolder&) = delete;
    PlacementFolder& operator=(const PlacementFolder&) = delete;
    ~PlacementFolder() { std::filesystem::remove_all(root_); }

    void write(const std::string& file, const std::string& json) const {
        std::ofstream(root_ / kPlacements / file) << json;
    }
    const std::filesystem::path& root() const { return root_; }

  private:
    static constexpr const char* kPlacements = "resources/Ad/Init/OPPO";
    std::filesystem::path root_;
};

// Attach any host activity before: the manager asks for it when it starts.
inline void startSdk(Runtime& rt, const PlacementFolder& placements) {
    rt.resources().addOverlay(placements.root());
    rt.platform().launchOptions["editor"] = {{"channel", "OPPO"}, {"isLog", false}};
    registerBridge(rt.registry());
    registerSdkTools(rt.registry());
    registerAdManager(rt.registry());
    rt.instantiateResource("QVROrvoAdMananger");
}

}  // namespace pw::bench
