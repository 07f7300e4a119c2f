#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/core/Runtime.h"
#include "engine/media/Animator.h"
#include "engine/media/Camera.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "race/GameManager.h"
#include "race/PlatformSpawner.h"
#include "race/PlayerScript.h"
#include "race/SliderScript.h"
#include "race/aiScript.h"
#include "shell/CanvasScaleHandler.h"
#include "shell/canvasManager.h"
#include "shell/takeScreenShot.h"
#include "tools/content/Course.h"
#include "tools/content/Generate.h"

// The shipped levels on the game's own components: every level loads and holds what the race,
// the HUD and scripts look up by name; racers bridge gaps plank by plank; a level is won by a
// runner that collects along the autopilot's route, and lost by one that is never steered or
// that dawdles at the start.

namespace pw {
namespace {

// A level started directly, on the advert channel NONE, after its first frames.
struct Level {
    explicit Level(int index) {
        rt.platform().launchOptions["editor"] = {{"channel", "NONE"}};
        configureGame(rt, HostOptions{"none", {}});
        rt.trace().written.subscribe([this](const TraceJson& e) {
            if (e["ev"] == "log") logs.push_back(e["text"]);
        });
        rt.start(index);
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.runFrame(1.0 / 60.0);
    }
    SceneObject& object(const std::string& name) {
        SceneObject* o = rt.findAny(name);
        if (!o) throw std::logic_error("no object " + name);
        return *o;
    }
    bool logged(const std::string& line) const {
        return std::find(logs.begin(), logs.end(), line) != logs.end();
    }

