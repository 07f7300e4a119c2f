#pragma once
#include "engine/media/ScreenCapture.h"

namespace pw {

// The capture without a window: nothing is drawn, so the picture is the empty screen's colour,
// written at the full requested size.
class HeadlessCapture : public ScreenCapture {
  public:
    bool capture(const std::filesystem::path& file, int width, int height, int scale,
                 std::string& error) override;
};

}  // namespace pw
