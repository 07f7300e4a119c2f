/*
 * Gathers quads in memory and sends them to the GPU as one indexed draw for each run that shares a
 * texture and a matrix. quad() flushes by itself when the texture changes or the buffer is full,
 * and begin() flushes before it replaces the matrix. The last run stays queued until someone calls
 * flush(). Blending and depth state are not set here, so queued quads are drawn with the state
 * current at the flush; flush before changing it.
 */
#include "platform/render/QuadBatch.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace pw {
namespace {

// Four vertices a quad make 16384, so the highest index, 16383, fits the 16-bit index buffer.
constexpr std::size_t kMaxQuads = 4096;

// The attribute locations must match the pointers set up in the constructor. The mode is equal at
// a quad's four corners, so interpolation leaves it unchanged.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out float vMode;
void main() {
    gl_Position = uMatrix * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vMode = aMode;
}
)";

const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vMode;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    // Every mode's colour from one texture read, then the quad's own picked: a software
    // rasteriser runs all sides of a branch that differs between pixels anyway.
    vec4 t = texture(uTexture, vUv);
    float spot = 1.0 - smoothstep(0.75, 1.0, length(vUv - vec2(0.5)) * 2.0);
    vec4 color = vMode > 1.5 ? vec4(vColor.rgb, vColor.a * spot)
                             : (vMode > 0.5 ? vec4(vColor.rgb, vColor.a * t.r) : t * vColor);
    if (color.a <= 0.003) discard;
    fragColor = color;
}
)";

}  // namespace

QuadBatch::QuadBatch(bool gles) : program_(std::make_unique<GlProgram>(gles, kVertex, kFragment)) {
    matrixUniform_ = program_->uniform("uMatrix");
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Reserves room for a full batch without data; flush() overwrites the front part.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads * 4 * sizeof(Vertex)), nullptr,
                 GL_DYNAMIC_DRAW);
    std::vector<std::uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (std::size_t q = 0; q < kMaxQuads; ++q) {
        // The index pattern never changes, so it is built once: quad 1 uses 4, 5, 6 and 4, 6, 7.
        auto b = static_cast<std::uint16_t>(q * 4);
        indices.insert(indices.end(),
                       {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2), b,
                        static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3)});
    }
    glGenBuffers(1, &ibo_);
    // The vertex array records this binding, which is why flush() binds no index buffer itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, mode)));
    glBindVertexArray(0);
    vertices_.reserve(kMaxQuads * 4);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::begin(const glm::mat4& matrix) {
    // The matrix is one uniform for the whole draw, so quads queued under the old one must go out
    // first.
    flush();
    matrix_ = matrix;
}

void QuadBatch::quad(const std::array<glm::vec3, 4>& c, glm::vec2 uvMin, glm::vec2 uvMax,
                     const glm::vec4& color, GLuint texture, QuadMode mode) {
    // Modes may mix within a run since each vertex carries its own; a new texture or a full buffer
    // ends it.
    if (texture != texture_ || vertices_.size() + 4 > kMaxQuads * 4) {
        flush();
        texture_ = texture;
    }
    auto m = static_cast<float>(mode);
    vertices_.push_back({c[0], uvMin, color, m});
    vertices_.push_back({c[1], {uvMax.x, uvMin.y}, color, m});
    vertices_.push_back({c[2], uvMax, color, m});
    vertices_.push_back({c[3], {uvMin.x, uvMax.y}, color, m});
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    program_->use();
    glUniformMatrix4fv(matrixUniform_, 1, GL_FALSE, glm::value_ptr(matrix_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    // The array buffer binding is not part of the vertex array, and the upload below needs it.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                    vertices_.data());
    // Four vertices become six indices: 10 quads are 40 vertices and 60 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                   nullptr);
    ++drawCalls_;
    glBindVertexArray(0);
    vertices_.clear();
}

}  // namespace pw
