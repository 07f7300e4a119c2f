#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"

namespace pw {

class Rigidbody;

// Sizes, radii and heights of colliders, in scene units before the object's scale.
inline constexpr FieldRange kExtentRange{0.0, 1e4};

// A solid or trigger volume of a scene object. It belongs to the nearest body on its object or
// above it (none while that body is disabled); without one it is fixed in place and follows its
// object's transform. Enabling and disabling take effect in the physics world at the next step
// or ray cast. The body it belongs to is looked up then, and again at the next step or ray cast
// after a body on its object or above it is enabled or disabled, or its object or one above it
// moves to another parent. The shape and the trigger flag are taken whenever the collider joins
// the world or a body anew, or the colliders of its body change; a change to them alone shows
// once the collider is enabled again.
class Collider : public Component {
  public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // in the object's own frame

    Rigidbody* attachedRigidbody() const;
    // The shape in world units at the object's current scale.
    virtual ColliderShape shape() const = 0;

  protected:
    template <class T>
    static void baseFields(FieldTable<T>& t) {
        t.field("isTrigger", &Collider::isTrigger)
            .field("center", &Collider::center, kCoordinateRange);
    }
    // The authored centre scaled into world units, in the object's rotated frame.
    glm::vec3 scaledCenter() const;

    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsWorld;
    friend class BulletScene;
    std::uint64_t physicsId_ = 0;    // registration in the world; 0 while not registered
    std::uint32_t physicsSlot_ = 0;  // where the world keeps that registration
};

}  // namespace pw
