#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/CallArg.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SlotTable.h"
#include "engine/core/Transform.h"

namespace pw {

class Runtime;
struct Scene;

// A named node of a scene: transform, tag, layer, active flag, ordered children and components.
// A scene owns its root objects and every object owns its children and components.
class SceneObject {
  public:
    SceneObject(Runtime& runtime, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();
    static void* operator new(std::size_t size) { return BlockPool::take(size); }
    static void operator delete(void* block, std::size_t size) { BlockPool::give(block, size); }

    Runtime& runtime() const { return runtime_; }
    Scene* scene() const { return scene_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Handing out the transform for change marks the object as moved, so that the physics puts
    // its bodies and colliders (and those below it) where it now is at the next step. Keep the
    // reference for the change at hand: a change made through one kept across a physics step
    // is not seen by the physics.
    Transform& transform() {
        if (!moved_) markMoved();
        return transform_;
    }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    // Moves this object under newParent (null: a root of its scene), keeping its world placement
    // unless keepWorld is false.
    void setParent(SceneObject* newParent, bool keepWorld = true);
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t i) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Finds a descendant by a path of child names ("Panel/Button"), active or not.
    SceneObject* findChild(std::string_view path) const;
    // The names from the scene root down to this object, joined by '/'.
    std::string path() const;
    // True when the name is this object's, or the path ("Panel/Button") is its path or ends it.
    bool pathEndsWith(std::string_view nameOrPath) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& attach(std::unique_ptr<Component> component);
    // Removes a component at the end of the frame.
    void removeComponent(Component& component);
    using ComponentList =
        std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;
    const ComponentList& components() const { return components_; }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Searches this object, then its ancestors.
    template <class T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (T* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    // Searches this object, then its descendants depth first.
    template <class T>
    T* getComponentInChildren() const {
        if (T* t = getComponent<T>()) return t;
        for (auto& c : children_) {
            if (T* t = c->getComponentInChildren<T>()) return t;
        }
        return nullptr;
    }

    // Calls a method by name on every component of this object that exposes it.
    bool callByName(std::string_view method, const CallArg& arg = {});

  private:
    friend class Runtime;
    friend class ComponentLife;
    friend SlotId slotOf(const SceneObject& object);

    std::unique_ptr<SceneObject> detach();
    // Records the scene that owns this subtree.
    void moveToScene(Scene* scene);
    void adopt(std::unique_ptr<SceneObject> child, std::size_t index);
    void markMoved();
    // Recomputes the active-in-hierarchy flag, and its descendants' when it changed.
    void refreshActiveInHierarchy();

    Runtime& runtime_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool moved_ = false;
    bool reparented_ = false;
    SlotId slot_;
    Transform transform_{*this};
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    ObjectList children_;
    ComponentList components_;
};

}  // namespace pw
