/*
 * Uploads built-in shapes to the GPU on demand and keeps them by name until the library is
 * destroyed. A caller gets a mesh, binds its vertex array, adds the per-instance attributes and
 * draws.
 */
#include "platform/render/MeshLibrary.h"

#include <cstddef>
#include <glm/common.hpp>

#include "platform/render/Shapes.h"

namespace pw {
namespace {

GpuMesh upload(const Shape& shape) {
    GpuMesh m;
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(shape.vertices.size() * sizeof(ShapeVertex)),
                 shape.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.ibo);
    // The vertex array records this index buffer binding, so it must be bound first and released
    // before anything else binds an index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(shape.indices.size() * sizeof(std::uint32_t)),
                 shape.indices.data(), GL_STATIC_DRAW);
    auto stride = static_cast<GLsizei>(sizeof(ShapeVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ShapeVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ShapeVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ShapeVertex, uv)));
    glBindVertexArray(0);
    m.count = static_cast<GLsizei>(shape.indices.size());
    // The box starts at a real vertex; starting from zero would wrongly take in the origin for a
    // mesh spanning 1 to 2. An empty shape keeps a zero box.
    if (!shape.vertices.empty()) m.low = m.high = shape.vertices.front().position;
    for (const ShapeVertex& v : shape.vertices) {
        m.low = glm::min(m.low, v.position);
        m.high = glm::max(m.high, v.position);
    }
    return m;
}

}  // namespace

void GpuMesh::draw(GLsizei instances) const {
    // The null pointer is an offset of zero into the vertex array's index buffer.
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, instances);
}

// The meshes have no destructor of their own, so their GL objects are deleted here, which needs
// the context to be current.
MeshLibrary::~MeshLibrary() {
    for (auto& [name, m] : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        glDeleteVertexArrays(1, &m.vao);
    }
}

// Pointers stay valid as meshes are added, and one name keeps giving the same pointer, which lets
// MeshLook compare meshes by address. Unknown names are not remembered and are looked up again on
// each call.
const GpuMesh* MeshLibrary::get(const std::string& name) {
    if (auto it = meshes_.find(name); it != meshes_.end()) return &it->second;
    std::optional<Shape> shape = builtInShape(name);
    if (!shape) return nullptr;
    return &meshes_.emplace(name, upload(*shape)).first->second;
}

}  // namespace pw
