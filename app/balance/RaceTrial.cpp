#include "app/balance/RaceTrial.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/ButtonLookup.h"
#include "app/GameSetup.h"
#include "app/autopilot/Autopilot.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "race/PlatformSpawner.h"
#include "race/PlayerScript.h"
#include "race/aiScript.h"
#include "race/finalEnd.h"

namespace pw {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// Frames before the play button is pressed, and the longest a race may take.
constexpr int kFramesBeforePlay = 3;
constexpr double kLongestRace = 200.0;
// A rival below this height is in the water.
constexpr float kInWater = -1.5f;
// The runner touches the finish line's trigger (0.6 deep) with its body (0.45 round) this far
// before the line.
constexpr float kTouchesLine = 0.3f + 0.45f + 0.1f;
// A spot is on the runner's way when it lies this near its route's line; a rival takes a brick
// when it is the racer nearest the spot as it hides, within this reach; the runner sees it
// when the spot lies ahead of it, at most this far.
constexpr float kRunnersWay = 2.4f;
constexpr float kTakeReach = 1.0f;
constexpr float kInSight = 30.0f;

const char* const kRivalNames[kRivals] = {"Ai", "Ai_1", "Ai_2"};

glm::vec2 ground(const SceneObject& o) {
    glm::vec3 p = o.transform().position();
    return {p.x, p.z};
}

// The level's brick spots, to tell which bricks the rivals take from the runner's way.
class SpotWatch {
  public:
    explicit SpotWatch(Runtime& rt) {
        std::vector<glm::vec2> line;
        if (SceneObject* route = rt.findAny("AutopilotRoute")) {
            for (std::size_t i = 0; i < route->childCount(); ++i)
                line.push_back(ground(*route->child(i)));
        }
        rt.findFirst(
            [&](SceneObject& o) {
                if (o.getComponent<PlatformSpawner>() && o.childCount() > 0) {
                    glm::vec2 at = ground(std::as_const(o));
                    if (nearLine(line, at)) spots_.push_back({ObjectRef(o.child(0)), at, true});
                }
                return false;
            },
            false);
        std::sort(spots_.begin(), spots_.end(),
                  [](const Spot& a, const Spot& b) { return a.at.y < b.at.y; });
    }

    // Counts the spots near a rival that hid since the last look, when that rival stood nearer
    // to them than the runner, and the runner was coming up to them in sight.
    int takenBy(glm::vec2 rival, glm::vec2 runner) {
        int taken = 0;
        auto first = std::lower_bound(spots_.begin(), spots_.end(), rival.y - kTakeReach,
                                      [](const Spot& s, float z) { return s.at.y < z; });
        for (auto it = first; it != spots_.end() && it->at.y <= rival.y + kTakeReach; ++it) {
            SceneObject* brick = it->brick.get();
            bool shown = brick && brick->activeSelf();
            float ahead = it->at.y - runner.y;
            if (it->shown && !shown && glm::distance(it->at, rival) <= kTakeReach &&
                glm::distance(it->at, rival) < glm::distance(it->at, runner) && ahead > 0.0f &&
                ahead <= kInSight) {
                ++taken;
            }
            it->shown = shown;
        }
        return taken;
    }

  private:
    struct Spot {
        ObjectRef brick;
        glm::vec2 at;
        bool shown;
    };

    static bool nearLine(const std::vector<glm::vec2>& line, glm::vec2 at) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            glm::vec2 a = line[i - 1], b = line[i];
            if (at.y < std::min(a.y, b.y) || at.y > std::max(a.y, b.y) || a.y == b.y) continue;
            float x = a.x + (b.x - a.x) * (at.y - a.y) / (b.y - a.y);
            if (std::abs(at.x - x) <= kRunnersWay) return true;
        }
        return false;
    }

    std::vector<Spot> spots_;
};

