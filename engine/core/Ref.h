#pragma once
#include <type_traits>

#include "engine/core/SlotTable.h"

namespace pw {

class Component;
class SceneObject;

// Resolve ids against the current runtime; null when the target is gone or no runtime runs.
Component* lookupComponent(SlotId id);
SceneObject* lookupObject(SlotId id);
SlotId slotOf(const Component& component);
SlotId slotOf(const SceneObject& object);

// A handle to a scene object or a component. It reads as absent once the target is destroyed
// (at the end of the frame) or its scene is unloaded, and never dangles.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? slotOf(*target) : SlotId{}) {}
    Ref(T& target) : id_(slotOf(target)) {}

    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : id_(other.slot()) {}

    // A handle is only ever made from a T (or narrowed by cast, which checks), and a slot's
    // generation moves on when its target goes, so a live target is a T.
    T* get() const {
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            return static_cast<T*>(lookupObject(id_));
        } else {
            return static_cast<T*>(lookupComponent(id_));
        }
    }

    // Narrows a handle to a more derived type; absent when the target is of another type.
    template <class U>
    static Ref<T> cast(const Ref<U>& other) {
        return Ref<T>(dynamic_cast<T*>(other.get()));
    }

    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return id_ == other.id_; }

    SlotId slot() const { return id_; }
    void reset() { id_ = {}; }

  private:
    SlotId id_;
};

using ObjectRef = Ref<SceneObject>;

}  // namespace pw
