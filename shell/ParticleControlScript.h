#pragma once
#include <glm/vec3.hpp>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"

namespace pw {

// The win's coin fly effect: a burst of coins from a screen point that, after a second, are
// steered in straight lines to the HUD's coin counter, each one refreshing the coin labels.
class ParticleControlScript : public Component {
  public:
    int coinsCount = 0;
    Ref<AudioSource> releaseCoinsSound;
    Ref<AudioSource> coinSound;
    float pTime = 1.0f;

    void PlayControlledParticles(glm::vec3 pos, ObjectRef targetUI);

    static void fields(FieldTable<ParticleControlScript>& t) {
        t.field("coinsCount", &ParticleControlScript::coinsCount)
            .field("releaseCoinsSound", &ParticleControlScript::releaseCoinsSound)
            .field("coinSound", &ParticleControlScript::coinSound)
            .field("pTime", &ParticleControlScript::pTime);
    }

  private:
    Task PlayCoinParticlesTask(Ref<ParticleSystem> ps, ObjectRef targetUIElement);

    bool fountainSoundPlayed = false;
    float timer = 0.0f;
};

}  // namespace pw
