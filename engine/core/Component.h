#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/BlockPool.h"
#include "engine/core/CallArg.h"
#include "engine/core/SlotTable.h"
#include "engine/core/Task.h"

namespace pw {

class Collider;
class Runtime;
class SceneObject;
class Transform;

// A behaviour attached to a scene object. The runtime calls its moments in the frame order
// documented in Frame.cpp.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;
    static void* operator new(std::size_t size) { return BlockPool::take(size); }
    static void operator delete(void* block, std::size_t size) { BlockPool::give(block, size); }

    SceneObject& object() const { return *object_; }
    // The object's transform, marked as changed (see SceneObject::transform).
    Transform& transform() const;
    Runtime& runtime() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // True from the moment the component has been torn down.
    bool destroyed() const { return destroyed_; }

    // Components of lower order run earlier within each moment; equal orders keep creation order.
    virtual int runOrder() const { return 0; }

    // By-name calls: only the methods a component exposes can be called by name.
    bool hasCall(std::string_view method) const;
    bool invokeCall(std::string_view method, const CallArg& arg = {});

    // Delayed calls by method name, in game time; they end with the component.
    void callLater(const std::string& method, double delaySeconds);
    void callRepeating(const std::string& method, double delaySeconds, double intervalSeconds);
    void cancelCallLater(const std::string& method);
    void cancelAllCallsLater();
    bool isCallPending(const std::string& method) const;

    // Starts a task now: it runs until its first wait, then resumes in the task phase of a frame.
    void startTask(Task task);
    void stopTasks();

  protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onFirstRun() {}
    // The base frame and physics ticks do nothing, and reaching one takes the component out of
    // that phase for good; an override need not (and should not) call them.
    virtual void onFrame();
    virtual void onPhysics();
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onDestroy() {}

    using CallHandler = std::function<void(const CallArg&)>;
    void expose(const std::string& method, CallHandler handler);
    template <class Self>
    void expose(const std::string& method, void (Self::*fn)()) {
        Self* self = static_cast<Self*>(this);
        expose(method, [self, fn](const CallArg&) { (self->*fn)(); });
    }

  private:
    friend class Runtime;
    friend class ComponentLife;
    friend class PhysicsWorld;
    friend class SceneObject;
    friend struct RunPlace;
    friend SlotId slotOf(const Component& component);

    SceneObject* object_ = nullptr;
    SlotId slot_;
    std::uint64_t sequence_ = 0;
    int orderKey_ = 0;  // runOrder() when the component was attached
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool noFrameWork_ = false;
    bool noPhysicsWork_ = false;
    bool inFrameTicks_ = false;
    bool inPhysicsTicks_ = false;
    // Shared, so that a handler replaced or removed while it runs lives until it returns.
    std::map<std::string, std::shared_ptr<const CallHandler>, std::less<>> calls_;
};

}  // namespace pw
