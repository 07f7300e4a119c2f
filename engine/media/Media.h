#pragma once

namespace pw {

class ComponentRegistry;

// Registers the camera, animation, particle, renderer and audio types for scene files.
void registerMedia(ComponentRegistry& registry);

}  // namespace pw
