#pragma once
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <string_view>

#include "platform/render/Gl.h"

namespace pw {

class Log;
class Resources;

struct GpuTexture {
    GLuint id = 0;
    glm::ivec2 size{1, 1};
};

// A surface texture ("textures/NAME.png", repeating) or a sprite's picture
// ("textures/sprites/NAME.png", clamped at its edges).
enum class PictureKind { Surface, Sprite };

// Pictures below the asset roots, read once with their mipmaps. A missing picture gives null;
// one that does not decode does too, with one log line.
class TextureCache {
  public:
    TextureCache(const Resources& resources, Log& log);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    const GpuTexture* get(PictureKind kind, std::string_view name);
    // One white pixel, for untextured drawing.
    GLuint white() const { return white_; }

  private:
    GpuTexture load(PictureKind kind, const std::string& name);

    const Resources& resources_;
    Log& log_;
    GLuint white_ = 0;
    std::map<std::string, GpuTexture, std::less<>> surfaces_, sprites_;
};

}  // namespace pw
