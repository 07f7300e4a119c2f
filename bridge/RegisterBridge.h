#pragma once

namespace pw {

class ComponentRegistry;

// Makes the bridge's component type usable in scene and template files.
void registerBridge(ComponentRegistry& registry);

}  // namespace pw
