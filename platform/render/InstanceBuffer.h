#pragma once
#include <cstddef>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/render/Gl.h"

namespace pw {

// One drawn copy of a mesh as the world's shader reads it: the model matrix (attribute
// locations 3 to 6), the normal matrix (7 to 9), the object's size along its axes (10) and its
// colour (11).
struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::mat3 normal{1.0f};
    glm::vec3 scale{1.0f};
    glm::vec4 color{1.0f};
};

// A frame's mesh instances on the GPU, read per instance by the meshes' vertex arrays.
class InstanceBuffer {
  public:
    static constexpr GLuint kFirstLocation = 3;

    InstanceBuffer();
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;
    ~InstanceBuffer();

    // Replaces the buffer's contents; its storage grows as needed and is kept.
    void upload(const std::vector<MeshInstance>& instances);
    // Points the bound vertex array's per-instance attributes at the instances from `first` on.
    void bindFrom(std::size_t first) const;

  private:
    GLuint vbo_ = 0;
    std::size_t capacity_ = 0;  // in instances
};

}  // namespace pw
