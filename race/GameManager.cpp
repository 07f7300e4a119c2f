/*
 * Prepares a level at its first run and serves the racers' looks and the finish blocks afterwards.
 * onFirstRun picks the texture set from counters kept in the settings store, paints the surfaces,
 * numbers the finish blocks, finds the racers and then dresses them. The steps that look for level
 * content add what they lack to one shared list, which is logged as a single line, and the run
 * continues with what was found. The order matters: applyTextureSet needs matNo from
 * advanceEnvironment, and checkRacers and ChangeCharacter need the references that findRacers
 * sets.
 */
#include "race/GameManager.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/color_space.hpp>

#include "engine/core/Runtime.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Text.h"
#include "race/PlatformSpawner.h"
#include "race/PlayerScript.h"
#include "race/aiScript.h"

namespace pw {
namespace {

constexpr int kTextureSets = 6;
constexpr int kLastSet = kTextureSets - 1;
constexpr int kStartsPerSet = 5;  // "bg" counts 1 to 5, the next start moves to the next set
constexpr double kRevealSeconds = 0.2;
const char* const kAiNames[] = {"Ai", "Ai_1", "Ai_2"};

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    // The separator depends on what is already in out, so the first part gets none: "a" and "b"
    // give "a, b".
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

}  // namespace

LiveInstance<GameManager> GameManager::Instance;

void GameManager::onCreate() {
    // The first manager keeps the place; a later one does not replace it while Instance is set.
    if (!Instance) Instance.set(this);
}

void GameManager::onFirstRun() {
    Runtime& rt = runtime();
    playerCharNo = rt.store().getInt("charno", 0);
    rt.time().setTimeScale(1.0);
    advanceEnvironment();
    std::vector<std::string> missing;
    applyTextureSet(missing);
    numberFinishBlocks();
    findRacers(missing);
    checkRacers(missing);
    checkBrickSpots(missing);
    // A level that breaks the rules plays on with what it has, and says so in this one line.
    if (!missing.empty()) logLine("GameManager: this level lacks " + joined(missing));
    ChangeCharacter();
}

void GameManager::advanceEnvironment() {
    SettingsStore& store = runtime().store();
    changeBgNo = store.getInt("bg", 0);
    matNo = store.getInt("matno", 0);
    // From an empty store, starts 1 to 5 store bg 1 to 5 and stay on set 0. Start 6 finds 5, so it
    // stores matno 1 and bg 0, and start 12 moves on to set 2.
    if (changeBgNo <= kStartsPerSet - 1) {
        ++changeBgNo;
    } else {
        // After the last set, 5, the choice wraps to 0; a stored number above 5 also goes to 0.
        matNo = matNo <= kLastSet - 1 ? matNo + 1 : 0;
        store.setInt("matno", matNo);
        changeBgNo = 0;
    }
    store.setInt("bg", changeBgNo);
}

void GameManager::applyTextureSet(std::vector<std::string>& missing) {
    struct Surface {
        Ref<Material>& material;
        const std::vector<Texture>& textures;
        const char* field;
    };
    for (const Surface& s : {Surface{groundMat, groundTextures, "groundTextures"},
                             Surface{downMat, downTextures, "downTextures"},
                             Surface{water, waterTextures, "waterTextures"}}) {
        // A short list is reported even when the current set is in it: with 4 textures, set 2 is
        // reported and applied, while set 5 is reported and leaves the material as it was.
        if (s.textures.size() < static_cast<std::size_t>(kTextureSets)) {
            missing.push_back(std::to_string(kTextureSets) + " " + s.field + " (it has " +
                              std::to_string(s.textures.size()) + ")");
        }
        Material* material = s.material.get();
        if (!material || matNo < 0 || static_cast<std::size_t>(matNo) >= s.textures.size())
            continue;
        const Texture& texture = s.textures[static_cast<std::size_t>(matNo)];
        // The same picture is both the base and the emission map, so the two must change together.
        material->setTexture("_EmissionMap", texture);
        material->setTexture("_MainTex", texture);
    }
}

void GameManager::numberFinishBlocks() {
    SceneObject* blocks = finalParent.get();
    if (!blocks) return;
    Random& random = runtime().random();
    for (std::size_t i = 0; i < blocks->childCount(); ++i) {
        SceneObject& block = *blocks->child(i);
        float hue = random.value();
        float value = random.range(0.5f, 1.0f);
        // rgbColor takes the hue in degrees, so a draw of 0.5 becomes 180; saturation is full, and
        // the value of at least 0.5 keeps blocks from going dark.
        glm::vec3 rgb = glm::rgbColor(glm::vec3(hue * 360.0f, 1.0f, value));
        SceneObject* look = block.child(0);
        if (Renderer* renderer = look ? look->getComponent<Renderer>() : nullptr) {
            renderer->material().color = Color(rgb, 1.0f);
        }
        // The block's name and its caption come from the same count: block 3 is named "3" and
        // shows "3X". A block without a renderer or caption still uses up its number.
        block.setName(std::to_string(finalCount));
        SceneObject* caption = block.child(1) ? block.child(1)->child(0) : nullptr;
        if (Text* label = caption ? caption->getComponent<Text>() : nullptr) {
            label->text = std::to_string(finalCount) + "X";
        }
        ++finalCount;
    }
}

void GameManager::findRacers(std::vector<std::string>& missing) {
    Runtime& rt = runtime();
    player = rt.findObjectOfType<PlayerScript>();
    if (!player) missing.push_back("the runner (a PlayerScript)");
    for (std::size_t i = 0; i < ai.size(); ++i) {
        // By name; a progress bar may carry the same name, so the racer is the one with a script.
        const std::string name = kAiNames[i];
        SceneObject* racer = rt.findFirst([&name](SceneObject& o) {
            return o.name() == name && o.getComponent<aiScript>() != nullptr;
        });
        // A racer not found leaves a null reference, which checkRacers and ChangeCharacter pass
        // over.
        ai[i] = racer ? racer->getComponent<aiScript>() : nullptr;
        if (!ai[i]) missing.push_back(std::string(kAiNames[i]) + " (with an aiScript)");
    }
}

// What the racers found need of the level: each the look it is to show, and each AI racer its
// route group.
void GameManager::checkRacers(std::vector<std::string>& missing) const {
    auto look = [&missing](const ObjectRef& looks, int number, const std::string& racer) {
        const SceneObject* parent = looks.get();
        // A missing looks parent is not reported. A negative number is ruled out before the cast,
        // which would turn it into a huge index.
        if (!parent || (number >= 0 && static_cast<std::size_t>(number) < parent->childCount()))
            return;
        missing.push_back("look " + std::to_string(number) + " of " + racer + " (it has " +
                          std::to_string(parent->childCount()) + ")");
    };
    if (const PlayerScript* runner = player.get())
        look(runner->CharactersParent, playerCharNo, "the runner");
    const SceneObject* routes = pointsParent.get();
    for (std::size_t i = 0; i < ai.size(); ++i) {
        const aiScript* racer = ai[i].get();
        if (!racer) continue;
        // An AI racer's look is one past its route number: wayNo 2 needs look 3, so at least 4
        // children.
        look(racer->CharactersParent, racer->wayNo + 1, kAiNames[i]);
        if (!routes || racer->wayNo < 0 || !routes->child(static_cast<std::size_t>(racer->wayNo))) {
            missing.push_back("route group " + std::to_string(racer->wayNo) + " of " + kAiNames[i] +
                              " (under pointsParent)");
        }
    }
}

// Every brick spot copies the level's brick template when it starts.
void GameManager::checkBrickSpots(std::vector<std::string>& missing) const {
    if (_PlatFormSpawn) return;
    int spots = 0;
    runtime().findFirst(
        [&spots](SceneObject& o) {
            // The search serves as a count: the test adds 1 for each object with a spawner and
            // answers false, so no match ends it early.
            spots += o.getComponent<PlatformSpawner>() != nullptr;
            return false;
        },
        false);
    if (spots > 0) {
        missing.push_back("the brick template (_PlatFormSpawn) of its " + std::to_string(spots) +
                          (spots == 1 ? " brick spot" : " brick spots"));
    }
}

// The AI racers are handed the player's number too, not one of their own.
void GameManager::ChangeCharacter() {
    if (PlayerScript* runner = player.get()) runner->SetCharacter(playerCharNo);
    for (const Ref<aiScript>& racer : ai) {
        if (aiScript* r = racer.get()) r->SetCharacter(playerCharNo);
    }
}

// Draws a mesh at random and takes it off the list, so an entry is not dealt twice; a mesh listed
// twice can still come up twice. Once the list is empty, callers get an empty Mesh.
Mesh GameManager::changeSkins() {
    if (dummyMesh.empty()) return {};
    int i = runtime().random().range(0, static_cast<int>(dummyMesh.size()));
    Mesh drawn = dummyMesh[static_cast<std::size_t>(i)];
    dummyMesh.erase(std::find(dummyMesh.begin(), dummyMesh.end(), drawn));
    return drawn;
}

// Shows the finish blocks one by one in child order, 0.2 seconds apart and with a wait before the
// first, so 10 blocks take about 2 seconds.
Task GameManager::SpawnLastBrick() {
    for (std::size_t i = 0;; ++i) {
        SceneObject* blocks = finalParent.get();
        if (!blocks || i >= blocks->childCount()) co_return;
        co_await waitGame(kRevealSeconds);
        // The parent is fetched again because it may have gone during the wait; a pointer kept
        // from before could dangle.
        blocks = finalParent.get();
        if (SceneObject* block = blocks ? blocks->child(i) : nullptr) block->setActive(true);
    }
}

}  // namespace pw