    Runtime rt;
    std::vector<std::string> logs;
};

TEST(LevelScenes, TheBuildListHoldsBootTheLevelsAndTheSdkTestScene) {
    Runtime rt;
    configureGame(rt, HostOptions{"none", {}});
    const auto& list = rt.buildList();
    ASSERT_EQ(list.size(), 53u);
    EXPECT_EQ(list[0], "Boot");
    for (int i = 1; i <= 51; ++i) EXPECT_EQ(list[i], "Level" + std::to_string(i));
    EXPECT_EQ(list[52], "SdkTest");
}

// The HUD objects scripts click, with the operation each calls on the HUD.
struct HudButton {
    const char* name;
    const char* method;
};
const HudButton kHudButtons[] = {
    {"PlayButton", "playButton"},
    {"PauseButton", "Pause"},
    {"ResumeButton", "Pause"},
    {"DoubleCoinsButton", "WinCoinX2"},
    {"ContinueButton", "Win"},
    {"RetryButton", "RetryMethod"},
    {"SkipLevelButton", "NextLevelByAd"},
    {"RewardButton", "Reward"},
    {"RewardX2Button", "RewardX2"},
    {"GiftButton", "RewardButton"},
    {"LoopButton", "loopmethod"},
    {"SpeedUpPrice", "SpeedUp"},
    {"SpeedUpAd", "SpeedUp"},
    {"SpeedUpMax", "SpeedUp"},
    {"UnlockButton", "UnlockRandom"},
    {"VideoUnlockButton", "VideoUnlock"},
    {"ShopButton", "SetActive"},
    {"CloseShopButton", "SetActive"},
};

void expectRacerParts(SceneObject& racer) {
    EXPECT_EQ(racer.layer(), 2) << "probes never see a racer";
    EXPECT_NE(racer.getComponent<Rigidbody>(), nullptr);
    EXPECT_NE(racer.getComponent<CapsuleCollider>(), nullptr);
    SceneObject* looks = racer.findChild("CharactersParent");
    ASSERT_NE(looks, nullptr);
    ASSERT_EQ(looks->childCount(), 8u);
    for (std::size_t i = 0; i < looks->childCount(); ++i) {
        auto* skin = looks->child(i)->getComponent<SkinnedMeshRenderer>();
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->mesh.name, "Runner");
        EXPECT_NE(looks->child(i)->getComponent<Animator>(), nullptr);
    }
}

TEST(LevelScenes, EveryLevelLoadsWithTheObjectsTheGameAndScriptsUse) {
    for (int index = 1; index <= 51; ++index) {
        SCOPED_TRACE("level " + std::to_string(index));
        std::unique_ptr<Level> level;
        ASSERT_NO_THROW(level = std::make_unique<Level>(index));
        Level& l = *level;
        EXPECT_EQ(l.rt.activeScene()->name, "Level" + std::to_string(index));

        GameManager* gm = GameManager::Instance.get();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(gm->player.get(), nullptr);
        SceneObject& player = l.object("Player");
        EXPECT_EQ(player.tag(), "Player");
        expectRacerParts(player);
        auto* runner = player.getComponent<PlayerScript>();
        ASSERT_NE(runner, nullptr);
        EXPECT_EQ(runner->bridgePos.size(), 2u);
        ASSERT_NE(gm->cameraAnim.get(), nullptr);
        EXPECT_EQ(gm->cameraAnim->object().tag(), "MainCamera");
        EXPECT_NE(gm->cameraAnim->object().getComponent<Camera>(), nullptr);

        const char* ais[] = {"Ai", "Ai_1", "Ai_2"};
        for (int a = 0; a < 3; ++a) {
            SceneObject& ai = l.object(ais[a]);
            EXPECT_EQ(ai.tag(), "ai");
            expectRacerParts(ai);
            auto* script = ai.getComponent<aiScript>();
            ASSERT_NE(script, nullptr);
            EXPECT_EQ(script->wayNo, a);
            EXPECT_GE(script->waypoints.size(), 4u);
            ASSERT_GE(ai.childCount(), 8u);
            EXPECT_FALSE(ai.child(7)->activeSelf());
            EXPECT_EQ(gm->ai[static_cast<std::size_t>(a)].get(), script);
        }

        l.object("Start");
        l.object("End");
        EXPECT_GE(l.object("AutopilotRoute").childCount(), 4u);
        SceneObject* blocks = gm->finalParent.get();
        ASSERT_NE(blocks, nullptr);
        ASSERT_EQ(blocks->childCount(), 10u);
        EXPECT_EQ(blocks->child(9)->name(), "10");
        EXPECT_EQ(blocks->child(0)->tag(), "final");

        // Every spot shows its brick: the "brick" trigger's grandparent is the spot.
        int spots = 0;
        l.rt.findFirst(
            [&](SceneObject& o) {
                if (!o.getComponent<PlatformSpawner>()) return false;
                ++spots;
                EXPECT_EQ(o.childCount(), 1u) << o.path();
                SceneObject* brick = o.childCount() ? o.child(0) : nullptr;
                SceneObject* trigger = brick ? brick->findChild("Trigger") : nullptr;
                EXPECT_TRUE(trigger && trigger->compareTag("brick") &&
                            trigger->getComponent<BoxCollider>()->isTrigger)
                    << o.path();
                EXPECT_TRUE(brick && brick->getComponent<Rigidbody>()->isKinematic) << o.path();
                return false;
            },
            false);
        EXPECT_GT(spots, 100);

        int bars = 0;
        l.rt.findFirst([&](SceneObject& o) {
            if (auto* bar = o.getComponent<SliderScript>()) {
                ++bars;
                EXPECT_NE(bar->Player.get(), nullptr);
            }
            return false;
        });
        EXPECT_EQ(bars, 4);

        SceneObject& hud = l.object("HUD");
        EXPECT_NE(hud.getComponent<canvasManager>(), nullptr);
        EXPECT_NE(hud.getComponent<CanvasScaler>(), nullptr);
        EXPECT_NE(hud.getComponent<CanvasScaleHandler>(), nullptr);
        EXPECT_NE(hud.getComponent<takeScreenShot>(), nullptr);
        EXPECT_TRUE(l.object("GamePanel").activeSelf());
        for (const char* panel :
             {"WinPanel", "LosePanel", "RewardPanel", "PausePanel", "ShopPanel"})
            EXPECT_FALSE(l.object(panel).activeSelf()) << panel;
        for (const char* label : {"CoinText", "CoinShopText", "NoText", "SpeedLevelText", "Tips",
                                  "LevelMarker0", "LevelMarker2", "LevelNum1", "ContactUs",
                                  "PrivacyButton", "AgeButton", "MoreGamesButton"})
            l.object(label);
        for (const HudButton& b : kHudButtons) {
            SCOPED_TRACE(b.name);
            auto* button = l.object(b.name).getComponent<Button>();
            ASSERT_NE(button, nullptr);
            ASSERT_FALSE(button->onClick.empty());
            EXPECT_EQ(button->onClick[0].method, b.method);
        }
        for (int slot = 1; slot <= 8; ++slot) {
            SceneObject& s = l.object("ShopParent/" + std::to_string(slot));
            EXPECT_EQ(s.childCount(), 3u);
            EXPECT_EQ(s.getComponent<Button>()->onClick.at(0).method, "SelectButton");
        }
        // Every binding of every button reaches an operation its target exposes, once the
        // panels have been shown (a component exposes its operations when it is created).
        for (const char* panel :
             {"WinPanel", "LosePanel", "RewardPanel", "PausePanel", "ShopPanel"})
            l.object(panel).setActive(true);
        l.frames(1);
        l.rt.findFirst(
            [&](SceneObject& o) {
                if (auto* button = o.getComponent<Button>()) {
                    for (const ButtonCall& call : button->onClick) {
                        SceneObject* target = call.target.get();
                        EXPECT_NE(target, nullptr) << o.path();
                        if (!target) continue;
                        bool exposed = call.method == Button::kSetActive;
                        for (auto& c : target->components()) exposed |= c->hasCall(call.method);
                        EXPECT_TRUE(exposed) << o.path() << " calls " << call.method;
                    }
                }
                return false;
            },
            false);
    }
}

// Heads the runner for the first point of the autopilot's route ahead of it.
void steerAlongRoute(Level& l) {
    SceneObject* runner = l.rt.find("Player");
    if (!runner || !runner->getComponent<PlayerScript>()) return;
    glm::vec3 at = runner->transform().position();
    SceneObject& route = l.object("AutopilotRoute");
    for (std::size_t k = 0; k < route.childCount(); ++k) {
        glm::vec3 p = route.child(k)->transform().position();
        if (p.z > at.z + 0.8f) {
            float yaw = std::atan2(p.x - at.x, p.z - at.z) * 57.29578f;
            runner->transform().setEulerAngles({0.0f, yaw, 0.0f});
            return;
        }
    }
}

// Spins the runner on the spot for its first frames: a full turn a second, a circle of about
// 1.6 units on the start platform, well before its bricks.
void circle(Level& l, int frame) {
    if (SceneObject* runner = l.rt.find("Player"))
        runner->transform().setEulerAngles({0.0f, 6.0f * static_cast<float>(frame), 0.0f});
}

enum class Outcome { Won, Drowned, Lost, Undecided };

enum class Driving { AlongTheRoute, Never, AfterEightSecondsOfCircling };

Outcome race(Level& l, Driving driving) {
    l.object("PlayButton").getComponent<Button>()->click();
    for (int frame = 0; frame < 60 * 60; ++frame) {
        if (driving == Driving::AfterEightSecondsOfCircling && frame < 8 * 60) {
            circle(l, frame);
        } else if (driving != Driving::Never) {
            steerAlongRoute(l);
        }
        l.frames(1);
        if (l.object("WinPanel").activeInHierarchy()) return Outcome::Won;
        if (l.logged("GameOver!!")) return Outcome::Drowned;
        if (l.object("LosePanel").activeInHierarchy()) return Outcome::Lost;
    }
    return Outcome::Undecided;
}

const int kSampleLevels[] = {1, 17, 34, 51};

// The shipped HUD's coin effect: every coin reaches the counter and refreshes it.
TEST(LevelScenes, TheWinsCoinsAllArriveAtTheCounter) {
    Level l(1);
    int writes = 0;
    l.rt.trace().written.subscribe(
        [&](const TraceJson& e) { writes += e["ev"] == "store" && e["key"] == "coins"; });
    auto* hud = l.object("HUD").getComponent<canvasManager>();
    ASSERT_NE(hud, nullptr);
    hud->coins += 150;
    hud->WinMethod();
    l.frames(180);
    EXPECT_TRUE(l.logged("Finished"));
    EXPECT_EQ(writes, 20);
    EXPECT_EQ(l.object("CoinText").getComponent<Text>()->text, std::to_string(hud->coins));
}

TEST(LevelScenes, ARunnerThatCollectsAlongTheRouteWins) {
    for (int index : kSampleLevels) {
        SCOPED_TRACE("level " + std::to_string(index));
        Level l(index);
        EXPECT_EQ(race(l, Driving::AlongTheRoute), Outcome::Won);
        EXPECT_TRUE(l.logged("Reached!"));
        EXPECT_GT(l.rt.store().getInt("coins", 0), 100) << "the finish blocks pay";
    }
}

// How a level's win ends for a runner steered along the route: the block it stands on, how far
// its feet are above that block's top, and the longest step its camera made in a frame after
// the finish line. `extraBricks` join its stack as it crosses the line.
struct WinEnd {
    std::string block;
    float feetAboveTop = 0.0f;
    float biggestCameraStep = 0.0f;
};

WinEnd winEnd(int index, int extraBricks) {
    Level l(index);
    SceneObject& player = l.object("Player");
    auto* runner = player.getComponent<PlayerScript>();
    SceneObject& camera = l.object("Main Camera");
    l.object("PlayButton").getComponent<Button>()->click();
    WinEnd end;
    glm::vec3 seen = camera.transform().position();
    for (int frame = 0; frame < 60 * 60 && !l.object("WinPanel").activeInHierarchy(); ++frame) {
        steerAlongRoute(l);
        bool reached = l.logged("Reached!");
        l.frames(1);
        if (!reached && l.logged("Reached!")) {
            SceneObject& stack = *runner->_CollectBrickPos;
            for (int i = 0; i < extraBricks; ++i) {
                SceneObject* brick = l.rt.instantiate(*runner->brickPrefab);
                brick->setParent(&stack, false);
                brick->transform().localPosition = {0.0f, runner->addValue * (i + 30.0f), 0.0f};
            }
        }
        glm::vec3 now = camera.transform().position();
        if (reached)
            end.biggestCameraStep = std::max(end.biggestCameraStep, glm::length(now - seen));
        seen = now;
    }
    if (!l.object("WinPanel").activeInHierarchy()) return end;
    l.frames(60);
    glm::vec3 at = player.transform().position();
    float feet = at.y - player.getComponent<CapsuleCollider>()->height / 2;
    SceneObject& blocks = *GameManager::Instance->finalParent;
    for (std::size_t i = 0; i < blocks.childCount(); ++i) {
        SceneObject& body = *blocks.child(i)->child(0);
        glm::vec3 centre = body.transform().position(), size = body.transform().lossyScale();
        if (std::abs(at.z - centre.z) < size.z / 2 && std::abs(at.x - centre.x) < size.x / 2) {
            end.block = blocks.child(i)->name();
            end.feetAboveTop = feet - (centre.y + size.y / 2);
        }
    }
    return end;
}

// A win ends with the runner standing on a finish block, its camera carried along without a
// jump: whether it runs out of bricks over the blocks, or bridges over every block until the
// wall past the last one ends its run and it glides back onto that block.
TEST(LevelScenes, AWinOnEveryTenthLevelEndsWithTheRunnerStandingOnABlock) {
    struct Case {
        int level, extraBricks;
        const char* block;  // the block it ends on, if it must be one
    };
    std::vector<Case> cases;
    for (int index = 1; index <= content::kLevels; index += 10) cases.push_back({index, 0, ""});
    cases.push_back({1, 90, "10"});
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " with " + std::to_string(c.extraBricks) +
                     " bricks more");
        WinEnd end = winEnd(c.level, c.extraBricks);
        ASSERT_FALSE(end.block.empty()) << "no win on a block";
        if (*c.block) {
            EXPECT_EQ(end.block, c.block);
        }
        EXPECT_NEAR(end.feetAboveTop, 0.0f, 0.05f) << "on block " << end.block;
        EXPECT_LT(end.biggestCameraStep, 0.5f) << "the camera jumps";
    }
}

