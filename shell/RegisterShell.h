#pragma once

namespace pw {

class ComponentRegistry;

// Registers the game shell's component types for scene files and resets its process-wide
// state for a new runtime.
void registerShell(ComponentRegistry& registry);

}  // namespace pw
