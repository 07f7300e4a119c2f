#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/BlockPool.h"
#include "engine/core/Component.h"
#include "engine/media/AssetName.h"
#include "engine/ui/Color.h"

namespace pw {

struct TextureProperty {
    std::string name;  // e.g. "_MainTex"
    Texture texture;

    static void fields(FieldTable<TextureProperty>& t) {
        t.field("name", &TextureProperty::name).field("texture", &TextureProperty::texture);
    }
};

// A surface look: a colour and named texture properties. It sits on a scene object so that the
// renderers and scripts of a scene share it by reference; a change shows on every renderer
// that uses it.
class Material : public Component {
  public:
    Color color{1.0f};
    std::vector<TextureProperty, PoolAllocator<TextureProperty>> textures;

    void setTexture(const std::string& property, const Texture& texture);
    // The texture of a property; empty when the property is unset.
    Texture texture(const std::string& property) const;
    void copyFrom(const Material& other);

    static void fields(FieldTable<Material>& t) {
        t.field("color", &Material::color, kUnitRange).field("textures", &Material::textures);
    }
};

}  // namespace pw
