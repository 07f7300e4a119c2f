/*
 * Registers the body with the physics world while it is enabled, and passes on changes only while
 * that registration lasts.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace pw {

void Rigidbody::onEnable() {
    runtime().physics().add(*this);
}

void Rigidbody::onDisable() {
    runtime().physics().remove(*this);
}

void Rigidbody::switched() {
    if (physicsId_ != 0) runtime().physics().touch(*this);
}

}  // namespace pw
