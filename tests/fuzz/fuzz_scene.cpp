// Feeds arbitrary bytes to the scene reader as a scene file of the game's build list, on a fresh
// runtime with the game's components and the shipped assets, then plays a few frames of it: bad
// JSON and bad scenes must end in their errors (or in the documented silent behaviour of a scene
// that breaks the race's rules), never in a crash, a hang or another exception.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/GameSetup.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Runtime.h"

namespace {

constexpr int kFrames = 10;

// The asset root that holds the input as the only scene of the build list.
struct FuzzRoot {
    FuzzRoot() {
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "scenes" / "build.json") << R"(["Fuzz"])";
    }
    ~FuzzRoot() { std::filesystem::remove_all(dir); }

    void write(const uint8_t* data, size_t size) const {
        std::ofstream(dir / "scenes" / "Fuzz.json", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pw-fuzz-scene-" + std::to_string(::getpid()));
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzRoot root;
    root.write(data, size);
    pw::Runtime rt;
    rt.resources().addOverlay(root.dir);
    pw::configureGame(rt, pw::HostOptions{"none", {}});
    try {
        rt.start(0);
        for (int i = 0; i < kFrames; ++i) rt.runFrame(1.0 / 30.0);
    } catch (const pw::AssetError&) {
    }
    return 0;
}
