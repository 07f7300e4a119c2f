#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/GlProgram.h"
#include "platform/render/InstanceBuffer.h"
#include "platform/render/MeshBatches.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/Painter.h"
#include "platform/render/SceneGather.h"

namespace pw {

class Camera;
class Log;
class Material;
class Runtime;

// The 3D view from the main camera: meshes lit by one sun and the sky, with their materials'
// colours and "_MainTex" textures (tiled by the object's size on boxes and planes), the runner
// figures posed from their controllers, then particles and world labels. Meshes wholly out of
// view are left out; the rest are drawn instanced, one call for each mesh and texture they
// share (see MeshBatches), each copy with its own place, size and colour.
class WorldPass {
  public:
    explicit WorldPass(bool gles);

    // Draws into the bound framebuffer; `aspect` is its width over height.
    void draw(Runtime& runtime, const SceneGather& scene, Painter& painter, float aspect,
              float rasterScale);
    // Draw calls of meshes made since the pass was made.
    std::uint64_t drawCalls() const { return drawCalls_; }

  private:
    void queue(const Renderer& renderer, const glm::mat4& world, Painter& painter,
               const glm::vec3& eye, double seconds, Log& log);
    void queueRunner(const Renderer& renderer, const glm::mat4& world, const glm::vec4& color,
                     GLuint texture, const glm::vec3& eye, double seconds);
    void add(const MeshLook& look, const glm::mat4& model, const glm::vec4& color,
             const glm::vec3& eye);
    // Makes the batches' calls from `from` up to `to`.
    void drawBatches(std::size_t from, std::size_t to);
    void drawParticles(const SceneGather& scene, Painter& painter, const Camera& camera);
    void drawLabels(const SceneGather& scene, Painter& painter, float rasterScale);
    float advancePhase(const Renderer& renderer, float cadence, double seconds);

    std::unique_ptr<GlProgram> program_;
    GLint viewProj_, tiled_, light_;
    MeshLibrary meshes_;
    glm::mat4 viewProjection_{1.0f};
    MeshBatches batches_;
    InstanceBuffer instances_;
    struct Gait {
        float phase = 0.0f;
        double seconds = 0.0;
    };
    std::unordered_map<std::uint64_t, Gait> gaits_;
    double lastSweep_ = 0.0;
    std::set<std::string, std::less<>> unknownMeshes_;
    std::uint64_t drawCalls_ = 0;
};

}  // namespace pw
