/*
 * Makes and tears down the runtime and keeps track of its objects, components and roots. The
 * constructor installs the runtime as gCurrent, through which handles resolve their slot ids, and
 * the destructor hands that place back to the runtime before it. New roots go to the active scene,
 * or to the scene being prepared while rootsGoTo_ is set; searches walk the kept scene before the
 * active one. Destroying only queues a handle here, and the queue is worked off elsewhere in the
 * runtime.
 */
#include "engine/core/Runtime.h"

#include "engine/assets/ObjectCopier.h"
#include "engine/assets/ObjectReader.h"
#include "engine/core/ComponentLife.h"
#include "engine/core/PreparedScene.h"
#include "engine/log/TraceEvent.h"
#include "engine/media/HeadlessAudio.h"
#include "engine/media/HeadlessCapture.h"
#include "engine/media/Media.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Widgets.h"

namespace pw {
namespace {

Runtime* gCurrent = nullptr;
// Ids start at 1, since the constructor increments first; LiveInstance uses 0 for a registration
// without a runtime.
std::uint64_t gLastRuntimeId = 0;

SceneObject* firstInTree(SceneObject& o, const std::function<bool(SceneObject&)>& match,
                         bool activeOnly) {
    // An inactive object hides its whole subtree, so testing activeSelf at each step down from a
    // root equals testing activity in the hierarchy.
    if (activeOnly && !o.activeSelf()) return nullptr;
    if (match(o)) return &o;
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        if (SceneObject* hit = firstInTree(*o.child(i), match, activeOnly)) return hit;
    }
    return nullptr;
}

}  // namespace

Component* lookupComponent(SlotId id) {
    return gCurrent ? gCurrent->componentSlots().get(id) : nullptr;
}
SceneObject* lookupObject(SlotId id) {
    return gCurrent ? gCurrent->objectSlots().get(id) : nullptr;
}
SlotId slotOf(const Component& component) {
    return component.slot_;
}
SlotId slotOf(const SceneObject& object) {
    return object.slot_;
}

// Remembers the runtime that was current, so runtimes nest and must be destroyed in the reverse
// order of their creation.
Runtime::Runtime()
    : resources_({PW_ASSETS_DIR, PW_GENERATED_DIR}),
      store_(std::make_unique<MemoryStore>()),
      physicsWorld_(std::make_unique<PhysicsWorld>(*this)),
      audio_(std::make_unique<HeadlessAudio>(trace_)),
      capture_(std::make_unique<HeadlessCapture>()),
      copier_(std::make_unique<ObjectCopier>(*this)),
      kept_(std::make_unique<Scene>()),
      active_(std::make_unique<Scene>()),
      previous_(gCurrent),
      id_(++gLastRuntimeId) {
    gCurrent = this;
    kept_->name = "KeptAcrossLoads";
    log_.setTrace(&trace_);
    host_.setTrace(&trace_);
    trace_.setFrameSource([this] { return time_.frameCount(); });
    time_.onScaleChanged = [this](double v) {
        if (trace_.enabled()) TraceEvent(trace_, "timescale")("value", v);
    };
    // Passing the default store back through setStore attaches the trace observer to it, just as
    // for a store set later.
    setStore(std::move(store_));
    setPhysics(physicsWorld_.get());
    registerWidgets(registry_);
    registerPhysics(registry_);
    registerMedia(registry_);
}

Runtime::~Runtime() {
    // Scenes are torn down while this runtime is still current, so that handles used during
    // teardown resolve against it.
    dropPrepared();
    unloadScene(*active_);
    unloadScene(*kept_);
    gCurrent = previous_;
}

Runtime* Runtime::current() {
    return gCurrent;
}

void Runtime::setAudioOutput(std::unique_ptr<AudioOutput> output) {
    audio_ = std::move(output);
}

void Runtime::setScreenCapture(std::unique_ptr<ScreenCapture> capture) {
    capture_ = std::move(capture);
}

