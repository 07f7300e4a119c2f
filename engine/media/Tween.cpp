/*
 * Carries an object along a straight line to a point. move() adds a new Tween to the target, and
 * the setters return it for chaining. onFrame() works out the position afresh from the game time
 * since the start, so uneven frames add no drift.
 */
#include "engine/media/Tween.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace pw {

Tween& Tween::move(SceneObject& target, const glm::vec3& to, double seconds) {
    Tween& tween = target.addComponent<Tween>();
    tween.from_ = target.transform().position();
    tween.to_ = to;
    tween.start_ = target.runtime().time().gameTime();
    tween.seconds_ = seconds;
    return tween;
}

Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

float Tween::eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // The halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    return t;
}

void Tween::onFrame() {
    if (done_) return;
    double elapsed = runtime().time().gameTime() - start_;
    // A duration of zero or less finishes on the first frame, without a division.
    float t = seconds_ > 0.0 ? static_cast<float>(std::clamp(elapsed / seconds_, 0.0, 1.0)) : 1.0f;
    if (t < 1.0f) {
        transform().setPosition(from_ + (to_ - from_) * eased(ease_, t));
        return;
    }
    transform().setPosition(to_);
    done_ = true;
    object().removeComponent(*this);
    if (onComplete_) onComplete_();
}

}  // namespace pw
