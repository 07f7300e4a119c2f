#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Input.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/TickList.h"
#include "engine/core/Time.h"
#include "engine/host/HostBridge.h"
#include "engine/log/Log.h"
#include "engine/log/Trace.h"
#include "engine/store/SettingsStore.h"

namespace pw {

class AudioOutput;
class Button;
class ObjectCopier;
struct PreparedScene;
class PhysicsWorld;
class ScreenCapture;

// The physics world as the frame loop drives it.
class PhysicsStepper {
  public:
    virtual ~PhysicsStepper() = default;
    virtual void simulate(double seconds) = 0;
    // Delivers the trigger contacts the last simulation found.
    virtual void deliverContacts() = 0;
};

// The one runtime of the process: scenes and their objects, the frame loop and the services the
// game and the SDK use. Each test makes its own; the game's statics reach it through current().
class Runtime {
  public:
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime* current();
    // Distinct for every runtime the process makes, so that process-wide registrations can tell a
    // runtime from a later one at the same address.
    std::uint64_t id() const { return id_; }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Platform& platform() { return platform_; }
    Log& log() { return log_; }
    Trace& trace() { return trace_; }
    Resources& resources() { return resources_; }
    ComponentRegistry& registry() { return registry_; }
    HostBridge& host() { return host_; }
    SettingsStore& store() { return *store_; }
    void setStore(std::unique_ptr<SettingsStore> store);
    void setPhysics(PhysicsStepper* physics) { physics_ = physics; }
    PhysicsWorld& physics() { return *physicsWorld_; }
    AudioOutput& audio() { return *audio_; }
    void setAudioOutput(std::unique_ptr<AudioOutput> output);
    ScreenCapture& screenCapture() { return *capture_; }
    void setScreenCapture(std::unique_ptr<ScreenCapture> capture);

    // Start-up: hooks run once before the first scene loads.
    void addStartupHook(std::function<void()> hook) { startupHooks_.push_back(std::move(hook)); }
    void start(int firstScene);
    // Runs one frame of the given real duration (the order is documented in Frame.cpp).
    void runFrame(double realSeconds);
    std::uint64_t frame() const { return time_.frameCount(); }
    bool inFrame() const { return inFrame_; }

    // A click from outside the game (a button pressed between frames by a person, the autopilot
    // or a script) is told before its handlers run; the clicks the game makes itself, during a
    // frame or from a click's handlers, are not.
    Signal<Button&> outsideClick;
    // Brackets the handlers of a click.
    void beginClick(Button& button);
    void endClick() { --clicks_; }

    // Scenes. The build list names the scene files by build index.
    void setBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    // Loads at the end of the current frame (between frames: at once).
    void requestSceneLoad(int buildIndex);
    void loadSceneNow(int buildIndex);
    // Builds the scene of that build index ahead, a slice at the end of each frame, without
    // starting any of it, so that its load, when asked for, only swaps it in. Preparing another
    // scene, or loading another, drops it; so does an error in its file, which its load then
    // reports as it would have.
    void prepareSceneLoad(int buildIndex);
    const Scene* activeScene() const { return active_.get(); }
    Signal<const Scene&> sceneLoaded;

    // Objects.
    SceneObject& createObject(const std::string& name, SceneObject* parent = nullptr);
    SceneObject* instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Copies the template at a resource path; throws AssetError for a bad one, null if missing.
    SceneObject* instantiateResource(const std::string& resourcePath,
                                     SceneObject* parent = nullptr);
    void destroy(SceneObject* object);
    void destroy(Component* component);
    void keepAcrossLoads(SceneObject& object);
    // Active objects only; a name with '/' is a path from a root.
    SceneObject* find(std::string_view nameOrPath) const;
    // The first object (active or not) with that name, or whose path ends with it.
    SceneObject* findAny(std::string_view nameOrPath) const;
    // The first object in hierarchy order that matches; active ones only unless told otherwise.
    SceneObject* findFirst(const std::function<bool(SceneObject&)>& match,
                           bool activeOnly = true) const;
    // Roots of the loaded scenes, the kept ones first, in hierarchy order.
    std::vector<SceneObject*> roots() const;
    // The same roots, visited in place (no list is built: for per-frame walks).
    template <class F>
    void forEachRoot(F&& visit) const {
        for (const Scene* scene : {kept_.get(), active_.get()}) {
            for (auto& root : scene->roots) visit(*root);
        }
    }
    template <class T>
    T* findObjectOfType() const {
        SceneObject* o = findFirst([](SceneObject& o) { return o.getComponent<T>() != nullptr; });
        return o ? o->getComponent<T>() : nullptr;
    }

