#pragma once
#include <memory>
#include <string>
#include <vector>

namespace pw {

class SceneObject;

// A loaded scene: its build index, name and root objects, which it owns.
struct Scene {
    int buildIndex = -1;
    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

}  // namespace pw
