/*
 * Follows a running game and turns it into events, a current status and one result per level
 * played. Trace events arrive through a subscription as they are written, while afterFrame polls
 * the scene for what the trace does not tell, such as the start, a loss and the rivals' finishes.
 * Both paths share the level's state, which onScene resets after closing the old level. Events
 * pile up until takeEvents collects them, and finish closes the last level at the end of the run.
 */
#include "app/play/RaceWatch.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <optional>

#include "app/play/PlayText.h"
#include "engine/assets/JsonInput.h"

#include "engine/core/Runtime.h"
#include "race/GameManager.h"
#include "race/PlayerScript.h"
#include "race/SliderScript.h"
#include "shell/canvasManager.h"

namespace pw {
namespace {

// The balance assumed when the store holds no coins yet; the first coin change is measured against
// it.
constexpr int kStartingCoins = 100;
constexpr const char* kSimHost = "sim host: ";

// What a host show call puts on screen; none for banners, which come back every half minute.
std::optional<std::string> advertKind(const std::string& method) {
    static const std::map<std::string, std::string> kKinds = {
        {"showInterstitialAd", "interstitial"},
        {"showRewardVideo", "rewarded video"},
        {"showNativePatch", "native patch"},
        {"showNativeInterstitialAd", "native interstitial"},
        {"showSpecAd", "special advert"},
        {"showFullVideo", "full-screen video"},
        {"showWaterFallInterstitialAd", "waterfall interstitial"},
        {"showWaterFallRewardAd", "waterfall rewarded video"},
    };
    auto it = kKinds.find(method);
    if (it == kKinds.end()) return std::nullopt;
    return it->second;
}

std::string signedCoins(int delta) {
    return (delta > 0 ? "+" : "") + std::to_string(delta) + " coins";
}

}  // namespace

const char* outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won:
            return "won";
        case Outcome::Lost:
            return "lost";
        case Outcome::Drowned:
            return "drowned";
        case Outcome::Unfinished:
            break;
    }
    return "unfinished";
}

RaceWatch::RaceWatch(Runtime& runtime) : rt_(runtime), testAdverts_(runtime) {
    // The balance and speed level are read before subscribing, so the first store event is
    // compared with the stored values.
    coins_ = rt_.store().getInt("coins", kStartingCoins);
    speed_ = rt_.store().getInt("speed", 0);
    token_ = rt_.trace().written.subscribe([this](const TraceJson& e) { onTrace(e); });
}

RaceWatch::~RaceWatch() {
    // The handler holds this object's address, so it must be gone from the trace before the object
    // is.
    rt_.trace().written.unsubscribe(token_);
}

void RaceWatch::onTrace(const TraceJson& e) {
    const std::string& ev = e["ev"].get_ref<const std::string&>();
    if (ev == "log") {
        onLog(e["text"].get<std::string>());
    } else if (ev == "store") {
        onStore(e["key"].get<std::string>(), e["value"].get<int>());
    } else if (ev == "host") {
        onHostCall(e["method"].get<std::string>(), e["args"]);
    } else if (ev == "scene") {
        onScene(e["index"].get<int>(), e["name"].get<std::string>());
    } else if (ev == "toast") {
        emit("notice: " + e["text"].get<std::string>());
    }
}

// A scene replaced before it ran a frame was never played.
void RaceWatch::onScene(int index, const std::string& name) {
    // The old level is closed before the fields below are overwritten, as its result and event
    // times still need them. Loading the same index again is a retry, so movedOn is false.
    if (polls_ > 1) endLevel(index != level_);
    level_ = index;
    scene_ = name;
    // The new scene's objects are looked up later, in the first afterFrame, which calls bind when
    // bound_ is false.
    bound_ = isLevel_ = false;
    polls_ = 0;
    loadedAt_ = rt_.time().gameTime();
    racers_.clear();
    places_ = 0;
    started_ = false;
    outcome_ = Outcome::Unfinished;
    earned_ = 0;
    block_.clear();
    blockNamed_ = false;
    textureTold_ = false;
}

