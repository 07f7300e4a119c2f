/*
 * Boots a game runtime from a parsed script and executes the script's steps on it in order. run()
 * calls setUp(), starts the first scene and hands each step to the StepTable, whose handlers get
 * this object to work on. The frame methods here all lead to runFrameOf(), where the autopilot
 * acts, the runtime advances and the after-frame callback may set stopped_. After that these
 * methods run no further frame and run() takes no further step. runtime() and autopilot() can be
 * used only once setUp() has made them.
 */
#include "app/ScenarioRunner.h"

#include <cmath>
#include <stdexcept>

#include "app/AutopilotSteps.h"
#include "app/GameSetup.h"
#include "app/PhysicsSteps.h"
#include "app/RecordingSteps.h"
#include "app/ReplayAdScreen.h"
#include "app/ScriptError.h"
#include "app/SdkSteps.h"
#include "app/record/ContentVersion.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/JsonInput.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "host/SimHost.h"
#include "race/levelloader.h"

namespace pw {

ScenarioRunner::ScenarioRunner(Script script, std::ostream& trace,
                               std::optional<std::filesystem::path> dataDir,
                               std::function<void(Runtime&)> extraSetup)
    : script_(std::move(script)),
      trace_(trace),
      dataDir_(std::move(dataDir)),
      extraSetup_(std::move(extraSetup)) {
    addCoreSteps(steps_);
    addPhysicsSteps(steps_);
    addSdkSteps(steps_);
    addAutopilotSteps(steps_);
    addRecordingSteps(steps_);
}

ScenarioRunner::~ScenarioRunner() = default;

void ScenarioRunner::setUp() {
    BootConfig& boot = script_.boot;
    runtime_ = std::make_unique<Runtime>();
    Runtime& rt = *runtime_;
    rt.trace().setOutput(&trace_);
    if (boot.assets) rt.resources().addOverlay(*boot.assets);
    // Comes after the overlay, because the version is computed from the resources with the overlay
    // in place.
    checkContent();
    rt.platform().screenWidth = boot.screenWidth;
    rt.platform().screenHeight = boot.screenHeight;
    rt.platform().systemLanguage = boot.language;
    rt.platform().productName = boot.product;
    // Moves the value out of script_, so a second run() would not find it there.
    rt.platform().launchOptions["editor"] = std::move(boot.editor);
    rt.platform().editorSource = bootMember("editor");
    if (boot.level) rt.platform().launchOptions[levelloader::kLaunchLevel] = *boot.level;
    rt.random().reseed(boot.seed);
    rt.time().setFixedDeltaTime(boot.fixedDt);
    if (dataDir_) {
        rt.platform().dataDir = *dataDir_;
        rt.setStore(SqliteStore::open(SqliteStore::inFolder(*dataDir_),
                                      [&rt](const std::string& line) { rt.log().write(line); }));
    }
    // Must follow setStore, or the values would go into the store that it replaces.
    rt.store().preset(boot.store);
    HostOptions host{boot.host, boot.waterfall};
    configureGame(rt, host);
    if (boot.advertScreen) {
        auto* sim = dynamic_cast<SimHost*>(rt.host().activity());
        if (!sim) {
            throw ScriptError(script_.path.string(), script_.bootLine,
                              "boot member 'advert_screen': needs the host \"sim\"");
        }
        // The member is declared after runtime_, so it is destroyed first and can still unhook
        // itself from the host.
        adScreen_ = std::make_unique<ReplayAdScreen>(*sim);
    }
    // Runs before the scene check and start-up, so what it registers is in place for both.
    if (extraSetup_) extraSetup_(rt);
    autopilot_ = std::make_unique<Autopilot>(rt, boot.seed);
    if (auto problem = firstSceneProblem(rt, boot.scene)) {
        throw ScriptError(script_.path.string(), script_.bootLine,
                          "boot member 'scene': " + *problem);
    }
}

// A recording replays to the same game only on the content it was made with.
void ScenarioRunner::checkContent() {
    const std::optional<std::string>& made = script_.boot.content;
    if (!made) return;
    std::string here = contentVersion(runtime_->resources());
    if (*made == here) return;
    throw ScriptError(script_.path.string(), script_.bootLine,
                      "boot member 'content': made with content " + quote(*made) +
                          ", which is not this build's (" + here + ")");
}

// "SCRIPT:LINE: boot member 'KEY'", the start of an error in a boot member.
std::string ScenarioRunner::bootMember(const std::string& key) const {
    return ScriptError(script_.path.string(), script_.bootLine, "boot member " + quote(key)).what();
}

// A std::invalid_argument does not say where in the script it arose, so it is rethrown as a
// ScriptError: with the boot line for set-up and start, with the step's own line for a step.
void ScenarioRunner::run() {
    const std::string name = script_.path.string();
    try {
        setUp();
        runtime_->start(script_.boot.scene);
    } catch (const std::invalid_argument& e) {
        throw ScriptError(name, script_.bootLine, e.what());
    }
    for (const ScriptStep& s : script_.steps) {
        if (stopped_) break;
        try {
            steps_.run(s.step, *this);
        } catch (const std::invalid_argument& e) {
            throw ScriptError(name, s.line, e.what());
        }
    }
}

// The autopilot gives its input for the frame before the frame runs, as a driver does.
void ScenarioRunner::runFrame() {
    runFrameOf(script_.boot.dt);
}

void ScenarioRunner::runFrameOf(double seconds) {
    // A step's handler may go on asking for frames after the stop; they do nothing.
    if (stopped_) return;
    autopilot_->beforeFrame();
    runtime_->runFrame(seconds);
    if (afterFrame_ && !afterFrame_(seconds)) stopped_ = true;
}

void ScenarioRunner::runFrames(long count) {
    for (long i = 0; i < count && !stopped_; ++i) runFrame();
}

bool ScenarioRunner::runUntil(const std::function<bool()>& done, double maxSeconds) {
    // Subtracting 1e-9 keeps rounding from adding a frame: 1 s at dt 0.02 gives 50 even if the
    // quotient comes out a hair above 50, while 1.01 s gives 51.
    long maxFrames = static_cast<long>(std::ceil(maxSeconds / script_.boot.dt - 1e-9));
    for (long i = 0; i < maxFrames && !stopped_; ++i) {
        runFrame();
        // Tested only after a frame, so a condition that already holds still costs one, and a
        // maxSeconds of 0 returns false without testing.
        if (done()) return true;
    }
    return false;
}

}  // namespace pw
