/*
 * Recognises the three-finger hold from raw finger events: the third finger down starts the time,
 * and fired is to be polled with the same clock. A further finger or a lift cancels it, and
 * dropping from four fingers to three does not restart it.
 */
#include "platform/FingerHold.h"

#include <algorithm>
#include <chrono>
#include <glm/geometric.hpp>

namespace pw {

void FingerHold::down(long id, glm::vec2 at, double now) {
    up(id);
    fingers_.push_back({id, at});
    if (static_cast<int>(fingers_.size()) == kFingers && !done_) {
        since_ = now;
        start_ = centre();
    } else {
        cancel();  // a fourth finger is another gesture
    }
}

void FingerHold::move(long id, glm::vec2 at) {
    for (Finger& f : fingers_) {
        if (f.id == id) f.at = at;
    }
    // A running press has exactly three fingers, so the check of since_ also keeps centre from
    // dividing by zero.
    if (since_ >= 0.0 && glm::distance(centre(), start_) > kSlack) cancel();
}

void FingerHold::up(long id) {
    auto gone = std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
    if (gone > 0) cancel();
    if (fingers_.empty()) done_ = false;
}

bool FingerHold::fired(double now) {
    if (since_ < 0.0 || now - since_ < kSeconds) return false;
    cancel();
    done_ = true;
    return true;
}

double FingerHold::secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

glm::vec2 FingerHold::centre() const {
    glm::vec2 sum(0.0f);
    for (const Finger& f : fingers_) sum += f.at;
    return sum / static_cast<float>(fingers_.size());
}

}  // namespace pw
