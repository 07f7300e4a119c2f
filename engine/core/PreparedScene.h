#pragma once
// Private to engine/core: a scene built ahead of its load (Runtime::prepareSceneLoad).
#include <memory>
#include <string>

#include "engine/assets/ObjectReader.h"
#include "engine/core/Scene.h"

namespace pw {

struct PreparedScene {
    int buildIndex = -1;
    std::filesystem::path file;
    Json data;
    bool parsed = false;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<ObjectReader> reader;
    bool built = false;  // every root made and every reference resolved
};

}  // namespace pw