void RaceWatch::onLog(const std::string& text) {
    // The block's name is the log line right after "addPos!". With "addPos!", then "7", then coins
    // going from 100 to 150, the event reads "finish block 7 pays +50 coins (150)".
    if (blockNamed_) {
        block_ = text;
        blockNamed_ = false;
    }
    if (text == "addPos!") {
        blockNamed_ = true;
    } else if (text == "Reached!") {
        if (RacerTrack* runner = runnerTrack()) runner->arrive(++places_);
        emit("Player crosses the finish line first");
        decide(Outcome::Won);
    } else if (text == "GameOver!!") {
        if (RacerTrack* runner = runnerTrack()) runner->setState("drowned");
        emit("Player drowns");
        decide(Outcome::Drowned);
    } else if (text.starts_with(kSimHost)) {
        onAdvertAnswer(text.substr(std::string(kSimHost).size()));
    }
}

// "METHOD {"type": ..., "param": SLOT, "msg": ...}" as the simulated network logs its answers.
void RaceWatch::onAdvertAnswer(const std::string& text) {
    std::size_t space = text.find(' ');
    if (space == std::string::npos) return;
    const std::string method = text.substr(0, space);
    // Exceptions are turned off for this parse, so malformed text gives a value that is no object
    // and the line is skipped.
    TraceJson record = TraceJson::parse(text.substr(space + 1), nullptr, false);
    if (!record.is_object()) return;
    // The answer names only its slot, so the kind of advert comes from what onHostCall noted when
    // it was shown. An unknown slot is passed over.
    auto slot = integerOfText<int>(record.value("param", ""));
    auto kind = slot ? adverts_.find(*slot) : adverts_.end();
    if (kind == adverts_.end()) return;
    if (method == "onAdComplete") {
        emit("advert: " + kind->second + " watched, reward granted");
    } else if (method == "onAdClose") {
        emit("advert: " + kind->second + " closed");
    } else if (method == "onAdFailed") {
        emit("advert: " + kind->second + " failed (" + record.value("msg", "") + ")");
    }
}

void RaceWatch::onStore(const std::string& key, int value) {
    if (key == "coins") {
        int delta = value - coins_;
        coins_ = value;
        if (delta == 0) return;
        // Only gains count as earned: going from 100 to 150 and then to 50 leaves earned_ at 50,
        // while the balance falls.
        if (delta > 0) earned_ += delta;
        std::string what = signedCoins(delta) + " (" + std::to_string(value) + ")";
        emit(block_.empty() ? what : "finish block " + block_ + " pays " + what);
        block_.clear();
    } else if (key == "speed") {
        if (value > speed_) emit("speed level " + std::to_string(value));
        // The level is stored even when it drops, so a later rise is measured from the lower
        // value.
        speed_ = value;
    } else if (value == 1 && integerOfText<int>(key) && !owned_.count(key)) {
        owned_.insert(key);
        if (bound_) emit("character " + key + " unlocked");
    }
}

void RaceWatch::onHostCall(const std::string& method, const TraceJson& args) {
    std::optional<std::string> kind = advertKind(method);
    if (!kind || args.empty() || !args[0].is_number_integer()) return;
    // The first argument is the slot by which onAdvertAnswer later finds this advert; a new show
    // in the same slot replaces the old kind.
    adverts_[args[0].get<int>()] = *kind;
    emit("advert: " + *kind + " shows");
}

