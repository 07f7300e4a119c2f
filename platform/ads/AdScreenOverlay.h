#pragma once
#include <vector>

#include "engine/ui/UiRect.h"
#include "host/SimAdScreen.h"
#include "platform/render/Overlay.h"

namespace pw {

class SimHost;

// The simulated network's adverts in the window. A rewarded (or full-screen) video fills the
// screen with a countdown, can be skipped after 5 s and pays when it runs out, then closes with
// its close button; an interstitial shows its picture with a close button; banners are a strip
// along the bottom (a native patch a box in the middle) with a small close button. Banners and
// patches step out of sight while a video or an interstitial is up and come back after it. Every
// answer goes back to the network, which tells the SDK.
class AdScreenOverlay : public SimAdScreen, public Overlay {
  public:
    static constexpr double kVideoSeconds = 15.0;
    static constexpr double kSkipAfter = 5.0;

    explicit AdScreenOverlay(SimHost& host) : host_(host) {}

    void present(const SimAdvert& advert) override;
    void withdraw(const SimAdvert& advert) override;

    // Real time passes for the videos on screen.
    void advance(double realSeconds);

    void draw(Painter& painter, glm::vec2 screen, float rasterScale) override;
    bool press(glm::vec2 point, glm::vec2 screen) override;
    bool covers() const override;

    using Rect = UiRect::ScreenRect;
    // Where an advert and its one control lie on a screen of that size; the control is the
    // close button, or for a video the skip button (absent until skipping is allowed).
    struct Layout {
        Rect frame;
        Rect picture;
        Rect control;
        bool hasControl = false;
    };
    enum class Look { Video, Interstitial, Strip, Box };
    struct Shown {
        SimAdvert advert;
        Look look;
        double seconds = 0.0;  // on screen so far
        bool paid = false;
    };
    Layout layout(const Shown& shown, glm::vec2 screen) const;
    const std::vector<Shown>& shown() const { return shown_; }
    // A banner or patch behind a full-screen advert: up, but neither drawn nor pressed.
    bool hidden(const Shown& shown) const;
    // The height of the banner strip along the bottom of a screen of that size.
    static float stripHeight(glm::vec2 screen);

  private:
    static Look lookOf(const SimAdvert& advert);
    void drawOne(Painter& painter, const Shown& s, glm::vec2 screen, float rasterScale) const;

    SimHost& host_;
    std::vector<Shown> shown_;
};

}  // namespace pw
