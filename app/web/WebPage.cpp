// The game as a web page: one runtime driven by the browser's animation frames, drawn into the
// page's WebGL 2 canvas, with touch and mouse input, OpenAL sound, the settings store in the
// browser's storage and the simulated ad network.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "app/GameSetup.h"
#include "app/adreview/LiveAdReview.h"
#include "app/autopilot/Autopilot.h"
#include "app/record/SessionRecorder.h"
#include "app/web/PageOptions.h"
#include "app/web/PagePeek.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "platform/GameWindow.h"
#include "platform/ads/AdScreenOverlay.h"
#include "platform/web/BrowserStore.h"
#include "platform/web/WebSound.h"
#include "platform/web/WebWindow.h"
#include "race/levelloader.h"
#include "tools/content/ContentFiles.h"

namespace pw {
namespace {

EM_JS(char*, pwPageQuery, (), { return allocateUTF8(location.search); });

EM_JS(void, pwConsole, (const char* line), { console.log(UTF8ToString(line)); });
EM_JS(void, pwConsoleWarn, (const char* line), { console.warn(UTF8ToString(line)); });
EM_JS(void, pwConsoleError, (const char* line), { console.error(UTF8ToString(line)); });

// The sound switch would cover the advert inspector's lines: it steps aside while they show.
EM_JS(void, pwSoundSwitchVisible, (int visible), {
    const button = document.getElementById("sound");
    if (button) button.style.visibility = visible ? "" : "hidden";
});

// The page's script shows the game once it has drawn, or the reason it cannot start.
EM_JS(void, pwFirstFrame, (), {
    if (Module["onFirstFrame"]) Module["onFirstFrame"]();
});
EM_JS(void, pwFatal, (const char* reason), {
    if (Module["onFatal"]) Module["onFatal"](UTF8ToString(reason));
});

// Hands the trace to the browser's console, a line an event.
class ConsoleLines : public std::streambuf {
  protected:
    int overflow(int c) override {
        if (c == '\n') {
            pwConsole(line_.c_str());
            line_.clear();
        } else if (c != EOF) {
            line_ += static_cast<char>(c);
        }
        return c;
    }

  private:
    std::string line_;
};

// Hands the recording to the page's script whenever it is flushed: the page keeps it, and can
// offer it even once the game has stopped.
EM_JS(void, pwRecording, (const char* text, int size),
      { (Module["recording"] = Module["recording"] || []).push(UTF8ToString(text, size)); });

class RecordingChunks : public std::streambuf {
  protected:
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        chunk_.append(text, static_cast<std::size_t>(size));
        return size;
    }
    int overflow(int c) override {
        if (c != EOF) chunk_ += static_cast<char>(c);
        return c;
    }
    int sync() override {
        if (!chunk_.empty()) pwRecording(chunk_.data(), static_cast<int>(chunk_.size()));
        chunk_.clear();
        return 0;
    }

  private:
    std::string chunk_;
};

std::string pageQuery() {
    char* raw = pwPageQuery();
    std::string query(raw);
    std::free(raw);
    return query;
}

class Page {
  public:
    // The console stays quiet unless the address asks for the log or the trace; what is wrong
    // with the browser's storage is said whatever it asks.
    explicit Page(const PageOptions& options) {
        if (options.log)
            rt_.log().setSink([](const std::string& line) { pwConsole(line.c_str()); });
        rt_.random().reseed(options.seed);
        if (options.trace) rt_.trace().setOutput(&traceOut_);
        if (options.channel)
            rt_.platform().launchOptions["editor"] = {{"channel", *options.channel}};
        rt_.setStore(BrowserStore::open("plankway.", [this](const std::string& l) {
            pwConsoleWarn(l.c_str());
            rt_.log().write(l);
        }));
        makeContentOnDemand();
        configureGame(rt_, HostOptions{options.host, {}});
        // The advert inspector listens from start-up on.
        inspector_ = std::make_unique<LiveAdReview>(rt_);
        std::string why;
        // Under the autopilot nobody answers the adverts: the simulated network does.
        window_ = GameWindow::attach(rt_, std::make_unique<WebWindow>(), &WebSound::open, why,
                                     !options.autopilot);
        if (!window_) throw std::runtime_error(why);
        window_->inspector().setSource([this] { return inspector_->lines(); });
        autopilot_ = std::make_unique<Autopilot>(rt_, options.seed);
        if (options.autopilot) autopilot_->setMode(Autopilot::Mode::Full);
        // The boot scene brings up the process-wide objects, and its loader the level asked for
        // or the stored one.
        if (options.level.value_or(0) > 0)
            rt_.platform().launchOptions[levelloader::kLaunchLevel] = *options.level;
        if (options.record) {
            std::optional<int> level;
            if (options.level.value_or(0) > 0) level = options.level;
            RecordingStart start{
                options.seed, options.channel, options.host, level, window_->adverts() != nullptr,
                1.0 / 60.0};
            recorder_ = std::make_unique<SessionRecorder>(rt_, recordingOut_, start);
        }
        rt_.start(0);
        emscripten_set_visibilitychange_callback(this, true, onVisibility);
    }

    // What the recording holds so far goes to the page's script.
    void flushRecording() {
        if (recorder_) recorder_->flush();
    }

    // Adds to what peekGame tells: "audio" (the state of the sound: the browser's audio context,
    // whether the switch silences it and the gain of the output), "adverts" (those on the
    // screen) and "inspector" (whether the advert inspector is open, and its lines).
    nlohmann::json peek(const std::string& what, const std::string& name) {
        if (what == "audio")
            return {{"context", WebSound::state()},
                    {"muted", WebSound::muted()},
                    {"gain", WebSound::outputGain()}};
        if (what == "adverts") return adverts();
        if (what == "inspector") {
            return {{"open", window_->inspector().isOpen()}, {"lines", inspector_->lines()}};
        }
        return peekGame(rt_, what, name);
    }

