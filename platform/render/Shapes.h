#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace pw {

struct ShapeVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// Triangles, counter-clockwise seen from outside in a right-handed frame.
struct Shape {
    std::vector<ShapeVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// The built-in meshes by name, centred on their object and unit sized: "Cube", "Sphere",
// "Capsule", "Cylinder", "Plane", "Quad" and "Ring"; nothing for any other name.
std::optional<Shape> builtInShape(std::string_view name);

}  // namespace pw