// The racers by their progress bars, the runner first; the shop's slots and what is owned.
void RaceWatch::bind() {
    bound_ = true;
    isLevel_ = GameManager::Instance.get() != nullptr;
    emit(isLevel_ ? "level " + std::to_string(level_)
                  : "scene " + std::to_string(level_) + " (" + scene_ + ")",
         RaceEvent::Kind::Scene);
    if (!isLevel_) return;
    rt_.findFirst([this](SceneObject& o) {
        if (auto* bar = o.getComponent<SliderScript>()) {
            if (SceneObject* racer = bar->Player.get())
                racers_.emplace_back(*racer, bar->mainSlider.get());
        }
        // Returning false keeps the search going, so it passes through the whole scene and
        // collects each bar that has a racer.
        return false;
    });
    // The stable sort moves the runner to the front and leaves the rivals in the order they were
    // found.
    std::stable_sort(racers_.begin(), racers_.end(), [](const RacerTrack& a, const RacerTrack& b) {
        return a.isPlayer() > b.isPlayer();
    });
    canvasManager* hud = canvasManager::Instance.get();
    if (SceneObject* slots = hud ? hud->shopParent.get() : nullptr) {
        slots_ = static_cast<int>(slots->childCount());
        // What is owned is read afresh from the store under the keys "1" to the number of slots.
        // Without a shop in the scene, the earlier set and slot count stay.
        owned_.clear();
        for (int i = 1; i <= slots_; ++i) {
            if (rt_.store().getInt(std::to_string(i), 0) == 1) owned_.insert(std::to_string(i));
        }
    }
}

void RaceWatch::afterFrame() {
    if (!bound_) bind();
    ++polls_;
    // Adverts can cover scenes that hold no race, so they are watched before the early return.
    watchTestAdverts();
    if (!isLevel_) return;
    // The level manager applies the texture set when it first runs, in the level's first frame.
    if (!textureTold_ && polls_ > 1) {
        textureTold_ = true;
        if (GameManager* gm = GameManager::Instance.get())
            emit("texture set " + std::to_string(gm->matNo));
    }
    const double now = clock();
    auto tell = [this](const std::string& text) { emit(text); };
    // Rivals get their places before watchRunner looks at the runner. If two rivals and the runner
    // are first seen stopped in the same frame, the runner comes third.
    for (RacerTrack& racer : racers_) {
        racer.update(now, tell);
        if (racer.aiStopped() && !racer.arrived()) {
            // The track is flushed before the arrival is recorded, so that whatever it still tells
            // stands ahead of the finish in the story.
            racer.flush(tell);
            racer.arrive(++places_);
            emit(racer.name() + " crosses the finish line, " + racer.line().state);
        }
    }
    watchRunner();
}

// The start, and a loss at the line: the runner stops there still standing, having come later.
void RaceWatch::watchRunner() {
    RacerTrack* track = runnerTrack();
    auto* runner = GameManager::Instance.get() ? GameManager::Instance->player.get() : nullptr;
    if (!runner) return;
    if (!started_ && runner->hasStarted()) {
        started_ = true;
        startAt_ = rt_.time().gameTime();
        emit("the race starts");
    }
    // A win and a drowning are decided from the log, so what remains here is a runner that has
    // ended without reaching first and is still active. Once decided, the outcome closes this
    // branch for later frames.
    if (outcome_ == Outcome::Unfinished && runner->hasEnded() && !runner->reached() &&
        runner->object().activeInHierarchy()) {
        if (track) track->arrive(++places_);
        emit("Player crosses the finish line, " + (track ? track->line().state : "late") +
             ": the race is lost");
        decide(Outcome::Lost);
    }
}

// Off Android the test adverts stand in for the host's; one that pauses the game holds it until
// its close button is pressed.
void RaceWatch::watchTestAdverts() {
    const CoveringAdverts::Advert* up = testAdverts_.onScreen();
    // Adverts are told apart by address, and the old one's name is read after it has left the
    // screen, so the Advert objects must outlive their showing.
    if (up != testAdvert_) {
        if (testAdvert_) emit(std::string("advert: ") + testAdvert_->what + " closed");
        if (up) emit(std::string("advert: ") + up->what + " shows");
        testAdvert_ = up;
        toldWait_ = false;
    }
    // The wait is told once per advert, in the first frame where the game's time stands still
    // under it.
    if (!toldWait_ && !waitingFor().empty()) {
        toldWait_ = true;
        emit("the game waits for " + waitingFor());
    }
}

