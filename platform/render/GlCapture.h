#pragma once
#include "engine/media/ScreenCapture.h"

namespace pw {

class FrameRenderer;

// Screen captures from the window's renderer: the frame as it stands is drawn again off-screen
// at scale × the screen's size and written as a PNG.
class GlCapture : public ScreenCapture {
  public:
    explicit GlCapture(FrameRenderer& renderer) : renderer_(renderer) {}
    bool capture(const std::filesystem::path& file, int width, int height, int scale,
                 std::string& error) override;

  private:
    FrameRenderer& renderer_;
};

}  // namespace pw
