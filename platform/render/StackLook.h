#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <unordered_map>

namespace pw {

class Component;
class SceneObject;

// A racer's carried stack as it is drawn: its bricks half as deep as the planks they become,
// so the stack reads as an upright column on the back whichever way the racer turns, and a hop
// as bricks join it, the stack lifted and stretched up a little and settling back, a damped
// spring that every pickup kicks. Only the drawing changes; the bricks stay as the race has
// them.
class StackLook {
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
