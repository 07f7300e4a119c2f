/*
 * Checks the built-in meshes and the runner's poses by their geometry. Meshes are measured through
 * their vertices and triangles; poses are judged by where endOf puts the tips of single parts,
 * picked by index from what poseRunner returns.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/RunnerPose.h"
#include "platform/render/Shapes.h"

namespace pw::test {
namespace {

TEST(Shapes, BuiltInMeshesHaveTheirDocumentedSizeAndFaceOutwards) {
    struct Case {
        const char* name;
        glm::vec3 min, max;
    };
    const Case cases[] = {
        {"Cube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"Sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"Capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {"Cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {"Plane", {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}},
        {"Quad", {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
        {"Ring", {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Shape> s = builtInShape(c.name);
        ASSERT_TRUE(s);
        // Both start far outside the expected sizes, so the first vertex replaces them.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const ShapeVertex& v : s->vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(lo[i], c.min[i], 1e-4f);
            EXPECT_NEAR(hi[i], c.max[i], 1e-4f);
        }
        // Every triangle winds counter-clockwise about its outward normal.
        for (std::size_t i = 0; i < s->indices.size(); i += 3) {
            const auto& a = s->vertices[s->indices[i]];
            const auto& b = s->vertices[s->indices[i + 1]];
            const auto& d = s->vertices[s->indices[i + 2]];
            // The cross product points to the side from which a, b, d run counter-clockwise: (0,
            // 0, 0), (1, 0, 0), (0, 1, 0) give (0, 0, 1). Its dot product with the summed normals
            // turns negative when the order is reversed; the small allowance lets triangles of no
            // area pass.
            glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            EXPECT_GE(glm::dot(face, a.normal + b.normal + d.normal), -1e-6f);
        }
    }
    // An unknown name gives an empty optional and no fallback shape.
    EXPECT_FALSE(builtInShape("Teapot"));
    // The ring has a hole: no vertex near its centre.
    std::optional<Shape> ring = builtInShape("Ring");
    for (const ShapeVertex& v : ring->vertices) {
        EXPECT_GT(glm::length(v.position), 0.3f);
    }
}

// Takes a point on the part's own y axis through its matrix; the fourth coordinate of 1 makes the
// translation count.
glm::vec3 endOf(const RunnerPart& part, float y) {
    return glm::vec3(part.local * glm::vec4(0, y, 0, 1));
}

TEST(RunnerPose, StandsOnItsFeetAndCarriesWithHandsUpOnTheStackBehindItsHead) {
    RunnerControls rest;
    auto standing = poseRunner(rest, 0.0f, 0.0f);
    // The same end, y -1, serves as the foot on parts 4 and 5 and as the hand on parts 2 and 3.
    EXPECT_NEAR(endOf(standing[4], -1.0f).y, -1.0f, 1e-4f);  // feet on the ground
    EXPECT_NEAR(endOf(standing[5], -1.0f).y, -1.0f, 1e-4f);
    EXPECT_LE(endOf(standing[1], 0.5f).y, 1.05f);  // the head's top about 2 above the feet
    EXPECT_EQ(runnerCadence(rest), 0.0f);

    RunnerControls carrying;
    carrying.runningSpeed = 5.0f;
    carrying.hasPlanks = true;
    EXPECT_GT(runnerCadence(carrying), runnerCadence({1.0f}));
    auto pose = poseRunner(carrying, 0.25f, 0.0f);
    for (int hand : {2, 3}) {  // up behind the head, where the stack's bottom is
        EXPECT_GT(endOf(pose[hand], -1.0f).y, 1.0f);
        EXPECT_LT(endOf(pose[hand], -1.0f).z, -0.1f);
    }
    // Mid-stride the legs swing apart.
    EXPECT_GT(std::abs(endOf(pose[4], -1.0f).z - endOf(pose[5], -1.0f).z), 0.5f);

    // Only win differs from the resting controls, so the raised arm comes from it alone.
    RunnerControls win;
    win.win = true;
    EXPECT_GT(endOf(poseRunner(win, 0.0f, 0.0f)[2], -1.0f).y, 1.0f);  // arms up
}

}  // namespace
}  // namespace pw::test
