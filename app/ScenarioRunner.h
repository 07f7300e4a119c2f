#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "app/Script.h"
#include "app/StepTable.h"
#include "app/autopilot/Autopilot.h"
#include "engine/core/Runtime.h"

namespace pw {

// Runs a scenario script deterministically, headless and as fast as possible, writing the trace.
class ReplayAdScreen;

class ScenarioRunner {
  public:
    // extraSetup runs after the game's set-up, before start-up (tests register types there).
    ScenarioRunner(Script script, std::ostream& trace,
                   std::optional<std::filesystem::path> dataDir = std::nullopt,
                   std::function<void(Runtime&)> extraSetup = {});
    ~ScenarioRunner();

    // Starts the runtime and runs every step; throws ScriptError or AssetError.
    void run();

    Runtime& runtime() { return *runtime_; }
    const BootConfig& boot() const { return script_.boot; }
    StepTable& steps() { return steps_; }
    // The built-in player, off until a step turns it on.
    Autopilot& autopilot() { return *autopilot_; }
    void runFrames(long count);
    // One frame of that real duration instead of the boot line's.
    void runFrameOf(double seconds);
    // Frames until predicate holds or maxSeconds of real time have passed; false on time-out.
    bool runUntil(const std::function<bool()>& done, double maxSeconds);
    // The simulated network's screen of a recording (boot member advert_screen); null without.
    ReplayAdScreen* advertScreen() { return adScreen_.get(); }

    // Called after every frame with its real duration; when it returns false, the run stops
    // there: no further frame or step.
    void setAfterFrame(std::function<bool(double)> afterFrame) {
        afterFrame_ = std::move(afterFrame);
    }
    bool stopped() const { return stopped_; }

  private:
    void setUp();
    void checkContent();
    void runFrame();
    std::string bootMember(const std::string& key) const;

    Script script_;
    std::ostream& trace_;
    std::optional<std::filesystem::path> dataDir_;
    std::function<void(Runtime&)> extraSetup_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Autopilot> autopilot_;
    std::unique_ptr<ReplayAdScreen> adScreen_;
    std::function<bool(double)> afterFrame_;
    bool stopped_ = false;
    StepTable steps_;
};

}  // namespace pw
