#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Finite.h"
#include "engine/physics/BodySwitch.h"

namespace pw {

// A simulated body. Its object follows it after each physics step; when a script moves the
// object, the body follows at the next step. A kinematic body is not simulated: it follows its
// object every step and pushes dynamic bodies. The switches and commands below are read or
// applied at the next physics step; a command whose value is not finite is ignored.
class Rigidbody : public Component {
  public:
    using Switch = BodySwitch<bool, Rigidbody>;
    // Kilograms, 0 to 1e6; tiny values count as the smallest mass.
    BodySwitch<float, Rigidbody> mass{*this, 1.0f};
    Switch useGravity{*this, true};
    Switch isKinematic{*this, false};
    Switch freezeRotation{*this, false};  // contacts never turn the body; scripts still can

    // Velocity as of the last step, or as set since.
    glm::vec3 velocity() const { return newVelocity_.value_or(velocity_); }
    void setVelocity(const glm::vec3& v) {
        if (!allFinite(v)) return;
        newVelocity_ = v;
        switched();
    }
    // An instant change of momentum: the velocity changes by impulse / mass at the next step.
    void addImpulse(const glm::vec3& impulse) {
        if (!allFinite(impulse_ + impulse)) return;
        impulse_ += impulse;
        switched();
    }
    // Moves the body to a world position at the next step, then simulates from there.
    void movePosition(const glm::vec3& world) {
        if (!allFinite(world)) return;
        moveTarget_ = world;
        switched();
    }

    static void fields(FieldTable<Rigidbody>& t) {
        t.field("mass", &Rigidbody::mass, FieldRange{0.0, 1e6})
            .field("useGravity", &Rigidbody::useGravity)
            .field("isKinematic", &Rigidbody::isKinematic)
            .field("freezeRotation", &Rigidbody::freezeRotation);
    }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsWorld;
    friend class BulletScene;
    template <class, class>
    friend class BodySwitch;
    // A switch changed or a command came: the world looks at the body at its next step.
    void switched();

    std::uint64_t physicsId_ = 0;    // registration in the world; 0 while not registered
    std::uint32_t physicsSlot_ = 0;  // where the world keeps that registration
    glm::vec3 velocity_{0.0f};
    std::optional<glm::vec3> newVelocity_;
    glm::vec3 impulse_{0.0f};
    std::optional<glm::vec3> moveTarget_;
};

}  // namespace pw
