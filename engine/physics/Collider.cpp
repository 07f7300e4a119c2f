/*
 * Keeps a collider registered in the physics world while it is enabled, and finds the body it
 * belongs to.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace pw {

Rigidbody* Collider::attachedRigidbody() const {
    for (SceneObject* o = &object(); o; o = o->parent()) {
        // The nearest body decides even when disabled: the search ends there and never goes on to
        // an enabled one higher up.
        if (auto* body = o->getComponent<Rigidbody>()) return body->enabled() ? body : nullptr;
    }
    return nullptr;
}

glm::vec3 Collider::scaledCenter() const {
    return transform().lossyScale() * center;
}

void Collider::onEnable() {
    runtime().physics().add(*this);
}

void Collider::onDisable() {
    runtime().physics().remove(*this);
}

}  // namespace pw
