#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/Gl.h"
#include "platform/render/InstanceBuffer.h"

namespace pw {

struct GpuMesh;

// What the copies of a mesh drawn in one call share: the mesh, its texture and whether the
// texture is tiled by the object's size.
struct MeshLook {
    const GpuMesh* mesh = nullptr;
    GLuint texture = 0;
    bool tiled = false;

    bool operator==(const MeshLook&) const = default;
};

// A frame's meshes gathered into instanced draw calls. Opaque meshes are taken near to far, so
// that the depth test spares the shading of what lies behind, and those of one look share a
// call: the looks in the order of their nearest mesh, each look's meshes near to far.
// See-through meshes are drawn far to near after them, and only neighbours in that order share
// a call, so that they blend as they would one by one. Meshes as far as each other keep the
// order they came in. The storage is kept from frame to frame.
class MeshBatches {
  public:
    struct Call {
        MeshLook look;
        std::size_t first = 0;  // in instances()
        std::size_t count = 0;
    };

    void clear();
    // `depth` is the mesh's distance from the eye.
    void add(const MeshLook& look, const MeshInstance& instance, float depth, bool seeThrough);
    // Orders what was added into calls: the opaque ones first, then the see-through ones.
    void build();

    const std::vector<MeshInstance>& instances() const { return instances_; }
    const std::vector<Call>& calls() const { return calls_; }
    std::size_t opaqueCalls() const { return opaqueCalls_; }

  private:
    struct Queued {
        MeshLook look;
        MeshInstance instance;
        float depth;
    };

    // Sorts `order_` over `queued` by depth, nearest first or farthest first.
    void sortByDepth(const std::vector<Queued>& queued, bool nearFirst);
    std::uint32_t opaqueCallOf(const MeshLook& look);

    std::vector<Queued> opaque_, seeThrough_;
    std::vector<std::uint32_t> order_;   // indices into one of the queues
    std::vector<std::uint32_t> callOf_;  // the call of each opaque mesh, in `order_`
    std::vector<MeshInstance> instances_;
    std::vector<Call> calls_;
    std::size_t opaqueCalls_ = 0;
};

}  // namespace pw
