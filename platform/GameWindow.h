#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "platform/AdReviewOverlay.h"
#include "platform/AudioDevice.h"
#include "platform/InputFeed.h"
#include "platform/Window.h"

namespace pw {

class AdScreenOverlay;
class AudioDevice;
class FrameRenderer;
class MixerOutput;
class Runtime;
class SimHost;
struct Scene;

// The game in a desktop window: while it lives, the runtime's screen is the window's drawable
// size, its input comes from the window, its sound goes to the sound device (when there is
// one), its screen captures are drawn by the renderer, and the simulated network's adverts
// appear in the window for the person to watch, skip or close.
class GameWindow {
  public:
    // Opens the sound device that plays what the pull function mixes; null, with the reason in
    // `why`, when there is none.
    using SoundOpener =
        std::function<std::unique_ptr<AudioDevice>(AudioPull pull, std::string& why)>;

    // Null, with the reason in `why`, when no window with OpenGL 3.3 or ES 3.0 can be opened
    // (the SDL2 window and sound device). Without `advertsOnScreen` (nobody at the window to
    // answer them, as under the autopilot) the simulated network answers its adverts by
    // itself, as it does headless.
    static std::unique_ptr<GameWindow> open(Runtime& runtime, const WindowOptions& options,
                                            std::string& why, bool advertsOnScreen = true);
    // The game in a window made elsewhere (the web page's canvas), whose context is current.
    static std::unique_ptr<GameWindow> attach(Runtime& runtime, std::unique_ptr<Window> window,
                                              const SoundOpener& openSound, std::string& why,
                                              bool advertsOnScreen = true);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    // Takes the window's events into the runtime; false once the window was closed.
    bool pump();
    // Takes the window's events without handing them to the game, for a window that shows a
    // game driven from elsewhere (a replay): the screen keeps its size, and the names of the
    // keys pressed are added to `keys`. False once the window was closed.
    bool watch(std::vector<std::string>& keys);
    // Draws the frame and shows it at the display's next refresh; where the display does not
    // wait for its refresh, frames are held to 60 a second.
    void present();
    // The real time since the previous frame was shown.
    double frameSeconds();
    // The simulated network's adverts on screen; null without the simulated network.
    const AdScreenOverlay* adverts() const { return ads_.get(); }
    // The advert inspector over the game, opened and closed by the key I or a long press with
    // three fingers; its lines come from its source.
    static constexpr const char* kAdReviewKey = "I";
    AdReviewOverlay& inspector() { return inspector_; }
    // One line saying why the game plays silent; empty when the sound device plays.
    const std::string& soundProblem() const { return soundProblem_; }

  private:
    // Opens or closes the inspector for the fingers' gesture: the press they began ends
    // without pressing anything.
    void toggleAdReview();
    GameWindow(Runtime& runtime, std::unique_ptr<Window> window);
    void openSound(const SoundOpener& open);
    void syncScreenSize();

    Runtime& runtime_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<FrameRenderer> renderer_;
    std::unique_ptr<InputFeed> input_;
    std::unique_ptr<AdScreenOverlay> ads_;
    AdReviewOverlay inspector_;
    SimHost* sim_ = nullptr;
    MixerOutput* output_ = nullptr;  // owned by the runtime
    bool outputSet_ = false;         // the runtime's audio output is this window's
    std::unique_ptr<AudioDevice> sound_;
    std::string soundProblem_;
    Signal<const Scene&>::Token titleToken_ = 0;
    std::vector<WindowEvent> events_;
    std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace pw
