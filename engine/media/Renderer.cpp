/*
 * Gives a renderer its own material on demand, copying the shared one before sharedMaterial is
 * pointed at the copy.
 */
#include "engine/media/Renderer.h"

#include "engine/core/SceneObject.h"

namespace pw {

Material& Renderer::material() {
    if (Material* own = own_.get()) return *own;
    Material& own = object().addComponent<Material>();
    if (Material* shared = sharedMaterial.get()) own.copyFrom(*shared);
    own_ = Ref<Material>(own);
    sharedMaterial = own_;
    return own;
}

}  // namespace pw
