#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"

namespace pw {
namespace {

// Rays longer than this are cut here (ten kilometres of scene).
constexpr float kFarthest = 1e4f;

// Keeps the nearest hit whose collider passes the layer mask and the trigger setting. Bullet's
// convex casts report no hit on a shape that contains the ray's origin.
class RayFilter : public btCollisionWorld::RayResultCallback {
  public:
    RayFilter(LayerMask mask, bool hitTriggers) : mask_(mask), hitTriggers_(hitTriggers) {}

    // Entries whose colliders all lie on layers outside the mask are passed over before Bullet
    // tests the ray against their shapes.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* entry = static_cast<const BulletEntry*>(object->getUserPointer());
        if (!hitTriggers_ && entry->trigger) return false;
        for (const BulletPart& part : entry->parts) {
            if (const Collider* c = part.collider.get(); c && passes(*c)) return true;
        }
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        auto* entry = static_cast<const BulletEntry*>(r.m_collisionObject->getUserPointer());
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const BulletPart* part = entry->partAt(child);
        Collider* collider = part ? part->collider.get() : nullptr;
        if (!collider || !passes(*collider)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        hit = part->collider;
        normal = normalInWorld
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }

    Ref<Collider> hit;
    btVector3 normal;

  private:
    bool passes(const Collider& c) const { return (mask_ & layerBit(c.object().layer())) != 0; }

    LayerMask mask_;
    bool hitTriggers_;
};

}  // namespace

std::optional<RayHit> BulletScene::raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                           bool hitTriggers) {
    float length = glm::length(ray.direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
    float reach = std::min(maxDistance, kFarthest);
    btVector3 from = toBt(ray.origin);
    btVector3 to = toBt(ray.origin + ray.direction / length * reach);
    RayFilter filter(mask, hitTriggers);
    world_->rayTest(from, to, filter);
    if (!filter.hit) return std::nullopt;
    float fraction = filter.m_closestHitFraction;
    return RayHit{filter.hit, fromBt(from.lerp(to, fraction)), fromBt(filter.normal.normalized()),
                  fraction * reach};
}

}  // namespace pw