    // A frame that fails ends the loop and shows why, instead of running on from a broken state.
    static EM_BOOL onAnimationFrame(double, void* self) {
        try {
            static_cast<Page*>(self)->frame();
            return EM_TRUE;
        } catch (const std::exception& e) {
            pwConsoleError(e.what());
            static_cast<Page*>(self)->flushRecording();
            pwFatal(e.what());
            return EM_FALSE;
        }
    }

  private:
    // The levels, the HUD, the pictures and the sounds that the native build generates are not
    // downloaded: the same generator makes each into the page's file system when the game first
    // asks for it.
    void makeContentOnDemand() {
        content_ = std::make_unique<content::ContentFiles>(PW_ASSETS_DIR, content::kLevelSeed,
                                                           content::PictureFiles::Tga);
        rt_.resources().makeOnDemand(PW_GENERATED_DIR, [this](const std::string& relative) {
            try {
                return content_->make(relative, PW_GENERATED_DIR);
            } catch (const std::exception& e) {
                // Said whatever the address asks, as a fault of the page.
                std::string line = "cannot make " + relative + ": " + e.what();
                pwConsoleWarn(line.c_str());
                rt_.log().write(line);
                return false;
            }
        });
    }

    // The adverts on screen, each with the screen rectangle of its one control (close, or skip
    // for a video once allowed) or null, whether it is a banner strip, and whether it is out of
    // sight behind a full-screen advert.
    nlohmann::json adverts() {
        nlohmann::json out = nlohmann::json::array();
        const AdScreenOverlay* ads = window_->adverts();
        if (!ads) return out;
        for (const AdScreenOverlay::Shown& s : ads->shown()) {
            AdScreenOverlay::Layout l = ads->layout(s, rt_.platform().screenSize());
            nlohmann::json control = nullptr;
            if (l.hasControl)
                control = {l.control.min.x, l.control.min.y, l.control.max.x, l.control.max.y};
            out.push_back({{"seconds", s.seconds},
                           {"control", control},
                           {"strip", s.look == AdScreenOverlay::Look::Strip},
                           {"hidden", ads->hidden(s)}});
        }
        return out;
    }

    void frame() {
        if (hidden_) return;
        window_->pump();
        if (window_->inspector().isOpen() != inspectorShown_) {
            inspectorShown_ = !inspectorShown_;
            pwSoundSwitchVisible(inspectorShown_ ? 0 : 1);
        }
        autopilot_->beforeFrame();
        double dt = window_->frameSeconds();
        if (resumed_) dt = 1.0 / 60.0;
        if (recorder_) {
            recorder_->runFrame(dt);
        } else {
            rt_.runFrame(dt);
        }
        resumed_ = false;
        window_->present();
        if (!shown_) {
            shown_ = true;
            pwFirstFrame();
        }
    }

    // Hidden, the page runs no frames and plays no sound; a race in progress comes back paused.
    static EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
        auto& page = *static_cast<Page*>(self);
        page.hidden_ = event->hidden;
        WebSound::setPaused(event->hidden);
        page.resumed_ = !event->hidden;
        if (event->hidden) page.pressPause();
        return EM_FALSE;
    }

    void pressPause() {
        SceneObject* pause = rt_.find("PauseButton");
        if (Button* button = pause ? pause->getComponent<Button>() : nullptr) button->click();
    }

    ConsoleLines traceLines_;
    std::ostream traceOut_{&traceLines_};
    RecordingChunks recordingChunks_;
    std::ostream recordingOut_{&recordingChunks_};
    Runtime rt_;
    std::unique_ptr<content::ContentFiles> content_;
    std::unique_ptr<LiveAdReview> inspector_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<SessionRecorder> recorder_;
    std::unique_ptr<Autopilot> autopilot_;
    bool resumed_ = false;
    bool inspectorShown_ = false;
    bool hidden_ = false;
    bool shown_ = false;
};

Page* gPage = nullptr;

}  // namespace
}  // namespace pw

// The page's script reads the game through Module._pwWebPeek (JSON text, freed by the caller).
extern "C" EMSCRIPTEN_KEEPALIVE char* pwWebPeek(const char* what, const char* name) {
    std::string text = pw::gPage ? pw::gPage->peek(what, name).dump() : "null";
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

// The page's script asks for the recording so far before it saves it.
extern "C" EMSCRIPTEN_KEEPALIVE void pwWebRecordingFlush() {
    if (pw::gPage) pw::gPage->flushRecording();
}

// The page's sound switch: `audible` 1 lets the game's sound play (the switch is on and the page
// has been touched), 0 silences it; `buzzing` 0 stops the vibrations too (the switch is off).
extern "C" EMSCRIPTEN_KEEPALIVE void pwWebSound(int audible, int buzzing) {
    pw::WebSound::setMuted(audible == 0);
    pw::WebWindow::setBuzzing(buzzing != 0);
}

int main() {
    try {
        pw::PageOptions options = pw::parsePageOptions(
            pw::pageQuery(), [](const std::string& line) { pw::pwConsoleWarn(line.c_str()); });
        // The page lives as long as the browser shows it.
        pw::gPage = new pw::Page(options);
        emscripten_request_animation_frame_loop(pw::Page::onAnimationFrame, pw::gPage);
    } catch (const std::exception& e) {
        pw::pwConsoleError(e.what());
        pw::pwFatal(e.what());
    }
    return 0;
}
