/*
 * Keeps textures in a plain list searched from the front, so reads and writes both use the first
 * entry of a given name.
 */
#include "engine/media/Material.h"

#include <algorithm>

namespace pw {

void Material::setTexture(const std::string& property, const Texture& texture) {
    auto it = std::find_if(textures.begin(), textures.end(),
                           [&](const TextureProperty& p) { return p.name == property; });
    if (it != textures.end()) {
        it->texture = texture;
    } else {
        textures.push_back({property, texture});
    }
}

Texture Material::texture(const std::string& property) const {
    for (const TextureProperty& p : textures) {
        if (p.name == property) return p.texture;
    }
    return {};
}

// Replaces the whole texture list, so properties the other material lacks are lost here.
void Material::copyFrom(const Material& other) {
    color = other.color;
    textures = other.textures;
}

}  // namespace pw
