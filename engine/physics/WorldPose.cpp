/*
 * Composes world poses from the root down by recursion. An unrotated parent at x 10 with scale 2
 * puts a child at local x 3 at 10 + 2 * 3 = 16.
 */
#include "engine/physics/WorldPose.h"

#include "engine/core/SceneObject.h"

namespace pw {

WorldPose worldPoseOf(const SceneObject& object) {
    const Transform& t = object.transform();
    if (!object.parent()) return {t.localPosition, t.localRotation, t.localScale};
    return composedPose(worldPoseOf(*object.parent()), t);
}

WorldPose composedPose(const WorldPose& p, const Transform& t) {
    return {p.position + p.rotation * (p.scale * t.localPosition), p.rotation * t.localRotation,
            p.scale * t.localScale};
}

}  // namespace pw