// Riding the AI racers' bridges is fair play, but they lie away from the runner's start line
// and the AI racers never shove it: a runner that is not steered holds its line, never carries
// a brick and falls into the first gap.
TEST(LevelScenes, ARunnerThatNeverSteersCollectsNothingAndDrownsInTheFirstGap) {
    for (int index = 1; index <= content::kLevels; ++index) {
        SCOPED_TRACE("level " + std::to_string(index));
        content::Course course =
            content::layoutCourse(content::levelParams(index, content::kLevelSeed));
        Level l(index);
        SceneObject& player = l.object("Player");
        SceneObject& stack = *player.getComponent<PlayerScript>()->_CollectBrickPos;
        l.object("PlayButton").getComponent<Button>()->click();
        glm::vec3 last = player.transform().position();
        std::size_t carried = 0;
        for (int frame = 0; frame < 60 * 30 && !l.logged("GameOver!!"); ++frame) {
            l.frames(1);
            last = player.transform().position();
            carried = std::max(carried, stack.childCount());
            ASSERT_NEAR(last.x, 0.0f, 0.01f) << "at z " << last.z;
        }
        EXPECT_TRUE(l.logged("GameOver!!"));
        EXPECT_EQ(carried, 0u);
        EXPECT_GT(last.z, course.gaps[0].z0 - 1.0);
        EXPECT_LT(last.z, course.gaps[0].z1 + 0.5) << "against the far side at most";
    }
}

