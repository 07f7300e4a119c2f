/*
 * Adds the media component types to the given registry, pairing each with the string it is
 * registered under. Each string here equals its class name, and a new media component needs its
 * own line.
 */
#include "engine/media/Media.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"

namespace pw {

void registerMedia(ComponentRegistry& registry) {
    registry.add<Camera>("Camera");
    registry.add<Animator>("Animator");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<Material>("Material");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.add<AudioSource>("AudioSource");
}

}  // namespace pw
