#include "platform/render/StackLook.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "platform/ComponentKey.h"
#include "race/PlayerScript.h"
#include "race/aiScript.h"

namespace pw {
namespace {

// The spring: about three and a half hops a second, dying away within half a second; a pickup
// kicks it to a stretch of about 15 percent, and the stack rises by half its stretch in units.
constexpr float kOmega = 22.0f, kDamping = 0.3f;
constexpr float kKick = 3.3f;
constexpr float kLiftPerStretch = 0.5f;
constexpr double kLongestStep = 0.05;
constexpr double kKeepSeconds = 5.0;   // a spring is kept this long without its racer drawn
constexpr float kCarriedDepth = 0.5f;  // of a plank's depth

const SceneObject* stackHolder(const Component& component) {
    if (auto* runner = dynamic_cast<const PlayerScript*>(&component))
        return runner->_CollectBrickPos.get();
    if (auto* racer = dynamic_cast<const aiScript*>(&component))
        return racer->_CollectBrickPos.get();
    return nullptr;
}

}  // namespace

const SceneObject* StackLook::holderOf(const Component& component, double seconds,
                                       glm::mat4& draw) {
    const SceneObject* holder = stackHolder(component);
    if (!holder) return nullptr;
    auto [it, fresh] = springs_.try_emplace(componentKey(component));
    if (fresh) it->second = {holder->childCount(), 0.0f, 0.0f, seconds};
    draw = advance(it->second, holder->childCount(), seconds);
    sweep(seconds);
    return holder;
}

glm::mat4 StackLook::advance(Spring& s, std::size_t bricks, double seconds) const {
    if (bricks > s.bricks) s.speed += kKick;
    s.bricks = bricks;
    auto dt = static_cast<float>(std::clamp(seconds - s.seconds, 0.0, kLongestStep));
    s.seconds = seconds;
    s.speed += (-kOmega * kOmega * s.stretch - 2.0f * kDamping * kOmega * s.speed) * dt;
    s.stretch += s.speed * dt;
    float up = std::max(0.5f, 1.0f + s.stretch), across = 1.0f / std::sqrt(up);
    glm::mat4 m = glm::translate(glm::mat4(1.0f), {0.0f, s.stretch * kLiftPerStretch, 0.0f});
    return glm::scale(m, {across, up, across * kCarriedDepth});
}

void StackLook::sweep(double seconds) {
    if (seconds - lastSweep_ < kKeepSeconds) return;
    std::erase_if(springs_,
                  [&](const auto& s) { return seconds - s.second.seconds > kKeepSeconds; });
    lastSweep_ = seconds;
}

}  // namespace pw
