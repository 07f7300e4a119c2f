#pragma once
#include "engine/physics/Collider.h"

namespace pw {

// A ball around the centre; a non-uniform scale takes its largest axis.
class SphereCollider : public Collider {
  public:
    float radius = 0.5f;

    ColliderShape shape() const override;

    static void fields(FieldTable<SphereCollider>& t) {
        baseFields(t);
        t.field("radius", &SphereCollider::radius, kExtentRange);
    }
};

}  // namespace pw