// The AI racers finish the race: a runner that loses eight seconds at the start, however well
// it collects afterwards, is beaten to the line.
TEST(LevelScenes, ARunnerThatDawdlesAtTheStartIsBeatenToTheLine) {
    for (int index : kSampleLevels) {
        SCOPED_TRACE("level " + std::to_string(index));
        Level l(index);
        EXPECT_EQ(race(l, Driving::AfterEightSecondsOfCircling), Outcome::Lost);
    }
}

// Every racer lays its planks under its body, behind its probe: the probe never sees the plank
// just laid as ground, nor does the plank push the body up, and a racer running on planks finds
// them. Its carried stack rides above the heads of all racers, so no stack ever shoves one.
TEST(LevelScenes, PlanksGoDownUnderEachRacerOutOfItsProbesWay) {
    Level l(1);
    auto check = [](SceneObject& racer, SceneObject& probe, const std::vector<ObjectRef>& points,
                    SceneObject& stack, float addValue, SceneObject& brick) {
        SCOPED_TRACE(racer.name());
        auto* body = racer.getComponent<CapsuleCollider>();
        SceneObject* plank = brick.findChild("Plank");
        ASSERT_TRUE(body && plank && plank->getComponent<BoxCollider>());
        glm::vec3 half = plank->transform().localScale * plank->getComponent<BoxCollider>()->size *
                         brick.transform().localScale * 0.5f;
        glm::vec3 ray = probe.transform().localPosition;
        ASSERT_EQ(points.size(), 2u);
        for (const ObjectRef& point : points) {
            glm::vec3 at = point->transform().localPosition;
            EXPECT_LT(at.z + half.z, ray.z - 0.05f) << "the probe would find the new plank";
            EXPECT_LE(std::abs(at.z), body->radius) << "under the body";
            EXPECT_LE(at.y + half.y, -body->height / 2) << "the plank would push the body up";
            EXPECT_GT(at.y + half.y, ray.y - 1.0f) << "a racer on planks would not find them";
        }
        EXPECT_GT(stack.transform().localPosition.y + addValue - half.y, body->height / 2 + 0.05f);
        EXPECT_EQ(brick.layer(), 2);
        EXPECT_EQ(plank->layer(), 2) << "another racer's probe would see a carried brick";
    };
    auto* runner = l.object("Player").getComponent<PlayerScript>();
    check(runner->object(), *runner->rayPos, runner->bridgePos, *runner->_CollectBrickPos,
          runner->addValue, *runner->brickPrefab);
    for (const char* name : {"Ai", "Ai_1", "Ai_2"}) {
        auto* ai = l.object(name).getComponent<aiScript>();
        check(ai->object(), *ai->rayPos, ai->bridgePos, *ai->_CollectBrickPos, ai->addValue,
              *ai->brickPrefab);
    }
}

