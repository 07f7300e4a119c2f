/*
 * Generates the built-in meshes as vertex and index lists. Each builder places points with outward
 * normals and joins them into quads without regard to winding; builtInShape() then runs orient()
 * once over the result to make the winding agree with the normals. Round shapes repeat their first
 * column at the end, so that u can run from 0 to 1 without a jump at the seam.
 */
#include "platform/render/Shapes.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <utility>

namespace pw {
namespace {

constexpr int kSegments = 24;
// Must stay even: the capsule is split at row kRings / 2, which has to lie exactly on the equator.
constexpr int kRings = 12;
constexpr float kRingInner = 0.35f;  // inner radius of the ring; the outer one is 0.5

// Returns the new vertex's index for use in quad().
std::uint32_t add(Shape& s, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    s.vertices.push_back({p, n, uv});
    return static_cast<std::uint32_t>(s.vertices.size() - 1);
}

// Takes the corners in order around the edge, in either direction, and splits them along a to c.
void quad(Shape& s, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    s.indices.insert(s.indices.end(), {a, b, c, a, c, d});
}

// Turns every triangle so that it winds counter-clockwise about its vertices' normals.
void orient(Shape& s) {
    // Adding to i instead of subtracting from the size keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3) {
        const ShapeVertex& a = s.vertices[s.indices[i]];
        const ShapeVertex& b = s.vertices[s.indices[i + 1]];
        const ShapeVertex& c = s.vertices[s.indices[i + 2]];
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // The sum of the three normals points outwards; a face pointing against it is flipped by
        // swapping two corners. Triangles without area give 0 and stay as they are.
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f) {
            std::swap(s.indices[i + 1], s.indices[i + 2]);
        }
    }
}

void face(Shape& s, glm::vec3 n) {
    // The up direction must not be parallel to the normal, or the cross product would vanish; top
    // and bottom faces therefore use z.
    glm::vec3 v = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::vec3 u = glm::cross(v, n);
    glm::vec3 c = n * 0.5f;
    std::uint32_t a = add(s, c - u * 0.5f - v * 0.5f, n, {0, 0});
    std::uint32_t b = add(s, c + u * 0.5f - v * 0.5f, n, {1, 0});
    std::uint32_t d = add(s, c + u * 0.5f + v * 0.5f, n, {1, 1});
    std::uint32_t e = add(s, c - u * 0.5f + v * 0.5f, n, {0, 1});
    quad(s, a, b, d, e);
}

Shape cube() {
    Shape s;
    // Faces share no vertices, since each corner needs three different normals: 24 vertices in
    // all.
    for (glm::vec3 n : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                        glm::vec3(0, -1, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
        face(s, n);
    }
    return s;
}

// Rows of a round body about y: each row is an angle from the top and a height offset. A sphere
// has one offset; a capsule moves its upper half up and its lower half down.
Shape roundBody(float halfStretch) {
    Shape s;
    std::vector<std::pair<float, float>> rows;
    for (int i = 0; i <= kRings; ++i) {
        float theta = glm::pi<float>() * static_cast<float>(i) / kRings;
        // The capsule's equator is entered twice, once raised and once lowered, and the quads
        // between the two rows form its straight side. That makes 14 rows against the sphere's 13.
        if (halfStretch > 0.0f && i == kRings / 2) {
            rows.push_back({theta, halfStretch});
            rows.push_back({theta, -halfStretch});
            continue;
        }
        rows.push_back({theta, i < kRings / 2 ? halfStretch : -halfStretch});
    }
    float height = 1.0f + 2.0f * halfStretch;
    for (const auto& [theta, offset] : rows) {
        for (int j = 0; j <= kSegments; ++j) {
            float phi = glm::two_pi<float>() * static_cast<float>(j) / kSegments;
            glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                        std::sin(theta) * std::sin(phi));
            glm::vec3 p = n * 0.5f + glm::vec3(0, offset, 0);
            // Dividing by the full height keeps v within 0 to 1: the capsule is 2 tall, so y = 1
            // gives 1 and y = -1 gives 0.
            add(s, p, n, {static_cast<float>(j) / kSegments, p.y / height + 0.5f});
        }
    }
    // A row holds 25 vertices for 24 segments, the last at the first one's position.
    auto row = static_cast<std::uint32_t>(kSegments + 1);
    for (std::uint32_t r = 0; r + 1 < rows.size(); ++r) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(kSegments); ++j) {
            quad(s, r * row + j, r * row + j + 1, (r + 1) * row + j + 1, (r + 1) * row + j);
        }
    }
    return s;
}

void disc(Shape& s, float y, float inner, glm::vec3 n) {
    // Vertices may already be present, as in the cylinder, so indices count from here.
    std::uint32_t first = static_cast<std::uint32_t>(s.vertices.size());
    for (int j = 0; j <= kSegments; ++j) {
        float phi = glm::two_pi<float>() * static_cast<float>(j) / kSegments;
        glm::vec2 dir(std::cos(phi), std::sin(phi));
        // Texture coordinates are the flat position shifted by 0.5, so a ring shows the outer band
        // of the picture, not a strip bent round. With an inner radius of 0 the inner points all
        // meet at the centre.
        add(s, {dir.x * 0.5f, y, dir.y * 0.5f}, n, dir * 0.5f + 0.5f);
        add(s, {dir.x * inner, y, dir.y * inner}, n, dir * inner + 0.5f);
    }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(kSegments); ++j) {
        std::uint32_t o = first + j * 2;
        quad(s, o, o + 2, o + 3, o + 1);
    }
}

Shape cylinder() {
    Shape s;
    std::uint32_t first = 0;
    for (int j = 0; j <= kSegments; ++j) {
        float phi = glm::two_pi<float>() * static_cast<float>(j) / kSegments;
        glm::vec3 n(std::cos(phi), 0, std::sin(phi));
        float u = static_cast<float>(j) / kSegments;
        // Bottom and top points alternate, so a segment's quad uses o, o + 2, o + 3 and o + 1. The
        // wall runs from y = -1 to 1.
        add(s, n * 0.5f + glm::vec3(0, -1, 0), n, {u, 0});
        add(s, n * 0.5f + glm::vec3(0, 1, 0), n, {u, 1});
    }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(kSegments); ++j) {
        std::uint32_t o = first + j * 2;
        quad(s, o, o + 2, o + 3, o + 1);
    }
    // The caps bring their own rim vertices, because their normals point along y and not outwards.
    disc(s, 1.0f, 0.0f, {0, 1, 0});
    disc(s, -1.0f, 0.0f, {0, -1, 0});
    return s;
}

Shape flat(glm::vec3 n) {
    Shape s;
    face(s, n);
    // face() puts its square half a unit out along the normal, as a cube needs; this moves it back
    // to the centre.
    for (ShapeVertex& v : s.vertices) v.position -= n * 0.5f;
    return s;
}

}  // namespace

std::optional<Shape> builtInShape(std::string_view name) {
    std::optional<Shape> s;
    if (name == "Cube") s = cube();
    if (name == "Sphere") s = roundBody(0.0f);
    if (name == "Capsule") s = roundBody(0.5f);
    if (name == "Cylinder") s = cylinder();
    if (name == "Plane") s = flat({0, 1, 0});
    if (name == "Quad") s = flat({0, 0, -1});
    if (name == "Ring") {
        s.emplace();
        disc(*s, 0.0f, kRingInner, {0, 1, 0});
    }
    // Names match exactly, case included; an unknown one leaves nothing to orient and returns
    // empty.
    if (s) orient(*s);
    return s;
}

}  // namespace pw
