#pragma once

namespace pw {

class ComponentRegistry;

// Makes the ad manager's component type usable in template files.
void registerAdManager(ComponentRegistry& registry);

}  // namespace pw