// Every racer carries the same stack: a column of bricks narrower than its body, behind its
// head. Over the runner's stack, taller than any a level fills (the autopilot carries 37 at
// most), the default camera still sees the runner and the course from 6 units ahead on.
TEST(LevelScenes, TheStackRidesNarrowBehindTheHeadAndLeavesTheWayAheadInView) {
    constexpr int kTallStack = 40;
    constexpr float kHeadRadius = 0.21f;
    Level l(1);
    l.rt.platform().screenWidth = 540;
    l.rt.platform().screenHeight = 960;
    struct Stack {
        glm::vec3 holder, brick;
        float addValue;
    };
    auto stackOf = [](SceneObject& stack, SceneObject& brick, float addValue) {
        SceneObject* plank = brick.findChild("Plank");
        return Stack{stack.transform().localPosition,
                     plank->transform().localScale * plank->getComponent<BoxCollider>()->size,
                     addValue};
    };
    auto* runner = l.object("Player").getComponent<PlayerScript>();
    float body = runner->object().getComponent<CapsuleCollider>()->radius;
    Stack mine = stackOf(*runner->_CollectBrickPos, *runner->brickPrefab, runner->addValue);
    EXPECT_LE(mine.brick.x, body) << "wider than half the body";
    EXPECT_LT(mine.holder.z + mine.brick.z / 2, -kHeadRadius) << "over the head";
    for (const char* name : {"Ai", "Ai_1", "Ai_2"}) {
        auto* ai = l.object(name).getComponent<aiScript>();
        Stack theirs = stackOf(*ai->_CollectBrickPos, *ai->brickPrefab, ai->addValue);
        EXPECT_EQ(theirs.holder, mine.holder) << name;
        EXPECT_EQ(theirs.brick, mine.brick) << name;
        EXPECT_EQ(theirs.addValue, mine.addValue) << name;
    }

    Camera* camera = Camera::main(l.rt);
    ASSERT_NE(camera, nullptr);
    const Transform& at = runner->transform();
    float feet = -runner->object().getComponent<CapsuleCollider>()->height / 2;
    glm::vec3 top =
        at.toWorldPoint(mine.holder + glm::vec3(0.0f, kTallStack * mine.addValue + mine.brick.y / 2,
                                                mine.brick.z / 2));
    glm::vec3 ahead = camera->worldToScreenPoint(at.toWorldPoint({0.0f, feet, 6.0f}));
    glm::vec3 column = camera->worldToScreenPoint(top);
    glm::vec3 centre = camera->worldToScreenPoint(at.position());
    EXPECT_GT(ahead.y, column.y) << "the stack hides the way ahead";
    EXPECT_LT(column.y, 960.0f * 0.75f) << "the stack's top leaves the screen";
    EXPECT_GT(centre.y, 960.0f * 0.15f) << "the runner sits under the buttons along the bottom";
    EXPECT_LT(centre.y, 960.0f * 0.5f) << "the runner hides the way ahead";
}

