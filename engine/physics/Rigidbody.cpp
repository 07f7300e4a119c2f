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

}  // namespace pw
