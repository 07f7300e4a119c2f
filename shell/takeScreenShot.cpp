/*
 * Writes numbered screen captures when a key is pressed. Each frame checks the two keys, and both
 * lead to the same capture routine with their own file tag and scale. The running number is kept
 * in the settings store, so numbering carries on from one capture to the next.
 */
#include "shell/takeScreenShot.h"

#include <string>

#include "engine/core/ClampedSum.h"
#include "engine/core/Runtime.h"
#include "engine/media/ScreenCapture.h"
#include "shell/CaptureFiles.h"

namespace pw {
namespace {

constexpr int kHighScale = 5;

// The message with the folder left out, so that the log reads the same on every machine.
std::string withoutFolder(std::string message, const std::filesystem::path& folder) {
    const std::string prefix = (folder / "").string();
    // An empty folder gives an empty prefix and the root folder a lone separator; erasing either
    // would loop without end or strip every separator from the message.
    if (prefix.size() <= 1) return message;
    for (std::size_t at = message.find(prefix); at != std::string::npos;
         at = message.find(prefix, at)) {
        message.erase(at, prefix.size());
    }
    return message;
}

}  // namespace

void takeScreenShot::onFrame() {
    const Input& input = runtime().input();
    if (input.keyDown("G")) capture("_ScreenShot-", 1);
    if (input.keyDown("H")) capture("_HIGH_ScreenShot-", kHighScale);
}

// The counter advances whether or not the file could be written.
void takeScreenShot::capture(const std::string& tag, int scale) {
    Runtime& rt = runtime();
    const Platform& screen = rt.platform();
    // The unscaled screen size, so on a 1080 by 1920 screen both keys put 1080X1920 in the name
    // and only the tag tells them apart.
    resolution = std::to_string(screen.screenWidth) + "X" + std::to_string(screen.screenHeight);
    SettingsStore& store = rt.store();
    const int number = store.getInt("number", 0);
    const std::string file =
        withinFolder(screen.productName) + tag + resolution + "-" + std::to_string(number) + ".png";
    const std::filesystem::path folder = captureFolder(rt);
    // Logged as it stands when the folder is empty, since the condition below then skips the
    // capture call.
    std::string error = "no folder to write it to";
    if (!folder.empty() && rt.screenCapture().capture(folder / file, screen.screenWidth,
                                                      screen.screenHeight, scale, error)) {
        rt.trace().write("capture", {{"file", file}, {"scale", scale}});
    } else {
        logLine("takeScreenShot: " + file + " not written: " + withoutFolder(error, folder));
    }
    store.setInt("number", clampedSum(number, 1));
}

}  // namespace pw
