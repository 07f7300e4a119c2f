#pragma once
#include <cstdint>

#include "engine/core/Ref.h"

namespace pw {

// A number for a live component, distinct from every other component's (also a later one in
// the same slot) and never 0; the player keys what it keeps per component by it.
inline std::uint64_t componentKey(const Component& component) {
    SlotId id = slotOf(component);
    return (static_cast<std::uint64_t>(id.generation) << 32) | (std::uint64_t{id.index} + 1);
}

}  // namespace pw
