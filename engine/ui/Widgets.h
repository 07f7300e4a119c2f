#pragma once

namespace pw {

class ComponentRegistry;

// Registers the UI widget types for scene files.
void registerWidgets(ComponentRegistry& registry);

}  // namespace pw
