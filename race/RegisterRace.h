#pragma once

namespace pw {

class ComponentRegistry;

// Registers the race's component types for scene files and resets the race's process-wide
// registrations for a new runtime.
void registerRace(ComponentRegistry& registry);

}  // namespace pw
