#pragma once
#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/render/Gl.h"
#include "platform/render/GlProgram.h"

namespace pw {

// How a quad's texture is read: as a colour picture, as coverage in its red channel (glyphs),
// or not at all, cut to a round spot (particles).
enum class QuadMode { Picture = 0, Coverage = 1, Spot = 2 };

// Collects textured quads and draws them in as few calls as the texture changes allow.
class QuadBatch {
  public:
    explicit QuadBatch(bool gles);
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    // Starts a run of quads drawn through `matrix`.
    void begin(const glm::mat4& matrix);
    // Corners bottom-left, bottom-right, top-right, top-left; uvMin at the bottom-left corner.
    void quad(const std::array<glm::vec3, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax,
              const glm::vec4& color, GLuint texture, QuadMode mode);
    void flush();
    // Draw calls made since the batch was made.
    std::uint64_t drawCalls() const { return drawCalls_; }

  private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
        float mode;
    };

    std::unique_ptr<GlProgram> program_;
    GLint matrixUniform_ = -1;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLuint texture_ = 0;
    std::vector<Vertex> vertices_;
    glm::mat4 matrix_{1.0f};
    std::uint64_t drawCalls_ = 0;
};

}  // namespace pw