// A race as it goes: the runner's crossing and end, each rival's falls and finish.
class TrialWatch {
  public:
    TrialWatch(Runtime& rt, TrialResult& result) : r_(result), spots_(rt) {
        rt.log().setSink([this](const std::string& line) {
            if (line == "GameOver!!" && r_.outcome == TrialResult::Outcome::Unfinished)
                r_.outcome = TrialResult::Outcome::Drowned;
            if (line == "Reached!") reached_ = true;
        });
        if (const finalEnd* line = rt.findObjectOfType<finalEnd>())
            finishZ_ = std::as_const(line->object()).transform().position().z;
        for (int a = 0; a < kRivals; ++a) rivals_[a] = rt.findAny(kRivalNames[a]);
        runner_ = rt.findAny("Player");
    }

    void afterFrame(double seconds) {
        SceneObject* runner = runner_.get();
        bool racing = runner && runner->activeInHierarchy() && r_.raceSeconds < 0.0;
        glm::vec2 runnerAt = racing ? ground(std::as_const(*runner)) : glm::vec2(0.0f, -1e9f);
        // The finish line logs the runner's taking of the finish as its trigger is touched; a
        // runner beaten to it stops there, its run ended.
        auto* script = runner ? runner->getComponent<PlayerScript>() : nullptr;
        bool beaten =
            racing && script && script->hasEnded() && runnerAt.y >= finishZ_ - kTouchesLine;
        if (racing && r_.outcome != TrialResult::Outcome::Drowned && (reached_ || beaten)) {
            r_.raceSeconds = seconds;
            SceneObject* stack = script ? script->_CollectBrickPos.get() : nullptr;
            r_.bricksLeft = stack ? static_cast<int>(stack->childCount()) : 0;
            r_.outcome = reached_ ? TrialResult::Outcome::Won : TrialResult::Outcome::Lost;
        }
        for (int a = 0; a < kRivals; ++a) {
            SceneObject* rival = rivals_[a].get();
            if (!rival || r_.rivalSeconds[a] >= 0.0) continue;
            if (!rival->getComponent<aiScript>()) {
                r_.rivalSeconds[a] = seconds;
                continue;
            }
            glm::vec3 p = std::as_const(*rival).transform().position();
            bool inWater = p.y < kInWater;
            if (inWater && !inWater_[a]) ++r_.rivalFalls[a];
            inWater_[a] = inWater;
            r_.bricksTakenFromRunner += spots_.takenBy({p.x, p.z}, runnerAt);
        }
    }

    bool decided() const {
        bool rivalsDone = std::all_of(r_.rivalSeconds.begin(), r_.rivalSeconds.end(),
                                      [](double s) { return s >= 0.0; });
        return rivalsDone && r_.outcome != TrialResult::Outcome::Unfinished;
    }

  private:
    TrialResult& r_;
    SpotWatch spots_;
    float finishZ_ = 1e9f;
    ObjectRef runner_;
    std::array<ObjectRef, kRivals> rivals_;
    std::array<bool, kRivals> inWater_{false, false, false};
    bool reached_ = false;
};

}  // namespace

TrialResult runTrial(const TrialSetup& setup) {
    Runtime rt;
    rt.random().reseed(setup.seed);
    rt.platform().launchOptions["editor"] = {{"channel", "NONE"}};
    configureGame(rt, HostOptions{"none", {}});
    rt.store().preset({{"speed", setup.speedLevel}});
    rt.start(setup.level);
    Autopilot player(rt, setup.seed, setup.model);
    player.setMode(Autopilot::Mode::Steer);
    for (int i = 0; i < kFramesBeforePlay; ++i) {
        player.beforeFrame();
        rt.runFrame(kFrame);
    }
    TrialResult result;
    TrialWatch watch(rt, result);
    if (Button* play = findButton(rt, "PlayButton")) play->click();
    for (int frame = 1; frame * kFrame < kLongestRace && !watch.decided(); ++frame) {
        player.beforeFrame();
        rt.runFrame(kFrame);
        watch.afterFrame(frame * kFrame);
    }
    return result;
}

const char* outcomeName(TrialResult::Outcome outcome) {
    switch (outcome) {
        case TrialResult::Outcome::Won:
            return "won";
        case TrialResult::Outcome::Lost:
            return "lost";
        case TrialResult::Outcome::Drowned:
            return "drowned";
        case TrialResult::Outcome::Unfinished:
            break;
    }
    return "unfinished";
}

}  // namespace pw
