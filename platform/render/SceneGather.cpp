/*
 * Walks the object tree once a frame and sorts what it finds into lists of things to draw. World
 * matrices are built on the way down, and a canvas ends the descent because it draws its own tree.
 * For racers, the walk also asks the stack springs for the look of the carried stack and hands it
 * to that child. The lists hold plain pointers, so they must not outlive the objects they came
 * from.
 */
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
    // Scale applies first, then rotation, then translation.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), t.localPosition);
    m *= glm::mat4_cast(t.localRotation);
    return glm::scale(m, t.localScale);
}

// Racers carry the tags the finish line reads; only their components are asked for a stack.
bool isRacer(const SceneObject& o) {
    return o.compareTag("Player") || o.compareTag("ai");
}

}  // namespace

SceneGather::Kind SceneGather::kindOf(const Component& component) {
    // The dynamic type is the key, so the chain of casts runs once per type; later components of
    // that type cost one lookup. Types that match nothing are remembered as Other.
    auto [it, added] = kinds_.try_emplace(&typeid(component), Kind::Other);
    if (added) {
        const Component* c = &component;
        if (dynamic_cast<const Canvas*>(c))
            it->second = Kind::Canvas;
        else if (dynamic_cast<const Renderer*>(c))
            it->second = Kind::Renderer;
        else if (dynamic_cast<const Text*>(c))
            it->second = Kind::Label;
        else if (dynamic_cast<const ParticleSystem*>(c))
            it->second = Kind::Particles;
    }
    return it->second;
}

void SceneGather::walk(SceneObject& o, const glm::mat4& parent, double seconds,
                       const glm::mat4* stretch) {
    // An inactive object hides its whole subtree.
    if (!o.activeSelf()) return;
    glm::mat4 world = parent * localMatrix(o.transform());
    // Multiplied on the right, the look acts in the object's own frame and passes down to its
    // children.
    if (stretch) world *= *stretch;
    const SceneObject* stack = nullptr;
    glm::mat4 look(1.0f);
    for (const auto& c : o.components()) {
        Component* component = c.get();
        if (component->destroyed() || !component->enabled()) continue;
        switch (kindOf(*component)) {
            case Kind::Canvas:
                canvases.push_back(static_cast<Canvas*>(component));
                // Components listed before the canvas have already been gathered. A disabled
                // canvas is skipped above, so its children are walked like any others.
                return;  // the canvas draws its whole tree
            case Kind::Renderer:
                renderers.emplace_back(static_cast<Renderer*>(component), world);
                break;
            case Kind::Label:
                labels.emplace_back(static_cast<Text*>(component), world);
                break;
            case Kind::Particles: {
                auto* p = static_cast<ParticleSystem*>(component);
                (p->space == ParticleSpace::Screen ? screenParticles : worldParticles).push_back(p);
                break;
            }
            case Kind::Other:
                // Asking also advances the racer's spring to the given time; once a holder is
                // found, no further component is asked.
                if (!stack && isRacer(o)) stack = stacks.holderOf(*component, seconds, look);
                break;
        }
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        SceneObject& child = *o.child(i);
        // Children come after the components because the look must be known first. It reaches the
        // holder only as a direct child of the racer.
        walk(child, world, seconds, &child == stack ? &look : nullptr);
    }
}

void SceneGather::collect(const Runtime& runtime) {
    renderers.clear();
    labels.clear();
    worldParticles.clear();
    screenParticles.clear();
    canvases.clear();
    double seconds = runtime.time().gameTime();
    runtime.forEachRoot(
        [this, seconds](SceneObject& root) { walk(root, glm::mat4(1.0f), seconds, nullptr); });
    // The stable sort keeps canvases of equal order as the walk met them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
}

}  // namespace pw
