/*
 * Draws the 3D scene through the main camera: meshes in instanced batches, then particles and text
 * labels. Each frame the renderers that may show are turned into mesh instances, grouped into
 * calls and uploaded before anything is drawn. Opaque calls come first, with depth writes; blended
 * ones, and then the particle and label quads, test depth without writing it. The view-projection
 * matrix is set before queuing because culling reads it. Between frames the pass keeps the gait
 * phase of each runner figure, dropped once the figure has not been queued for some seconds.
 */
#include "platform/render/WorldPass.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Runtime.h"
#include "engine/media/Animator.h"
#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Text.h"
#include "platform/ComponentKey.h"
#include "platform/render/RunnerPose.h"
#include "platform/render/ViewCulling.h"

namespace pw {
namespace {

// A mat4 attribute takes four locations and a mat3 three, hence 3 to 6 for the model and 7 to 9
// for the normal matrix; the instance attributes have to be set up to match.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Per instance.
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec3 aScale;
layout(location = 11) in vec4 aColor;
uniform mat4 uViewProj;
uniform float uTiled;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
void main() {
    gl_Position = uViewProj * (aModel * vec4(aPosition, 1.0));
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    if (uTiled > 0.5) {
        // One texture repeat every two units of the object's size, on the face's own axes.
        vec3 p = aPosition * aScale * 0.5;
        vec3 n = abs(aNormal);
        vUv = n.y > 0.5 ? p.xz : (n.x > 0.5 ? p.zy : p.xy);
    }
}
)";

// Light is a base, a little more for faces turned up, and the sun. With the sun direction below, a
// level top face gets 0.42 + 0.12 + 0.5 * 0.84 = 0.96 and an underside 0.42 - 0.12 = 0.30. The
// normal is normalised again because interpolation can shorten it.
const char* kFragment = R"(
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uLight;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float light = 0.42 + 0.12 * n.y + 0.5 * max(dot(n, uLight), 0.0);
    vec4 c = texture(uTexture, vUv) * vColor;
    fragColor = vec4(c.rgb * light, c.a);
}
)";

constexpr float kBlendedBelow = 0.99f;
constexpr double kGaitKeep = 5.0;  // seconds a figure's gait is kept without being drawn
const glm::vec3 kSun = glm::normalize(glm::vec3(0.35f, 1.0f, -0.55f));
const glm::vec4 kDefaultColor{0.8f, 0.8f, 0.8f, 1.0f};

// The world's frame is left-handed (x right, y up, z forward), like the engine's cameras; the
// view turns it into OpenGL's right-handed eye space looking down -z.
glm::mat4 viewMatrix(const Transform& eye) {
    glm::mat4 camera =
        glm::translate(glm::mat4(1.0f), eye.position()) * glm::mat4_cast(eye.rotation());
    // A point 5 units ahead of the camera has z 5 after the inverse and -5 after the mirror, which
    // is in front for OpenGL.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(camera);
}

glm::vec3 scaleOf(const glm::mat4& m) {
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
            glm::length(glm::vec3(m[2]))};
}

}  // namespace

WorldPass::WorldPass(bool gles) : program_(std::make_unique<GlProgram>(gles, kVertex, kFragment)) {
    viewProj_ = program_->uniform("uViewProj");
    tiled_ = program_->uniform("uTiled");
    light_ = program_->uniform("uLight");
}

float WorldPass::advancePhase(const Renderer& renderer, float cadence, double seconds) {
    Gait& gait = gaits_[componentKey(renderer)];
    // The step is held between 0 and a quarter second, so a figure queued again after a pause, or
    // a clock set back, makes no leap. At cadence 2 and a step of 0.1, phase 0.9 becomes 1.1 and
    // wraps to 0.1.
    double step = std::clamp(seconds - gait.seconds, 0.0, 0.25);
    gait.phase = std::fmod(gait.phase + cadence * static_cast<float>(step), 1.0f);
    gait.seconds = seconds;
    return gait.phase;
}

