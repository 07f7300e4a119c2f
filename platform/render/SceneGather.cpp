#include "platform/render/SceneGather.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace pw {
namespace {

glm::mat4 localMatrix(const Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), t.localPosition);
    m *= glm::mat4_cast(t.localRotation);
    return glm::scale(m, t.localScale);
}

// Racers carry the tags the finish line reads; only their components are asked for a stack.
bool isRacer(const SceneObject& o) {
    return o.compareTag("Player") || o.compareTag("ai");
}

// `stretch`, when given, is drawn in the object's own frame: a carried stack's look.
void walk(SceneGather& g, SceneObject& o, const glm::mat4& parent, double seconds,
          const glm::mat4* stretch = nullptr) {
    if (!o.activeSelf()) return;
    glm::mat4 world = parent * localMatrix(o.transform());
    if (stretch) world *= *stretch;
    const SceneObject* stack = nullptr;
    glm::mat4 look(1.0f);
    for (const auto& c : o.components()) {
        Component* component = c.get();
        if (component->destroyed() || !component->enabled()) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(component)) {
            g.canvases.push_back(canvas);
            return;  // the canvas draws its whole tree
        }
        if (auto* r = dynamic_cast<Renderer*>(component)) {
            g.renderers.emplace_back(r, world);
        } else if (auto* text = dynamic_cast<Text*>(component)) {
            g.labels.emplace_back(text, world);
        } else if (auto* p = dynamic_cast<ParticleSystem*>(component)) {
            (p->space == ParticleSpace::Screen ? g.screenParticles : g.worldParticles).push_back(p);
        } else if (!stack && isRacer(o)) {
            stack = g.stacks.holderOf(*component, seconds, look);
        }
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        SceneObject& child = *o.child(i);
        walk(g, child, world, seconds, &child == stack ? &look : nullptr);
    }
}

}  // namespace

void SceneGather::collect(const Runtime& runtime) {
    renderers.clear();
    labels.clear();
    worldParticles.clear();
    screenParticles.clear();
    canvases.clear();
    double seconds = runtime.time().gameTime();
    runtime.forEachRoot(
        [this, seconds](SceneObject& root) { walk(*this, root, glm::mat4(1.0f), seconds); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
}

}  // namespace pw
