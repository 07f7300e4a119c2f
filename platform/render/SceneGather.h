#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/render/StackLook.h"

namespace pw {

class Canvas;
class Component;
class ParticleSystem;
class Renderer;
class Runtime;
class SceneObject;
class Text;

// What one frame draws, gathered in one walk over the active objects: renderers, world labels
// and particle systems with their objects' world matrices (the racers' carried stacks as they
// look), and the screen's canvases.
struct SceneGather {
    std::vector<std::pair<Renderer*, glm::mat4>> renderers;
    std::vector<std::pair<Text*, glm::mat4>> labels;
    std::vector<ParticleSystem*> worldParticles;
    // Screen-space systems outside any canvas; those inside one are drawn with their canvas.
    std::vector<ParticleSystem*> screenParticles;
    // The outermost canvases, by sort order (ties in hierarchy order).
    std::vector<Canvas*> canvases;

    // Refills the lists (their storage is kept from frame to frame).
    void collect(const Runtime& runtime);

    StackLook stacks;

  private:
    enum class Kind : std::uint8_t { Other, Canvas, Renderer, Label, Particles };

    // What a component is to the frame, found once for each component type.
    Kind kindOf(const Component& component);
    // `stretch`, when given, is drawn in the object's own frame: a carried stack's look.
    void walk(SceneObject& object, const glm::mat4& parent, double seconds,
              const glm::mat4* stretch);

    std::unordered_map<const std::type_info*, Kind> kinds_;
};

}  // namespace pw