// The bricks of a racer's stack, noticed as they leave it: each becomes a plank.
class PlankWatch {
  public:
    struct Laid {
        int frame;
        glm::vec3 at;
    };

    explicit PlankWatch(SceneObject& stack) : stack_(&stack) {}
    void afterFrame(int frame) {
        SceneObject* stack = stack_.get();
        for (const ObjectRef& brick : carried_) {
            if (brick && brick->parent() != stack)
                laid.push_back({frame, brick->transform().position()});
        }
        carried_.clear();
        for (std::size_t i = 0; stack && i < stack->childCount(); ++i)
            carried_.emplace_back(stack->child(i));
    }

    std::vector<Laid> laid;

  private:
    ObjectRef stack_;
    std::vector<ObjectRef> carried_;
};

// Over the first gap of level 1 the runner, steered along the route, lays a plank every third
// frame from the near edge until its probe finds the far side, as many as the layout counted
// on; the planks join up into one bridge, the runner runs level over it, and the sixth plank of
// the crossing sets it on fire.
TEST(LevelScenes, ARunnerBridgesAGapPlankByPlankAndALongCrossingBurns) {
    const content::Gap gap =
        content::layoutCourse(content::levelParams(1, content::kLevelSeed)).gaps[0];
    Level l(1);
    SceneObject& player = l.object("Player");
    auto* runner = player.getComponent<PlayerScript>();
    SceneObject* plank = runner->brickPrefab->findChild("Plank");
    const float depth =
        plank->transform().localScale.z * plank->getComponent<BoxCollider>()->size.z;
    PlankWatch planks(*runner->_CollectBrickPos);
    l.object("PlayButton").getComponent<Button>()->click();
    int burning = -1;
    float lowest = 10, highest = -10;
    for (int frame = 1; frame < 60 * 20; ++frame) {
        steerAlongRoute(l);
        l.frames(1);
        planks.afterFrame(frame);
        glm::vec3 at = player.transform().position();
        if (at.z > gap.z1 + 1.0) break;
        if (burning < 0 && runner->fireFx->isPlaying()) burning = frame;
        if (at.z > gap.z0) {
            lowest = std::min(lowest, at.y);
            highest = std::max(highest, at.y);
        }
    }
    const auto& laid = planks.laid;
    ASSERT_FALSE(l.logged("GameOver!!"));
    EXPECT_LE(static_cast<int>(laid.size()), gap.bricks);
    EXPECT_GE(static_cast<int>(laid.size()), gap.bricks - 2);
    ASSERT_GE(laid.size(), 6u);
    EXPECT_EQ(burning, laid[5].frame);
    EXPECT_LT(highest - lowest, 0.05f) << "the runner runs level across";
    EXPECT_LE(laid.front().at.z - depth / 2, gap.z0) << "the bridge starts at the edge";
    EXPECT_GE(laid.back().at.z + depth / 2, gap.z1 - 1.0) << "and ends near the far side";
    for (std::size_t i = 1; i < laid.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(laid[i].frame - laid[i - 1].frame, 3) << "one plank per lock of 0.03 s";
        EXPECT_LE(laid[i].at.z - laid[i - 1].at.z, depth + 0.01f) << "no hole in the bridge";
    }
}

