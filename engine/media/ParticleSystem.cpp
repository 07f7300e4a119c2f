/*
 * Sends out bursts of particles and moves them on in game time. play() adds a burst to whatever is
 * still alive, with a direction from emitDirection() for each particle, and onFrame() then ages,
 * moves and drops them whether or not a play is running. Speed and gravity are multiplied by
 * unitScale() as they are used, so velocities and positions of screen-space particles are already
 * in pixels. playing_ and playTime_ only settle when a play counts as over.
 */
#include "engine/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

namespace pw {
namespace {

// Caps the memory set aside up front, not the number of live particles.
constexpr int kMostReserved = 4096;

}  // namespace

// Room for the most particles it may hold, so that plays allocate nothing.
void ParticleSystem::onFirstRun() {
    particles_.reserve(static_cast<std::size_t>(std::clamp(maxParticles, 0, kMostReserved)));
}

void ParticleSystem::play() {
    playing_ = true;
    playTime_ = 0.0;
    // Particles left from earlier plays use up the limit: with maxParticles 1000, 990 alive and
    // burstCount 30, only 10 go out.
    int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    int count = std::min(std::max(burstCount, 0), room);
    glm::vec3 origin = transform().position() + transform().rotation() * shapeOffset;
    const float speed = startSpeed * unitScale();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = emitDirection() * speed;
        p.color = startColor;
        p.remainingLifetime = p.startLifetime = startLifetime;
        particles_.push_back(p);
    }
}

float ParticleSystem::unitScale() const {
    if (space != ParticleSpace::Screen) return 1.0f;
    // The search starts at the object itself, and the nearest canvas wins.
    for (const SceneObject* o = &object(); o; o = o->parent()) {
        if (const auto* canvas = o->getComponent<Canvas>()) return canvas->scaleFactor();
    }
    return 1.0f;
}

void ParticleSystem::stop() {
    playing_ = false;
}

float ParticleSystem::sizeOf(const Particle& p) const {
    // Age runs from 0 at birth to 1 at the end: with startSize 0.5, endSizeScale 3 and half the
    // lifetime gone, the size is 0.5 * (1 + 2 * 0.5) = 1.
    float age = p.startLifetime > 0.0f ? 1.0f - p.remainingLifetime / p.startLifetime : 0.0f;
    return startSize * (1.0f + (endSizeScale - 1.0f) * std::clamp(age, 0.0f, 1.0f));
}

void ParticleSystem::setParticles(std::vector<Particle> particles) {
    particles_ = std::move(particles);
}

glm::vec3 ParticleSystem::emitDirection() {
    Random& random = runtime().random();
    float maxAngle = glm::radians(std::clamp(spread, 0.0f, 180.0f));
    glm::vec3 local;
    if (space == ParticleSpace::Screen) {
        float a = random.range(-maxAngle, maxAngle);
        local = {-std::sin(a), std::cos(a), 0.0f};
    } else {
        // Uniform over the cap of the cone around up.
        float cosTheta = random.range(std::cos(maxAngle), 1.0f);
        // Rounding could take the difference just below 0, and sqrt would then give NaN.
        float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        float phi = random.range(0.0f, glm::two_pi<float>());
        local = {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
    }
    return transform().rotation() * local;
}

void ParticleSystem::onFrame() {
    auto dt = static_cast<float>(runtime().time().deltaTime());
    // Without gravity the walk up to the canvas is skipped.
    const glm::vec3 pull = gravity == glm::vec3(0.0f) ? gravity : gravity * unitScale();
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += pull * dt;
        p.position += p.velocity * dt;
    }
    // Dead particles go before the end test below, so a play can end in the frame its last one
    // dies.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (!playing_) return;
    playTime_ += dt;
    if (playTime_ >= duration && particles_.empty()) playing_ = false;
}

void ParticleSystem::fields(FieldTable<ParticleSystem>& t) {
    t.field("duration", &ParticleSystem::duration)
        .field("burstCount", &ParticleSystem::burstCount)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("spread", &ParticleSystem::spread)
        .field("gravity", &ParticleSystem::gravity)
        .field("startColor", &ParticleSystem::startColor, kUnitRange)
        .field("startSize", &ParticleSystem::startSize)
        .field("endSizeScale", &ParticleSystem::endSizeScale)
        .field("shapeOffset", &ParticleSystem::shapeOffset)
        .field("space", &ParticleSystem::space);
}

}  // namespace pw