// clicks_ counts the clicks whose handlers are running, so a click made from another's handlers
// finds it above zero and is not announced; every beginClick needs its endClick.
void Runtime::beginClick(Button& button) {
    if (!inFrame_ && clicks_ == 0) outsideClick.raise(button);
    ++clicks_;
}

void Runtime::setStore(std::unique_ptr<SettingsStore> store) {
    store_ = std::move(store);
    store_->setWriteObserver([this](const std::string& key, int value) {
        if (trace_.enabled()) TraceEvent(trace_, "store")("key", key)("value", value);
    });
}

void Runtime::registerComponent(Component& component) {
    component.slot_ = componentSlots_.add(&component);
    component.sequence_ = ++sequence_;
    component.orderKey_ = component.runOrder();
}

// Blanks the entry rather than erasing it, so the other queued components keep their positions.
void Runtime::dequeueFirstRun(Component& component) {
    for (RunPlace& place : firstRunQueue_) {
        if (place.sequence == component.sequence_) place.id = {};
    }
}

void Runtime::noteMoved(SceneObject& object) {
    object.moved_ = true;
    moved_.push_back(object.slot_);
}

// The flag keeps an object that moves several times to a single entry, until takeReparented clears
// it.
void Runtime::noteReparented(SceneObject& object) {
    if (object.reparented_) return;
    object.reparented_ = true;
    reparented_.push_back(object.slot_);
}

SceneObject& Runtime::createObject(const std::string& name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, name);
    SceneObject& ref = *object;
    if (parent) {
        parent->adopt(std::move(object), parent->childCount());
    } else {
        Scene* scene = rootsGoTo_ ? rootsGoTo_ : active_.get();
        object->scene_ = scene;
        scene->roots.push_back(std::move(object));
    }
    return ref;
}

SceneObject* Runtime::instantiate(const SceneObject& original, SceneObject* parent) {
    return copier_->copy(original, parent);
}

SceneObject* Runtime::instantiateResource(const std::string& resourcePath, SceneObject* parent) {
    auto file = resources_.findResource(resourcePath);
    if (!file) return nullptr;
    ObjectReader reader(*this, resources_.displayName(*file));
    return reader.build(Resources::readJson(*file), parent);
}

void Runtime::destroy(SceneObject* object) {
    if (object) doomedObjects_.emplace_back(object);
}

void Runtime::destroy(Component* component) {
    if (component) doomedComponents_.emplace_back(component);
}

// Moves the whole tree that holds the object, since a scene's list owns only roots; a tree that is
// already kept stays where it is.
void Runtime::keepAcrossLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    if (root->scene_ == kept_.get()) return;
    auto self = root->detach();
    self->moveToScene(kept_.get());
    kept_->roots.push_back(std::move(self));
}

std::vector<SceneObject*> Runtime::roots() const {
    std::vector<SceneObject*> out;
    forEachRoot([&out](SceneObject& root) { out.push_back(&root); });
    return out;
}

SceneObject* Runtime::findFirst(const std::function<bool(SceneObject&)>& match,
                                bool activeOnly) const {
    for (const Scene* scene : {kept_.get(), active_.get()}) {
        for (auto& root : scene->roots) {
            if (SceneObject* hit = firstInTree(*root, match, activeOnly)) return hit;
        }
    }
    return nullptr;
}

SceneObject* Runtime::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        // For Hud/Panel/Close, first is Hud and the search below it is for Panel/Close; when that
        // is missing or inactive, the next root named Hud is tried.
        std::string_view first = nameOrPath.substr(0, nameOrPath.find('/'));
        for (const Scene* scene : {kept_.get(), active_.get()}) {
            for (auto& root : scene->roots) {
                if (root->name() != first) continue;
                SceneObject* o = root->findChild(nameOrPath.substr(first.size() + 1));
                if (o && o->activeInHierarchy()) return o;
            }
        }
        return nullptr;
    }
    return findFirst([nameOrPath](SceneObject& o) { return o.name() == nameOrPath; });
}

SceneObject* Runtime::findAny(std::string_view nameOrPath) const {
    return findFirst([nameOrPath](SceneObject& o) { return o.pathEndsWith(nameOrPath); }, false);
}

}  // namespace pw