// Seconds until the runner, steered along the route, crosses the finish line, and until the
// first AI racer does (it stops there).
struct Times {
    double runner = 0, firstAi = 0;
};

Times finishTimes(int index) {
    Level l(index);
    l.object("PlayButton").getComponent<Button>()->click();
    Times t;
    const char* ais[] = {"Ai", "Ai_1", "Ai_2"};
    for (int frame = 1; frame < 60 * 90 && (t.runner == 0 || t.firstAi == 0); ++frame) {
        steerAlongRoute(l);
        l.frames(1);
        if (t.runner == 0 && l.logged("Reached!")) t.runner = frame / 60.0;
        for (const char* name : ais) {
            if (t.firstAi == 0 && !l.object(name).getComponent<aiScript>())
                t.firstAi = frame / 60.0;
        }
    }
    return t;
}

// The AI racers trail a runner that collects well by far in the first levels and only just in
// the last ones, where a runner that loses a second or two loses the race.
TEST(LevelScenes, AiRacersCloseInOnTheRunnerAsTheLevelsGoOn) {
    Times first = finishTimes(1), last = finishTimes(51);
    ASSERT_GT(first.runner, 0);
    ASSERT_GT(last.runner, 0);
    EXPECT_GT(first.firstAi / first.runner, 1.4);
    EXPECT_GT(last.firstAi, last.runner);
    EXPECT_LT(last.firstAi / last.runner, 1.15);
}

}  // namespace
}  // namespace pw
