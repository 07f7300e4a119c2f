#pragma once
#include <filesystem>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <string>

namespace pw {

// What the program can ask of the device, and the options it was launched with.
struct Platform {
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::string productName = "Plankway";
    std::string systemLanguage = "English";
    bool android = false;
    // The application's writable storage (settings store, screen captures); empty when the run
    // keeps nothing on disk.
    std::filesystem::path dataDir;

    glm::vec2 screenSize() const {
        return {static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    }
    // Launch options from the command line or a script's boot line, by name (for example
    // "editor": members merged over the ad SDK's editor asset).
    nlohmann::json launchOptions = nlohmann::json::object();
    // Where the "editor" launch option was given, for its error messages.
    std::string editorSource = "editor launch options";
};

}  // namespace pw
