#pragma once
#include <glm/vec2.hpp>
#include <map>
#include <set>
#include <string>

#include "engine/core/BlockPool.h"

namespace pw {

// Input as the game reads it during a frame. The driver (window, script) queues changes, which
// take effect at the start of the next frame.
class Input {
  public:
    // Values and names by input name, their nodes from the block pool: a frame's input
    // allocates nothing.
    template <class Value>
    using Named = std::map<std::string, Value, std::less<>,
                           PoolAllocator<std::pair<const std::string, Value>>>;
    using Names = std::set<std::string, std::less<>, PoolAllocator<std::string>>;

    bool pointerHeld() const { return held_; }
    bool pointerDown() const { return down_; }
    bool pointerUp() const { return up_; }
    glm::vec2 pointerPosition() const { return position_; }
    float axis(const std::string& name) const;
    bool keyDown(const std::string& key) const { return keysDown_.count(key) > 0; }
    // Every axis that was given a value, and the keys down this frame (for recording a session).
    const Named<float>& axes() const { return axes_; }
    const Names& keysDown() const { return keysDown_; }

    // Driver side.
    void queuePointer(bool pressed);
    void queuePointerPosition(glm::vec2 pixels) { pendingPosition_ = pixels; }
    void setAxis(const std::string& name, float value) { pendingAxes_[name] = value; }
    void queueKey(const std::string& key) { pendingKeys_.insert(key); }

  private:
    friend class Runtime;
    void beginFrame();

    bool held_ = false, down_ = false, up_ = false;
    glm::vec2 position_{0.0f};
    Named<float> axes_;
    Names keysDown_;

    int pendingPresses_ = 0, pendingReleases_ = 0;
    bool pendingHeld_ = false;
    glm::vec2 pendingPosition_{0.0f};
    Named<float> pendingAxes_;
    Names pendingKeys_;
};

}  // namespace pw
