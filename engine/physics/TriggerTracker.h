#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace pw {

class Collider;

// Two colliders overlapping after a step, one of them a trigger, named by their registrations
// in the world (idA < idB), with the objects of their bodies (absent for fixed colliders).
struct Overlap {
    std::uint64_t idA = 0, idB = 0;
    Ref<Collider> a, b;
    ObjectRef bodyA, bodyB;
};

// Remembers which pairs overlap from step to step, to tell the ones that began.
class TriggerTracker {
  public:
    // Takes every overlap after a step (any order, repeats allowed; sorted in place) and puts
    // in `began` those that did not overlap after the step before, ordered by their ids.
    void update(std::vector<Overlap>& overlaps, std::vector<Overlap>& began);
    void reserve(std::size_t pairs) {
        current_.reserve(pairs);
        next_.reserve(pairs);
    }

  private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    std::vector<Key> current_;  // sorted
    std::vector<Key> next_;
};

}  // namespace pw
