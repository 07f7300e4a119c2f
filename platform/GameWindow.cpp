/*
 * Ties a window to the runtime for as long as the object lives: attach puts the renderer, input,
 * capture, adverts and sound in place, and the destructor gives the runtime services that need no
 * device. For each frame the caller pumps events, takes the elapsed time and presents; watch
 * replaces pump when the game is driven from elsewhere. Events pass through one reused buffer,
 * from which pump removes the inspector's key before the input feed sees them.
 */
#include "platform/GameWindow.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/media/HeadlessAudio.h"
#include "engine/media/HeadlessCapture.h"
#include "host/SimHost.h"
#include "platform/HapticAudio.h"
#include "platform/ads/AdScreenOverlay.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/MixerOutput.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/GlCapture.h"
#include "race/Levels.h"

namespace pw {
namespace {

constexpr double kLongestFrame = 0.25;

std::string titleFor(Runtime& runtime, const Scene& scene) {
    std::string level = scene.buildIndex >= kFirstLevel && scene.buildIndex <= kLastLevel
                            ? "Level " + std::to_string(scene.buildIndex)
                            : scene.name;
    return runtime.platform().productName + " - " + level;
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::attach(Runtime& runtime, std::unique_ptr<Window> window,
                                               const SoundOpener& openSound, std::string& why,
                                               bool advertsOnScreen) {
    std::unique_ptr<GameWindow> game(new GameWindow(runtime, std::move(window)));
    try {
        game->renderer_ = std::make_unique<FrameRenderer>(runtime, game->window_->gles());
    } catch (const std::runtime_error& e) {
        // The window is given up either way: on failure the half-built object takes it along when
        // it goes out of scope.
        why = e.what();
        return nullptr;
    }
    game->input_ = std::make_unique<InputFeed>(runtime, game->renderer_->hud());
    runtime.setScreenCapture(std::make_unique<GlCapture>(*game->renderer_));
    // The cast gives null when the activity is not the simulated network, and then no advert
    // overlay is made.
    game->sim_ = advertsOnScreen ? dynamic_cast<SimHost*>(runtime.host().activity()) : nullptr;
    if (game->sim_) {
        game->ads_ = std::make_unique<AdScreenOverlay>(*game->sim_);
        game->sim_->setScreen(game->ads_.get());
        game->renderer_->addOverlay(game->ads_.get());
        game->input_->setOverlay(game->ads_.get());
    }
    game->renderer_->addOverlay(&game->inspector_);
    game->openSound(openSound);
    return game;
}

GameWindow::GameWindow(Runtime& runtime, std::unique_ptr<Window> window)
    : runtime_(runtime), window_(std::move(window)), lastFrame_(std::chrono::steady_clock::now()) {
    syncScreenSize();
    titleToken_ = runtime_.sceneLoaded.subscribe(
        [this](const Scene& scene) { window_->setTitle(titleFor(runtime_, scene)); });
}

GameWindow::~GameWindow() {
    runtime_.sceneLoaded.unsubscribe(titleToken_);
    // The screen is a member of this object, so the network must let go of it before the members
    // are destroyed.
    if (sim_) sim_->setScreen(nullptr);
    // The runtime may outlive the window: it goes back to the services without a device.
    runtime_.setScreenCapture(std::make_unique<HeadlessCapture>());
    if (outputSet_) runtime_.setAudioOutput(std::make_unique<HeadlessAudio>(runtime_.trace()));
    sound_.reset();
}

// The sound device's mixer when there is one (else the output without a device), and on a
// device that vibrates the race's sounds buzz it too.
void GameWindow::openSound(const SoundOpener& open) {
    auto mixer = std::make_shared<Mixer>(44100);
    std::string why;
    // The callback holds its own share of the mixer, so the mixer lives as long as the device's
    // thread may pull from it.
    sound_ = open([mixer](float* out, int frames) { mixer->render(out, frames); }, why);
    std::unique_ptr<AudioOutput> output;
    if (sound_) {
        auto mixed = std::make_unique<MixerOutput>(mixer, runtime_.resources(), runtime_.trace(),
                                                   runtime_.log());
        // Kept as a plain pointer because pump and watch update the mixer output even after it has
        // moved into the haptic wrapper.
        output_ = mixed.get();
        output = std::move(mixed);
    } else {
        soundProblem_ = why + ": playing without sound";
        runtime_.log().write(soundProblem_);
        // With neither sound nor vibration the runtime keeps the output it had, and outputSet_
        // stays false so the destructor leaves it alone.
        if (!window_->vibrates()) return;
        output = std::make_unique<HeadlessAudio>(runtime_.trace());
    }
    if (window_->vibrates()) output = std::make_unique<HapticAudio>(std::move(output), *window_);
    outputSet_ = true;
    runtime_.setAudioOutput(std::move(output));
}

void GameWindow::syncScreenSize() {
    glm::ivec2 size = window_->drawableSize();
    // A window with no drawable area counts as 1 by 1, which keeps a zero size out of the runtime.
    runtime_.platform().screenWidth = std::max(size.x, 1);
    runtime_.platform().screenHeight = std::max(size.y, 1);
}

bool GameWindow::pump() {
    events_.clear();
    window_->pollEvents(events_);
    for (const WindowEvent& e : events_) {
        if (e.type == WindowEvent::Type::Resized) syncScreenSize();
        if (e.type == WindowEvent::Type::Key && e.key == kAdReviewKey) inspector_.toggle();
        if (e.type == WindowEvent::Type::ThreeFingerHold) toggleAdReview();
    }
    // The inspector's key is the window's own: the game never hears it.
    std::erase_if(events_, [](const WindowEvent& e) {
        return e.type == WindowEvent::Type::Key && e.key == kAdReviewKey;
    });
    if (output_) output_->update();
    return input_->apply(events_);
}

void GameWindow::toggleAdReview() {
    inspector_.toggle();
    // The fingers of the gesture press nothing: the game sees the press end where it is.
    input_->cancelPress();
}

bool GameWindow::watch(std::vector<std::string>& keys) {
    events_.clear();
    window_->pollEvents(events_);
    if (output_) output_->update();
    bool open = true;
    for (const WindowEvent& e : events_) {
        if (e.type == WindowEvent::Type::Quit) open = false;
        if (e.type == WindowEvent::Type::Key) keys.push_back(e.key);
    }
    return open;
}

double GameWindow::frameSeconds() {
    auto now = std::chrono::steady_clock::now();
    double seconds = std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    // A pause of 3 seconds counts as 0.25, so a stall does not come back as one huge step. Each
    // call restarts the measurement and moves the adverts on, so call it once a frame.
    seconds = std::min(seconds, kLongestFrame);
    if (ads_) ads_->advance(seconds);
    return seconds;
}

void GameWindow::present() {
    renderer_->draw(window_->drawableSize(), 1.0f);
    window_->present();
}

}  // namespace pw
