/*
 * Loads pictures into OpenGL textures on first request and answers later requests from two maps,
 * one for each kind. A failed load is stored too, as an entry with id 0, so its file is looked for
 * only once. Construction, loading and destruction call OpenGL, so they need its context current.
 */
#include "platform/render/TextureCache.h"

#include <stb/stb_image.h>

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "platform/Files.h"

namespace pw {

TextureCache::TextureCache(const Resources& resources, Log& log)
    : resources_(resources), log_(log) {
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
    glDeleteTextures(1, &white_);
    for (auto* map : {&surfaces_, &sprites_}) {
        for (auto& [name, t] : *map) {
            if (t.id) glDeleteTextures(1, &t.id);
        }
    }
}

const GpuTexture* TextureCache::get(PictureKind kind, std::string_view name) {
    auto& map = kind == PictureKind::Sprite ? sprites_ : surfaces_;
    auto it = map.find(name);
    // Map nodes do not move, so a returned pointer stays good as later pictures are added, until
    // the cache is destroyed.
    if (it == map.end()) it = map.emplace(std::string(name), load(kind, std::string(name))).first;
    return it->second.id ? &it->second : nullptr;
}

GpuTexture TextureCache::load(PictureKind kind, const std::string& name) {
    bool sprite = kind == PictureKind::Sprite;
    // A picture is a PNG file, or a TGA one where the page makes its pictures as it goes.
    std::string stem = (sprite ? "textures/sprites/" : "textures/") + name;
    std::string relative = stem + ".png";
    auto file = resources_.find(relative);
    // Assigning inside the call leaves the TGA path in `relative` for the log line below.
    if (!file) file = resources_.find(relative = stem + ".tga");
    if (!file) return {};
    auto bytes = readFileBytes(*file);
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes each pixel four bytes whatever the file holds, which the row
    // size and the upload count on.
    stbi_uc* pixels = bytes ? stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()),
                                                    &w, &h, &channels, 4)
                            : nullptr;
    if (!pixels) {
        log_.write("picture " + relative +
                   " cannot be read: " + (bytes ? stbi_failure_reason() : "no access"));
        return {};
    }
    // Rows from the bottom up, as texture coordinates count them.
    std::size_t row = static_cast<std::size_t>(w) * 4;
    // Half the height is enough, as each swap places two rows; with 3 rows, 0 and 2 change places
    // and 1 stays.
    for (int y = 0; y < h / 2; ++y) {
        std::swap_ranges(pixels + y * row, pixels + (y + 1) * row, pixels + (h - 1 - y) * row);
    }
    GpuTexture t;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    stbi_image_free(pixels);
    // The smaller levels are made from level 0, so this follows the upload; the mipmapped
    // minifying filter needs them.
    glGenerateMipmap(GL_TEXTURE_2D);
    GLint wrap = sprite ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    t.size = {w, h};
    return t;
}

}  // namespace pw
