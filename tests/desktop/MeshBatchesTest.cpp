/*
 * Checks how meshes are grouped into draw calls and in which order the calls come out. Each test
 * adds meshes with a look and a depth, builds the batches and compares the calls with a written
 * list. Instances carry a number in their model matrix, so the lists show where each added mesh
 * ended up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/MeshBatches.h"
#include "platform/render/MeshLibrary.h"

namespace pw::test {
namespace {

// Empty meshes: the tests need only two distinct addresses to tell looks apart.
const GpuMesh kCube, kSphere;
const MeshLook kWood{&kCube, 7, true}, kGround{&kCube, 8, true}, kBall{&kSphere, 7, false};

struct Mesh {
    MeshLook look;
    float depth;
};

// A call as the look and the numbers of its instances, each known by the order it was added.
struct Seen {
    MeshLook look;
    std::vector<int> instances;

    bool operator==(const Seen&) const = default;
};

std::vector<Seen> batch(MeshBatches& b, const std::vector<Mesh>& meshes, bool seeThrough) {
    for (std::size_t n = 0; n < meshes.size(); ++n) {
        MeshInstance instance;
        // The x translation carries the mesh's index through sorting and is read back below.
        instance.model[3].x = static_cast<float>(n);
        b.add(meshes[n].look, instance, meshes[n].depth, seeThrough);
    }
    b.build();
    std::vector<Seen> out;
    for (const MeshBatches::Call& c : b.calls()) {
        Seen s{c.look, {}};
        for (std::size_t i = c.first; i < c.first + c.count; ++i) {
            s.instances.push_back(static_cast<int>(b.instances()[i].model[3].x));
        }
        out.push_back(s);
    }
    return out;
}

TEST(MeshBatches, OpaqueMeshesOfOneLookShareACallNearToFarLooksByTheirNearestMesh) {
    MeshBatches b;
    // Wood has depths 5, 1 and 7, hence the order 2, 0, 5. Nearest depths 1, 2 and 9 put wood
    // before ball before ground, and the two balls at depth 2 keep the order they were added in.
    std::vector<Seen> expected{{kWood, {2, 0, 5}}, {kBall, {1, 4}}, {kGround, {3}}};
    EXPECT_EQ(
        batch(b, {{kWood, 5}, {kBall, 2}, {kWood, 1}, {kGround, 9}, {kBall, 2}, {kWood, 7}}, false),
        expected);
    EXPECT_EQ(b.opaqueCalls(), 3u);

    // The next frame holds its own meshes only.
    b.clear();
    expected = {{kBall, {0}}};
    EXPECT_EQ(batch(b, {{kBall, 3}}, false), expected);
    EXPECT_EQ(b.opaqueCalls(), 1u);
}

TEST(MeshBatches, SeeThroughMeshesComeFarToNearAfterTheOpaqueOnesSharingACallOnlyWithNeighbours) {
    MeshBatches b;
    MeshInstance opaque;
    // Marked -1 because batch() numbers its own meshes from 0.
    opaque.model[3].x = -1.0f;
    b.add(kWood, opaque, 4.0f, false);
    std::vector<Seen> calls =
        batch(b, {{kWood, 5}, {kBall, 9}, {kWood, 1}, {kBall, 3}, {kWood, 0.5f}, {kWood, 3}}, true);
    // From far to near the depths are 9, 5, 3, 3, 1, 0.5. At the tie the ball was added first,
    // which leaves the last three wood meshes side by side in one call.
    std::vector<Seen> expected{
        {kWood, {-1}}, {kBall, {1}}, {kWood, {0}}, {kBall, {3}}, {kWood, {5, 2, 4}}};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(b.opaqueCalls(), 1u);
}

}  // namespace
}  // namespace pw::test
