#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <unordered_map>

namespace pw {

class Component;
class SceneObject;

// The hop a racer's carried stack makes as bricks join it: the stack is drawn lifted and
// stretched up a little and settling back, a damped spring that every pickup kicks. Only the
// drawing moves; the bricks stay where the race put them.
class StackBounce {
  public:
    // For a component of a racer met in the frame's walk: its stack holder, and in `draw` the
    // matrix to draw the holder's tree with, in the holder's own frame, at game time `seconds`.
    // Null for other components.
    const SceneObject* holderOf(const Component& component, double seconds, glm::mat4& draw);

  private:
    struct Spring {
        std::size_t bricks = 0;
        float stretch = 0.0f, speed = 0.0f;
        double seconds = 0.0;
    };

    glm::mat4 advance(Spring& spring, std::size_t bricks, double seconds) const;
    void sweep(double seconds);

    std::unordered_map<std::uint64_t, Spring> springs_;
    double lastSweep_ = 0.0;
};

}  // namespace pw
