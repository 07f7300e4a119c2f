#pragma once
#include <glm/vec3.hpp>
#include <map>
#include <string>

#include "platform/render/Gl.h"

namespace pw {

// A mesh on the GPU: position (location 0), normal (1) and texture coordinate (2).
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    glm::vec3 low{0.0f}, high{0.0f};  // the box around its vertices

    // Binds its vertex array, for the instances' attributes to be added.
    void bind() const { glBindVertexArray(vao); }
    // Draws `instances` copies, its vertex array bound.
    void draw(GLsizei instances) const;
};

// The built-in meshes, uploaded on first use.
class MeshLibrary {
  public:
    MeshLibrary() = default;
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;
    ~MeshLibrary();

    // Null for a name that is no built-in mesh.
    const GpuMesh* get(const std::string& name);

  private:
    std::map<std::string, GpuMesh, std::less<>> meshes_;
};

}  // namespace pw