void WorldPass::queueRunner(const Renderer& renderer, const glm::mat4& world,
                            const glm::vec4& color, GLuint texture, const glm::vec3& eye,
                            double seconds) {
    RunnerControls controls =
        RunnerControls::from(renderer.object().getComponentInParent<Animator>());
    // The gait moves on before the parts are culled, so a runner out of view keeps its stride and
    // is not swept away.
    float phase = advancePhase(renderer, runnerCadence(controls), seconds);
    const GpuMesh* capsule = meshes_.get("Capsule");
    const GpuMesh* sphere = meshes_.get("Sphere");
    // Seven tenths of a fixed light tone: a pure red runner gets a head of (1, 0.60, 0.50).
    glm::vec4 skin = glm::mix(color, glm::vec4(1.0f, 0.86f, 0.72f, 1.0f), 0.7f);
    for (const RunnerPart& part : poseRunner(controls, phase, static_cast<float>(seconds))) {
        add({part.head ? sphere : capsule, texture, false}, world * part.local,
            part.head ? skin : color, eye);
    }
}

void WorldPass::queue(const Renderer& renderer, const glm::mat4& world, Painter& painter,
                      const glm::vec3& eye, double seconds, Log& log) {
    const Material* material = renderer.sharedMaterial.get();
    glm::vec4 color = material ? material->color : kDefaultColor;
    GLuint texture = painter.textures().white();
    if (material) {
        for (const TextureProperty& p : material->textures) {
            if (p.name != "_MainTex" || p.texture.empty()) continue;
            // A picture that cannot be had leaves the white pixel in place, so the material's
            // colour alone shows.
            if (const GpuTexture* t =
                    painter.textures().get(PictureKind::Surface, p.texture.name)) {
                texture = t->id;
            }
        }
    }
    if (renderer.mesh.name == "Runner") {
        queueRunner(renderer, world, color, texture, eye, seconds);
        return;
    }
    const GpuMesh* mesh = meshes_.get(renderer.mesh.name);
    if (!mesh) {
        // `insert` tells whether the name is new, so an unknown mesh is logged once and not every
        // frame; an empty name is passed over silently.
        if (!renderer.mesh.empty() && unknownMeshes_.insert(renderer.mesh.name).second) {
            log.write("mesh " + renderer.mesh.name + " is no built-in mesh; it is not drawn");
        }
        return;
    }
    bool tiled = renderer.mesh.name == "Cube" || renderer.mesh.name == "Plane";
    add({mesh, texture, tiled}, world, color, eye);
}

void WorldPass::add(const MeshLook& look, const glm::mat4& model, const glm::vec4& color,
                    const glm::vec3& eye) {
    if (!boxMayShow(viewProjection_ * model, look.mesh->low, look.mesh->high)) return;
    // Normals take the inverse transpose: under a scale of 2 along x their x part is halved, which
    // keeps them square to the surface.
    MeshInstance instance{model, glm::inverseTranspose(glm::mat3(model)), scaleOf(model), color};
    float depth = glm::length(glm::vec3(model[3]) - eye);
    batches_.add(look, instance, depth, color.a < kBlendedBelow);
}

void WorldPass::drawBatches(std::size_t from, std::size_t to) {
    const std::vector<MeshBatches::Call>& calls = batches_.calls();
    for (std::size_t i = from; i < to; ++i) {
        const MeshBatches::Call& call = calls[i];
        glUniform1f(tiled_, call.look.tiled ? 1.0f : 0.0f);
        glBindTexture(GL_TEXTURE_2D, call.look.texture);
        call.look.mesh->bind();
        instances_.bindFrom(call.first);
        call.look.mesh->draw(static_cast<GLsizei>(call.count));
    }
    drawCalls_ += to - from;
    glBindVertexArray(0);
}

