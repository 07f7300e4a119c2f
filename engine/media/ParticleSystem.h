#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace pw {

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    Color color{1.0f};
    float remainingLifetime = 0.0f;  // seconds
    float startLifetime = 0.0f;
};

// Where particles live: in the world, or in the screen's plane in pixels (x right, y up).
enum class ParticleSpace { World, Screen };

template <>
struct EnumNames<ParticleSpace> {
    static constexpr std::pair<ParticleSpace, const char*> values[] = {
        {ParticleSpace::World, "World"}, {ParticleSpace::Screen, "Screen"}};
};

// A burst of particles at time 0 of each play, at the object's position (moved by `shapeOffset`
// in the object's frame), flying out at the start speed within `spread` degrees of the object's
// up direction (in the screen's plane for screen space), pulled by `gravity`, growing or
// shrinking from `startSize` to `endSizeScale` times it, and gone after their lifetime.
// Simulated once a frame in game time. In screen space positions are pixels; under a UI canvas,
// speed, gravity and size are canvas units, so that an effect looks the same on every screen the
// canvas fits.
class ParticleSystem : public Component {
  public:
    float duration = 1.0f;  // seconds a play lasts
    int burstCount = 0;
    int maxParticles = 1000;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float spread = 25.0f;
    glm::vec3 gravity{0.0f};  // acceleration in the space's units per second squared
    Color startColor{1.0f};
    float startSize = 0.5f;       // a particle's drawn diameter, in the space's units
    float endSizeScale = 1.0f;    // its diameter as its lifetime ends, as a multiple of startSize
    glm::vec3 shapeOffset{0.0f};  // where bursts start, from the object's position, unscaled
    ParticleSpace space = ParticleSpace::World;

    // Starts a play from time 0 (again, when playing): the burst goes out at once.
    void play();
    // Ends the play; particles alive fly on until their lifetime ends.
    void stop();
    // From play until stop, or until the duration has passed and no particle is left.
    bool isPlaying() const { return playing_; }

    const std::vector<Particle>& particles() const { return particles_; }
    // A live particle's diameter now, in the system's units (see unitScale).
    float sizeOf(const Particle& p) const;
    // Pixels per unit of speed, gravity and size: the scale of the canvas above a screen-space
    // system, 1 otherwise.
    float unitScale() const;
    // Replaces the live particles (a shorter list removes the ones beyond it).
    void setParticles(std::vector<Particle> particles);

    static void fields(FieldTable<ParticleSystem>& t);

  protected:
    void onFirstRun() override;
    void onFrame() override;

  private:
    glm::vec3 emitDirection();

    std::vector<Particle> particles_;
    bool playing_ = false;
    double playTime_ = 0.0;
};

}  // namespace pw
