/*
 * Gives the physics tests a runtime of their own, short helpers that build objects with colliders,
 * and a component that records trigger contacts. A test builds a scene, advances it with steps()
 * and then reads the census, a ray's hit or the contacts list. The logging components share one
 * static pointer, which the fixture aims at its list on construction and clears on destruction.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace pw::test {

// Writes every trigger contact it hears of as "own object<-other collider's object".
class ContactLog : public Component {
  public:
    // Static because addComponent<ContactLog>() hands nothing to the new component; null means
    // that contacts are dropped.
    static inline std::vector<std::string>* journal = nullptr;

  protected:
    void onTriggerEnter(Collider& other) override {
        if (journal) journal->push_back(object().name() + "<-" + other.object().name());
    }
};

// A fresh runtime taking one physics step of 0.02 s per frame.
struct PhysicsFixture : testing::Test {
    static constexpr double kStep = 0.02;

    PhysicsFixture() {
        ContactLog::journal = &contacts;
        rt.time().setFixedDeltaTime(kStep);
    }
    // Runs before the members are destroyed, so a contact reported while the runtime goes down is
    // not logged.
    ~PhysicsFixture() override { ContactLog::journal = nullptr; }

    void steps(int n) {
        for (int i = 0; i < n; ++i) rt.runFrame(kStep);
    }

    SceneObject& object(const std::string& name, glm::vec3 pos, SceneObject* parent = nullptr) {
        SceneObject& o = rt.createObject(name, parent);
        // Relative to the parent if there is one, otherwise a place in the world.
        o.transform().localPosition = pos;
        return o;
    }
    BoxCollider& box(SceneObject& o, glm::vec3 size, bool trigger = false) {
        auto& c = o.addComponent<BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        return c;
    }
    SphereCollider& sphere(SceneObject& o, float radius, bool trigger = false) {
        auto& c = o.addComponent<SphereCollider>();
        c.radius = radius;
        c.isTrigger = trigger;
        return c;
    }
    // A ball body of radius 0.5.
    Rigidbody& ball(const std::string& name, glm::vec3 pos, bool gravity = true) {
        SceneObject& o = object(name, pos);
        sphere(o, 0.5f);
        auto& body = o.addComponent<Rigidbody>();
        body.useGravity = gravity;
        return body;
    }
    std::optional<RayHit> rayDown(glm::vec3 from, float length = PhysicsWorld::kUnbounded) {
        return rt.physics().raycast({from, {0.0f, -1.0f, 0.0f}}, length);
    }
    static std::string nameOf(const std::optional<RayHit>& hit) {
        // A miss gives "", so tests can compare hits and misses alike without touching an empty
        // optional.
        return hit && hit->collider ? hit->collider->object().name() : "";
    }

    std::vector<std::string> contacts;
    Runtime rt;
};

}  // namespace pw::test
