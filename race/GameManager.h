#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/LiveInstance.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/media/Animator.h"
#include "engine/media/AssetName.h"
#include "engine/media/Material.h"

namespace pw {

class PlayerScript;
class aiScript;

// The hub of a level: the race start flag, the runner and the three AI racers with their looks,
// the level's texture set from stored progress, and the numbered finish multiplier blocks.
class GameManager : public Component {
  public:
    // The live manager of the current level scene.
    static LiveInstance<GameManager> Instance;

    ObjectRef _PlatFormSpawn;  // brick template of the brick spots
    Ref<Animator> cameraAnim;
    ObjectRef finalParent;  // parent of the finish multiplier blocks, in child order
    std::vector<Mesh> ai_characters;
    bool startGame = false;
    std::array<Ref<aiScript>, 3> ai;
    Ref<PlayerScript> player;
    int playerCharNo = 0;
    std::vector<Mesh> dummyMesh;
    Ref<Material> groundMat;
    Ref<Material> downMat;
    Ref<Material> water;
    std::vector<Texture> groundTextures;
    std::vector<Texture> downTextures;
    std::vector<Texture> waterTextures;
    int matNo = 0;
    ObjectRef pointsParent;  // child i holds the waypoints of the AI racer whose wayNo is i

    void ChangeCharacter();
    Mesh changeSkins();
    Task SpawnLastBrick();

    static void fields(FieldTable<GameManager>& t) {
        t.field("_PlatFormSpawn", &GameManager::_PlatFormSpawn)
            .field("cameraAnim", &GameManager::cameraAnim)
            .field("finalParent", &GameManager::finalParent)
            .field("ai_characters", &GameManager::ai_characters)
            .field("startGame", &GameManager::startGame)
            .field("playerCharNo", &GameManager::playerCharNo)
            .field("dummyMesh", &GameManager::dummyMesh)
            .field("groundMat", &GameManager::groundMat)
            .field("downMat", &GameManager::downMat)
            .field("water", &GameManager::water)
            .field("groundTextures", &GameManager::groundTextures)
            .field("downTextures", &GameManager::downTextures)
            .field("waterTextures", &GameManager::waterTextures)
            .field("matNo", &GameManager::matNo)
            .field("pointsParent", &GameManager::pointsParent);
    }

  protected:
    void onCreate() override;
    void onFirstRun() override;

  private:
    void advanceEnvironment();
    void applyTextureSet(std::vector<std::string>& missing);
    void numberFinishBlocks();
    void findRacers(std::vector<std::string>& missing);
    void checkRacers(std::vector<std::string>& missing) const;
    void checkBrickSpots(std::vector<std::string>& missing) const;

    int finalCount = 1;
    int changeBgNo = 0;
};

}  // namespace pw
