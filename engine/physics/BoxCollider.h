#pragma once
#include "engine/physics/Collider.h"

namespace pw {

// A box of `size` (edge lengths in the object's frame) around the centre.
class BoxCollider : public Collider {
  public:
    glm::vec3 size{1.0f};

    ColliderShape shape() const override;

    static void fields(FieldTable<BoxCollider>& t) {
        baseFields(t);
        t.field("size", &BoxCollider::size, kExtentRange);
    }
};

}  // namespace pw
