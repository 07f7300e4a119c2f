#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Overlay.h"

namespace pw {

// The advert inspector over the game: a dark panel across the top of the screen with the lines
// its source gives, while open. It takes no press and covers nothing for the input, so the game
// goes on under it exactly as without it.
class AdReviewOverlay : public Overlay {
  public:
    using Source = std::function<std::vector<std::string>()>;

    void setSource(Source source) { source_ = std::move(source); }
    // Opens or closes it; without a source it stays closed.
    void toggle() { open_ = !open_ && source_ != nullptr; }
    bool isOpen() const { return open_; }

    void draw(Painter& painter, glm::vec2 screen, float rasterScale) override;
    bool press(glm::vec2, glm::vec2) override { return false; }
    bool covers() const override { return false; }

  private:
    Source source_;
    bool open_ = false;
};

}  // namespace pw
