#pragma once
#include <string>

namespace pw {

// What the program can ask of the device.
struct Platform {
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::string productName = "Plankway";
    std::string systemLanguage = "English";
    bool android = false;
};

}  // namespace pw
