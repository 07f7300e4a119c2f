#pragma once
#include <filesystem>
#include <string>

namespace pw {

// Writes what the screen shows to a PNG file, `scale` times the screen's size in each dimension.
class ScreenCapture {
  public:
    virtual ~ScreenCapture() = default;
    // False, with the reason in `error`, when the file could not be written.
    virtual bool capture(const std::filesystem::path& file, int width, int height, int scale,
                         std::string& error) = 0;
};

}  // namespace pw