std::string RaceWatch::waitingFor() const {
    if (!testAdvert_ || rt_.time().timeScale() > 0.0) return "";
    return std::string("the ") + testAdvert_->what + " to be closed";
}

void RaceWatch::decide(Outcome outcome) {
    // The first outcome stands, and its time with it: a runner that drowned at 18.0 s cannot lose
    // the race at 20.0 s.
    if (outcome_ != Outcome::Unfinished) return;
    outcome_ = outcome;
    outcomeAt_ = rt_.time().gameTime();
}

void RaceWatch::endLevel(bool movedOn) {
    auto tell = [this](const std::string& text) { emit(text); };
    // The tracks are flushed first, so that their last events come before the level's result.
    // Scenes without a race stop after this and leave no result.
    for (RacerTrack& racer : racers_) racer.flush(tell);
    if (!isLevel_) return;
    LevelResult r{
        level_, outcome_, raceSeconds(), earned_, coins_, speed_, static_cast<int>(owned_.size()),
        movedOn};
    results_.push_back(r);
    emit(resultLine(r), RaceEvent::Kind::Result);
    if (movedOn) ++finished_;
}

void RaceWatch::finish() {
    // The same rule as in onScene: a scene seen for fewer than two frames gives no result. Setting
    // polls_ to 0 makes a second call do nothing.
    if (polls_ > 1) endLevel(false);
    polls_ = 0;
}

RaceStatus RaceWatch::status() const {
    RaceStatus s;
    s.level = level_;
    s.scene = scene_;
    s.isLevel = isLevel_;
    if (GameManager* gm = GameManager::Instance.get()) {
        s.textureSet = gm->matNo;
        if (PlayerScript* runner = gm->player.get()) {
            s.runnerSpeed = runner->currentSpeed();
            glm::vec3 forward = runner->transform().forward();
            // The course runs along z, so the angle is taken from z towards x: a forward of equal
            // x and z gives 45 degrees to the right, and a negative x gives a negative angle.
            s.runnerHeading = glm::degrees(std::atan2(forward.x, forward.z));
            s.runnerAcross = runner->transform().position().x;
        }
    }
    for (const RacerTrack& racer : racers_) s.racers.push_back(racer.line());
    s.coins = coins_;
    s.speedLevel = speed_;
    s.characters = static_cast<int>(owned_.size());
    s.slots = slots_;
    s.started = started_;
    s.outcome = outcome_;
    s.raceSeconds = raceSeconds();
    s.clock = clock();
    s.waitingFor = waitingFor();
    return s;
}

std::vector<RaceEvent> RaceWatch::takeEvents() {
    // The list is handed over and left empty, so an event is delivered to one caller only.
    return std::exchange(events_, {});
}

void RaceWatch::emit(const std::string& text, RaceEvent::Kind kind) {
    events_.push_back({kind, clock(), text});
}

double RaceWatch::clock() const {
    // Times count from the scene's load. Events emitted while the old level closes still use its
    // clock, since onScene moves loadedAt_ only afterwards.
    return rt_.time().gameTime() - loadedAt_;
}

double RaceWatch::raceSeconds() const {
    if (!started_) return 0.0;
    // The time runs on until the outcome and then stands still: a start at 3.0 and a win at 27.1
    // give 24.1 s however long the scene stays up.
    double end = outcome_ == Outcome::Unfinished ? rt_.time().gameTime() : outcomeAt_;
    return end - startAt_;
}

// Null before bind has run and in scenes without a race, so callers check it. The pointer leads
// into racers_ and holds only until that list changes.
RacerTrack* RaceWatch::runnerTrack() {
    for (RacerTrack& racer : racers_) {
        if (racer.isPlayer()) return &racer;
    }
    return nullptr;
}

}  // namespace pw
