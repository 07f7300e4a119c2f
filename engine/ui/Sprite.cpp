/*
 * Finds a sprite's pixel size by looking up its resource through the current runtime on each call,
 * keeping no copy in the sprite.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Runtime.h"

namespace pw {
namespace {

// The data of a sprite size resource.
struct SpriteSize {
    float width = 0.0f;
    float height = 0.0f;

    static void fields(FieldTable<SpriteSize>& t) {
        t.field("width", &SpriteSize::width).field("height", &SpriteSize::height);
    }
};

}  // namespace

glm::vec2 Sprite::nativeSize() const {
    Runtime* rt = Runtime::current();
    // Zero is the answer for unknown, so callers need no runtime or valid name to ask.
    if (!rt || name.empty()) return {0.0f, 0.0f};
    auto file = rt->resources().findResource("Sprites/" + name);
    if (!file) return {0.0f, 0.0f};
    ReadContext ctx;
    ctx.file = rt->resources().displayName(*file);
    SpriteSize size;
    readRecord(size, Resources::readJson(*file), ctx);
    return {size.width, size.height};
}

}  // namespace pw