void WorldPass::drawParticles(const SceneGather& scene, Painter& painter, const Camera& camera) {
    glm::vec3 right = camera.transform().right();
    glm::vec3 up = camera.transform().up();
    for (const ParticleSystem* system : scene.worldParticles) {
        for (const Particle& p : system->particles()) {
            float r = system->sizeOf(p) * 0.5f;
            float life = p.startLifetime > 0.0f ? p.remainingLifetime / p.startLifetime : 1.0f;
            glm::vec4 color = p.color;
            // Full strength until the last third of life, then a fade: with 0.2 left, alpha is
            // multiplied by 0.6.
            color.a *= std::clamp(life * 3.0f, 0.0f, 1.0f);
            // Corners are laid along the camera's right and up, so the quad faces the viewer.
            glm::vec3 a = p.position - right * r - up * r, b = p.position + right * r - up * r;
            glm::vec3 c = p.position + right * r + up * r, d = p.position - right * r + up * r;
            painter.batch().quad({a, b, c, d}, {0, 0}, {1, 1}, color, painter.textures().white(),
                                 QuadMode::Spot);
        }
    }
}

// A world label lies in its object's x-y plane, centred on it, one font-size unit being 0.01
// scene units.
void WorldPass::drawLabels(const SceneGather& scene, Painter& painter, float rasterScale) {
    constexpr float kUnit = 0.01f;
    for (const auto& [text, world] : scene.labels) {
        if (text->text.empty()) continue;
        auto pixels = static_cast<float>(text->fontSize);
        // A box of 0 by 0 neither wraps nor shrinks the text, so lines break only at newlines.
        const TextBlock& laid = painter.layouts().layout(
            componentKey(*text), painter.font(), text->text, pixels, text->lineSpacing, {0, 0});
        float width = 0.0f;
        for (const TextLine& line : laid.lines) width = std::max(width, line.width);
        glm::vec2 box(width, laid.height());
        // Read from the right: the shift by half the box happens in font units, then the scale. A
        // 200 by 50 block is moved by (-100, -25) and ends up 2 by 0.5 units in the object's
        // frame, centred on it.
        glm::mat4 place = world * glm::scale(glm::mat4(1.0f), glm::vec3(kUnit, kUnit, 1.0f)) *
                          glm::translate(glm::mat4(1.0f), glm::vec3(-box * 0.5f, 0.0f));
        // Glyphs at a size that stays sharp at the label's usual distance.
        painter.block(laid, box, place, text->color, rasterScale * 2.0f);
    }
}

void WorldPass::draw(Runtime& runtime, const SceneGather& scene, Painter& painter, float aspect,
                     float rasterScale) {
    Camera* camera = Camera::main(runtime);
    if (!camera) return;
    glm::mat4 projection = glm::perspective(glm::radians(camera->fieldOfView), aspect,
                                            camera->nearClip, camera->farClip);
    viewProjection_ = projection * viewMatrix(camera->transform());
    glm::vec3 eye = camera->transform().position();
    double seconds = runtime.time().gameTime();

    batches_.clear();
    for (const auto& [renderer, world] : scene.renderers)
        queue(*renderer, world, painter, eye, seconds, runtime.log());
    batches_.build();
    instances_.upload(batches_.instances());

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // The view's mirror turns the meshes' counter-clockwise faces clockwise on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    program_->use();
    glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(viewProjection_));
    glUniform3fv(light_, 1, glm::value_ptr(kSun));
    glActiveTexture(GL_TEXTURE0);
    drawBatches(0, batches_.opaqueCalls());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by opaque ones but must not hide each other, so they leave
    // the depth buffer untouched.
    glDepthMask(GL_FALSE);
    drawBatches(batches_.opaqueCalls(), batches_.calls().size());

    glDisable(GL_CULL_FACE);
    painter.batch().begin(viewProjection_);
    drawParticles(scene, painter, *camera);
    drawLabels(scene, painter, rasterScale);
    // Flushed before the depth state is restored, so that the quads still test depth and do not
    // write it.
    painter.batch().flush();
    // glClear leaves the depth buffer alone while the mask is off, so a later clear relies on
    // this.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);

    // Sweeps are over 5 seconds apart, so with steady frames an unused gait goes some 5 to 10
    // seconds after its last use.
    if (seconds - lastSweep_ > kGaitKeep) {
        std::erase_if(gaits_,
                      [&](const auto& g) { return seconds - g.second.seconds > kGaitKeep; });
        lastSweep_ = seconds;
    }
}

}  // namespace pw
