#include "engine/assets/AssetError.h"
#include "engine/assets/ObjectReader.h"
#include "engine/core/ComponentLife.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace pw {

void Runtime::start(int firstScene) {
    auto hooks = std::move(startupHooks_);
    startupHooks_.clear();
    for (auto& hook : hooks) hook();
    loadSceneNow(firstScene);
}

void Runtime::requestSceneLoad(int buildIndex) {
    if (inFrame_) {
        pendingLoad_ = buildIndex;
    } else {
        loadSceneNow(buildIndex);
    }
}

void Runtime::unloadScene(Scene& scene) {
    for (std::size_t i = 0; i < scene.roots.size(); ++i) ComponentLife::teardown(*scene.roots[i]);
    scene.roots.clear();
}

void Runtime::loadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        log_.write("scene " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    const std::string& name = buildList_[static_cast<std::size_t>(buildIndex)];
    if (name.empty()) {
        log_.write("build index " + std::to_string(buildIndex) + " holds no scene");
        return;
    }
    std::string relative = "scenes/" + name + ".json";
    auto file = resources_.find(relative);
    if (!file) throw AssetError(relative, "", "scene file not found");
    Json data = Resources::readJson(*file);

    unloadScene(*active_);
    flushDestroyed();
    active_ = std::make_unique<Scene>();
    active_->buildIndex = buildIndex;
    active_->name = name;
    ObjectReader reader(*this, resources_.displayName(*file));
    reader.buildScene(data);

    if (trace_.enabled()) trace_.write("scene", {{"index", buildIndex}, {"name", name}});
    sceneLoaded.raise(*active_);
    makeRoom();
    roomDue_ = true;
}

void Runtime::makeRoom() {
    const std::size_t objects = 2 * objectSlots_.size();
    const std::size_t components = 2 * componentSlots_.size();
    objectSlots_.reserve(objects);
    componentSlots_.reserve(components);
    for (auto* list : {&moved_, &movedSpare_, &reparented_, &reparentedSpare_}) {
        list->reserve(objects);
    }
    active_->roots.reserve(active_->roots.size() + objects);
    frameTicks_.reserve(components);
    physicsTicks_.reserve(components);
    tasks_.reserve(components);
    delayed_.reserve(components);
    dueCalls_.reserve(components);
    physicsWorld_->reserveAsMuchAgain(objects);
    BlockPool::reserveAsMuchAgain();
}

}  // namespace pw
