/*
 * Ties the type name "QVRBridge" to its C++ class in the registry.
 */
#include "bridge/RegisterBridge.h"

#include "bridge/QVRBridge.h"
#include "engine/assets/ComponentRegistry.h"

namespace pw {

void registerBridge(ComponentRegistry& registry) {
    registry.add<QVRBridge>("QVRBridge");
}

}  // namespace pw
