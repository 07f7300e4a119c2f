#include "shell/ParticleControlScript.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/UiRect.h"
#include "shell/canvasManager.h"

namespace pw {
namespace {

constexpr double kBurstSeconds = 1.0;
constexpr float kArrivalDistance = 0.05f;
constexpr float kSteeringLimit = 0.5f;

// Where a UI element sits on the screen, in pixels: its rectangle's pivot point.
glm::vec2 screenPoint(const SceneObject& element) {
    UiRect::ScreenRect rect = UiRect::screenRectOf(element);
    glm::vec2 pivot(0.5f);
    if (auto* ui = element.getComponent<UiRect>()) pivot = ui->pivot;
    return rect.min + (rect.max - rect.min) * pivot;
}

// Moves `from` towards `to` by at most `step`, landing on `to` when it is within reach.
glm::vec2 moveTowards(glm::vec2 from, glm::vec2 to, float step) {
    glm::vec2 d = to - from;
    float length = glm::length(d);
    if (length <= step) return to;
    return from + d / length * step;
}

// A coin covers its starting distance in pTime seconds of game time; without a positive pTime
// it lands in its first moving pass.
float stepLength(float startDistance, float pTime, float dt) {
    if (pTime > 0.0f) return startDistance / pTime * dt;
    return dt > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
}

}  // namespace

void ParticleControlScript::PlayControlledParticles(glm::vec3 pos, ObjectRef targetUI) {
    auto* ps = object().getComponent<ParticleSystem>();
    if (!ps) {
        logLine("ParticleControlScript: " + object().path() + " has no ParticleSystem");
        return;
    }
    transform().setPosition(pos);
    // A new run replaces one still going, so that no coin is steered twice.
    stopTasks();
    timer = 0.0f;
    startTask(PlayCoinParticlesTask(ps, targetUI));
}

Task ParticleControlScript::PlayCoinParticlesTask(Ref<ParticleSystem> ps,
                                                  ObjectRef targetUIElement) {
    // No system holds more coins than its maximum, so no more are tracked.
    const auto count =
        static_cast<std::size_t>(std::clamp(coinsCount, 0, std::max(ps->maxParticles, 0)));
    fountainSoundPlayed = false;
    std::vector<glm::vec3> distances(count, glm::vec3(0.0f));
    std::vector<bool> reached(count, false);
    ps->burstCount = coinsCount;
    if (releaseCoinsSound) releaseCoinsSound->play();
    ps->play();
    co_await waitGame(kBurstSeconds);

    if (ps) {
        const std::vector<Particle>& started = ps->particles();
        for (std::size_t i = 0; i < std::min(started.size(), count); ++i) {
            distances[i] = started[i].position;
        }
    }
    while (ps && ps->isPlaying()) {
        const float dt = static_cast<float>(runtime().time().deltaTime());
        std::vector<Particle> particles = ps->particles();
        for (std::size_t i = 0; i < std::min(particles.size(), count); ++i) {
            SceneObject* target = targetUIElement.get();
            if (!target) break;
            Particle& p = particles[i];
            const glm::vec2 t = screenPoint(*target);
            const glm::vec2 here(p.position.x, p.position.y);
            const glm::vec2 d = t - here;
            const float step = stepLength(glm::length(t - glm::vec2(distances[i])), pTime, dt);
            const glm::vec2 moved = moveTowards(here, t, step);
            // A steered coin leaves the system's own motion, so it flies straight to the target.
            p.position = glm::vec3(moved, 0.0f);
            p.velocity = glm::vec3(0.0f);
            if (glm::length(d) >= kArrivalDistance) continue;
            p.color = Color(0.0f);
            if (!reached[i]) {
                reached[i] = true;
                if (canvasManager* hud = canvasManager::Instance.get()) hud->CoinUpdate();
            }
            if (coinSound && !fountainSoundPlayed) {
                coinSound->play();
                fountainSoundPlayed = true;
            }
        }
        ps->setParticles(std::move(particles));
        timer += dt * 0.5f;
        if (timer > kSteeringLimit) {
            ps->stop();
            co_await nextFrame();
        }
        co_await waitGame(static_cast<double>(dt) * 0.5);
    }
    timer = 0.0f;
    logLine("Finished");
}

}  // namespace pw
