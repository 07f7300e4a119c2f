/*
 * Loads scenes by build index, either directly from their file or by swapping in one prepared
 * earlier in slices. A request made inside a frame is held in pendingLoad_, while one made between
 * frames loads at once. Both kinds of load tear down the active scene, flush queued destructions,
 * install the new scene and end in finishLoad, which tells listeners and reserves storage.
 * prepared_ holds at most one scene, built between beginBuild and endBuild so that its objects
 * stay unactivated until loadPrepared takes them over.
 */
#include <algorithm>
#include <chrono>

#include "engine/assets/AssetError.h"
#include "engine/assets/ObjectReader.h"
#include "engine/core/ComponentLife.h"
#include "engine/core/PreparedScene.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace pw {

void Runtime::start(int firstScene) {
    // Taking the list first means each hook runs once, and a hook that adds another cannot disturb
    // this loop.
    auto hooks = std::move(startupHooks_);
    startupHooks_.clear();
    for (auto& hook : hooks) hook();
    loadSceneNow(firstScene);
}

void Runtime::requestSceneLoad(int buildIndex) {
    if (inFrame_) {
        // A later request in the same frame overwrites this one, so the last index wins.
        pendingLoad_ = buildIndex;
    } else {
        loadSceneNow(buildIndex);
    }
}

void Runtime::unloadScene(Scene& scene) {
    // All roots are torn down before the list frees any of them; the size is read again each time,
    // so a root appended meanwhile is covered too.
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
    if (loadPrepared(buildIndex)) return;
    std::string relative = "scenes/" + name + ".json";
    auto file = resources_.find(relative);
    if (!file) throw AssetError(relative, "", "scene file not found");
    // Read before the old scene is unloaded, so a failure to find or read the file leaves the
    // active scene in place.
    Json data = Resources::readJson(*file);

    unloadScene(*active_);
    flushDestroyed();
    active_ = std::make_unique<Scene>();
    active_->buildIndex = buildIndex;
    active_->name = name;
    ObjectReader reader(*this, resources_.displayName(*file));
    reader.buildScene(data);
    finishLoad(buildIndex, name);
}

void Runtime::finishLoad(int buildIndex, const std::string& name) {
    if (trace_.enabled()) trace_.write("scene", {{"index", buildIndex}, {"name", name}});
    sceneLoaded.raise(*active_);
    makeRoom();
    roomDue_ = true;
}

void Runtime::prepareSceneLoad(int buildIndex) {
    // Asking again for the same index keeps the progress made.
    if (prepared_ && prepared_->buildIndex == buildIndex) return;
    dropPrepared();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) return;
    const std::string& name = buildList_[static_cast<std::size_t>(buildIndex)];
    if (name.empty()) return;
    auto file = resources_.find("scenes/" + name + ".json");
    if (!file) return;
    prepared_ = std::make_unique<PreparedScene>();
    prepared_->buildIndex = buildIndex;
    prepared_->file = *file;
    prepared_->scene = std::make_unique<Scene>();
    prepared_->scene->buildIndex = buildIndex;
    prepared_->scene->name = name;
}

// Reading the file is one slice; then roots are built, as many as the slice's time allows, and
// the references resolved once the last is made.
bool Runtime::prepareSlice(bool whole) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kSlice = std::chrono::microseconds(1500);
    PreparedScene& p = *prepared_;
    const auto until = Clock::now() + kSlice;
    try {
        if (!p.parsed) {
            p.data = Resources::readJson(p.file);
            p.parsed = true;
            p.reader = std::make_unique<ObjectReader>(*this, resources_.displayName(p.file));
            p.reader->beginScene(p.data);
            if (!whole) return true;
        }
        beginBuild();
        rootsGoTo_ = p.scene.get();
        // The time is checked before each root, so a slice can overrun by the root in hand; whole
        // ignores the clock.
        bool more = true;
        while (more && (whole || Clock::now() < until)) more = p.reader->buildNext();
        if (!more) {
            p.reader->finishScene();
            p.built = true;
        }
        rootsGoTo_ = nullptr;
        // The result is ignored because nothing built here may be activated yet.
        endBuild();
    } catch (...) {
        rootsGoTo_ = nullptr;
        // Reading can throw before beginBuild has run, and the check then keeps the count from
        // dropping below zero.
        if (building()) endBuild();
        dropPrepared();
        return false;
    }
    return true;
}

void Runtime::dropPrepared() {
    if (!prepared_) return;
    // Emptied first, so code run by the teardown finds no prepared scene.
    std::unique_ptr<PreparedScene> p = std::move(prepared_);
    if (p->scene) unloadScene(*p->scene);
}

// The prepared objects take the places in run order that a load building them now would give
// them: after every component there is, in the order they were made.
bool Runtime::loadPrepared(int buildIndex) {
    if (!prepared_) return false;
    if (prepared_->buildIndex != buildIndex) {
        dropPrepared();
        return false;
    }
    // Builds whatever is left in one go; on failure, false sends loadSceneNow on to the ordinary
    // load.
    if (!prepared_->built && !prepareSlice(true)) return false;
    unloadScene(*active_);
    flushDestroyed();
    std::unique_ptr<PreparedScene> p = std::move(prepared_);
    active_ = std::move(p->scene);
    std::vector<Component*> made;
    std::vector<SceneObject*> walk;
    for (auto& root : active_->roots) walk.push_back(root.get());
    while (!walk.empty()) {
        SceneObject* o = walk.back();
        walk.pop_back();
        for (auto& c : o->components_) made.push_back(c.get());
        for (auto& child : o->children_) walk.push_back(child.get());
    }
    std::sort(made.begin(), made.end(),
              [](const Component* a, const Component* b) { return a->sequence_ < b->sequence_; });
    // With sequence_ at 20, components numbered 5 and 9 become 21 and 22.
    for (Component* c : made) c->sequence_ = ++sequence_;
    for (const ObjectRef& r : p->reader->roots()) {
        if (SceneObject* o = r.get()) ComponentLife::activate(*o);
    }
    finishLoad(buildIndex, active_->name);
    return true;
}

void Runtime::makeRoom() {
    // Twice the present size, so 300 objects reserve room for 600.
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
