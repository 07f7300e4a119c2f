#pragma once
#include <glm/vec2.hpp>
#include <map>
#include <set>
#include <string>

namespace pw {

// Input as the game reads it during a frame. The driver (window, script) queues changes, which
// take effect at the start of the next frame.
class Input {
  public:
    bool pointerHeld() const { return held_; }
    bool pointerDown() const { return down_; }
    bool pointerUp() const { return up_; }
    glm::vec2 pointerPosition() const { return position_; }
    float axis(const std::string& name) const;
    bool keyDown(const std::string& key) const { return keysDown_.count(key) > 0; }
    // Every axis that was given a value, and the keys down this frame (for recording a session).
    const std::map<std::string, float>& axes() const { return axes_; }
    const std::set<std::string>& keysDown() const { return keysDown_; }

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
    std::map<std::string, float> axes_;
    std::set<std::string> keysDown_;

    int pendingPresses_ = 0, pendingReleases_ = 0;
    bool pendingHeld_ = false;
    glm::vec2 pendingPosition_{0.0f};
    std::map<std::string, float> pendingAxes_;
    std::set<std::string> pendingKeys_;
};

}  // namespace pw
