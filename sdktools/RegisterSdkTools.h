#pragma once

namespace pw {

class ComponentRegistry;

// Makes the SDK tools' component types usable in scene and template files.
void registerSdkTools(ComponentRegistry& registry);

}  // namespace pw
