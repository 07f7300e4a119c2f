#pragma once

namespace pw {

class ComponentRegistry;

// Registers the body and collider types for scene files.
void registerPhysics(ComponentRegistry& registry);

}  // namespace pw