    // Internal to the engine.
    SlotTable<SceneObject>& objectSlots() { return objectSlots_; }
    SlotTable<Component>& componentSlots() { return componentSlots_; }
    TaskScheduler& tasks() { return tasks_; }
    DelayedCalls& delayedCalls() { return delayed_; }
    void registerComponent(Component& component);
    // The per-phase lists: started, live components with work in that phase, in run order.
    TickList& frameTickList() { return frameTicks_; }
    TickList& physicsTickList() { return physicsTicks_; }
    // A live component that has not had its first run: it gets it in the next first-run phase.
    void queueFirstRun(Component& component) { firstRunQueue_.push_back(RunPlace::of(component)); }
    // Takes back the first run of a component that stopped being live before having it.
    void dequeueFirstRun(Component& component);
    // Objects moved to another parent since the physics last looked.
    void noteReparented(SceneObject& object);
    // Visits each of those objects that still exists, then forgets them all.
    template <class Visit>
    void takeReparented(Visit&& visit) {
        if (reparented_.empty()) return;
        reparentedSpare_.swap(reparented_);
        for (SlotId id : reparentedSpare_) {
            if (SceneObject* o = objectSlots_.get(id)) o->reparented_ = false;
        }
        for (SlotId id : reparentedSpare_) {
            if (SceneObject* o = objectSlots_.get(id)) visit(*o);
        }
        reparentedSpare_.clear();
    }
    // Objects whose transforms were handed out for change since the physics last looked.
    void noteMoved(SceneObject& object);
    // Visits each of those objects that still exists, then forgets them all.
    template <class Visit>
    void takeMoved(Visit&& visit) {
        movedSpare_.swap(moved_);
        for (SlotId id : movedSpare_) {
            if (SceneObject* o = objectSlots_.get(id)) o->moved_ = false;
        }
        for (SlotId id : movedSpare_) {
            if (SceneObject* o = objectSlots_.get(id)) visit(*o);
        }
        movedSpare_.clear();
    }
    // While building, new components get their creation step only when the build ends.
    void beginBuild() { ++building_; }
    // True when the outermost build ended: the caller then activates what it built.
    bool endBuild() { return --building_ == 0; }
    bool building() const { return building_ > 0; }

  private:
    friend class ComponentLife;
    void beginFrame(double realSeconds);
    void physicsSteps();
    void firstRuns();
    void frameTicks();
    void runDelayedCalls();
    void endFrame();
    void flushDestroyed();
    // Builds the prepared scene on until it is whole or the slice's time is up (never with
    // `whole`); false when it failed and was dropped.
    bool prepareSlice(bool whole);
    void dropPrepared();
    // Swaps the prepared scene in as the load of that build index; false when there is none.
    bool loadPrepared(int buildIndex);
    void finishLoad(int buildIndex, const std::string& name);
    // Room in pooled and reserved storage for as many objects, components, registrations, tasks
    // and delayed calls again as the runtime holds, so that play within that allocates nothing.
    void makeRoom();
    void unloadScene(Scene& scene);

    Time time_;
    Input input_;
    Random random_;
    Platform platform_;
    Log log_;
    Trace trace_;
    Resources resources_;
    ComponentRegistry registry_;
    HostBridge host_;
    std::unique_ptr<SettingsStore> store_;
    PhysicsStepper* physics_ = nullptr;
    std::unique_ptr<PhysicsWorld> physicsWorld_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<ScreenCapture> capture_;
    std::unique_ptr<ObjectCopier> copier_;
    SlotTable<SceneObject> objectSlots_;
    SlotTable<Component> componentSlots_;
    TaskScheduler tasks_;
    DelayedCalls delayed_;

    std::vector<std::function<void()>> startupHooks_;
    std::vector<std::string> buildList_;
    std::unique_ptr<Scene> kept_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<PreparedScene> prepared_;
    Scene* rootsGoTo_ = nullptr;  // where new roots go while a prepared scene is built
    int pendingLoad_ = -1;
    bool roomDue_ = false;  // a scene loaded: room is made again once its first runs are over
    bool inFrame_ = false;
    int clicks_ = 0;
    int building_ = 0;
    std::uint64_t sequence_ = 0;
    TickList physicsTicks_{&Component::inPhysicsTicks_};
    TickList frameTicks_{&Component::inFrameTicks_};
    std::vector<RunPlace> firstRunQueue_;
    std::vector<HostMessage> inbox_;
    std::vector<SlotId> reparented_;
    std::vector<SlotId> reparentedSpare_;
    std::vector<SlotId> moved_;
    std::vector<SlotId> movedSpare_;
    // Storage for the walks of activation (ComponentLife).
    std::vector<Ref<Component>> lifeComponents_;
    std::vector<ObjectRef> lifeObjects_;
    std::vector<DelayedCalls::Due> dueCalls_;
    std::vector<ObjectRef> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    Runtime* previous_ = nullptr;
    std::uint64_t id_;
};

}  // namespace pw
