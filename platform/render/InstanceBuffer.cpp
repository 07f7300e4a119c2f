/*
 * Holds a frame's instances in one vertex buffer and describes their layout to whichever vertex
 * array is bound. upload() fills the buffer once, then bindFrom() selects the run that a draw call
 * starts at.
 */
#include "platform/render/InstanceBuffer.h"

#include <algorithm>
#include <cstddef>

namespace pw {
namespace {

constexpr std::size_t kFirstCapacity = 256;

// Each attribute of an instance: its location's offset from the first, its floats and where
// they lie in the instance.
struct Attribute {
    GLuint location;
    GLint floats;
    std::size_t offset;
};

// A matrix attribute takes one location per column, so the model uses four entries and the normal
// matrix three. The table must follow the fields of MeshInstance and the shader's locations: the
// entry at 5 becomes location 8, 12 bytes into the normal matrix.
constexpr Attribute kAttributes[] = {
    {0, 4, offsetof(MeshInstance, model)},
    {1, 4, offsetof(MeshInstance, model) + 4 * sizeof(float)},
    {2, 4, offsetof(MeshInstance, model) + 8 * sizeof(float)},
    {3, 4, offsetof(MeshInstance, model) + 12 * sizeof(float)},
    {4, 3, offsetof(MeshInstance, normal)},
    {5, 3, offsetof(MeshInstance, normal) + 3 * sizeof(float)},
    {6, 3, offsetof(MeshInstance, normal) + 6 * sizeof(float)},
    {7, 3, offsetof(MeshInstance, scale)},
    {8, 4, offsetof(MeshInstance, color)},
};

}  // namespace

InstanceBuffer::InstanceBuffer() {
    glGenBuffers(1, &vbo_);
}

InstanceBuffer::~InstanceBuffer() {
    glDeleteBuffers(1, &vbo_);
}

void InstanceBuffer::upload(const std::vector<MeshInstance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (instances.size() > capacity_) {
        // Doubling keeps reallocation rare: from 256, a need for 300 gives 512, while 2000 gives
        // exactly 2000.
        capacity_ = std::max({kFirstCapacity, capacity_ * 2, instances.size()});
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(MeshInstance)),
                     nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0,
                    static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                    instances.data());
}

// The starting instance is put into the pointers' byte offsets because OpenGL ES 3.0 has no
// base-instance draw. It must be called again for each run, with the mesh's vertex array bound.
void InstanceBuffer::bindFrom(std::size_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    for (const Attribute& a : kAttributes) {
        GLuint location = kFirstLocation + a.location;
        glEnableVertexAttribArray(location);
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
        glVertexAttribPointer(location, a.floats, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(first * sizeof(MeshInstance) + a.offset));
    }
}

}  // namespace pw
