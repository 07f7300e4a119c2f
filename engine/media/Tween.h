#pragma once
#include <functional>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace pw {

class SceneObject;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

// Moves an object's world position from where it stands to a point over a duration of game
// time, then calls the completion callback once and goes. It lives on the moved object and ends
// with it (without the callback).
class Tween : public Component {
  public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    static Tween& move(SceneObject& target, const glm::vec3& to, double seconds);
    Tween& setEase(Ease ease);
    Tween& onComplete(std::function<void()> callback);

    // The eased fraction of the way at a fraction of the time, both in [0, 1].
    static float eased(Ease ease, float t);

  protected:
    void onFrame() override;

  private:
    glm::vec3 from_{0.0f}, to_{0.0f};
    double start_ = 0.0, seconds_ = 0.0;
    Ease ease_ = kDefaultEase;
    std::function<void()> onComplete_;
    bool done_ = false;
};

}  // namespace pw
