#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BlockPool.h"

namespace pw {

class SceneObject;
// A scene's or an object's children, owned, in order.
using ObjectList =
    std::vector<std::unique_ptr<SceneObject>, PoolAllocator<std::unique_ptr<SceneObject>>>;

// A loaded scene: its build index, name and root objects, which it owns.
struct Scene {
    int buildIndex = -1;
    std::string name;
    ObjectList roots;
};

}  // namespace pw
