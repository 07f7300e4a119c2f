#pragma once
#include "engine/physics/Collider.h"

namespace pw {

enum class Axis { X, Y, Z };

template <>
struct EnumNames<Axis> {
    static constexpr std::pair<Axis, const char*> values[] = {
        {Axis::X, "X"}, {Axis::Y, "Y"}, {Axis::Z, "Z"}};
};

// A capsule along one axis of the object: `height` from end to end, rounded ends of `radius`.
class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.0f;
    Axis direction = Axis::Y;

    ColliderShape shape() const override;

    static void fields(FieldTable<CapsuleCollider>& t) {
        baseFields(t);
        t.field("radius", &CapsuleCollider::radius, kExtentRange)
            .field("height", &CapsuleCollider::height, kExtentRange)
            .field("direction", &CapsuleCollider::direction);
    }
};

}  // namespace pw
