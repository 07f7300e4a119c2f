/*
 * Adds the ad manager to a component registry under its own class name.
 */
#include "ads/manager/RegisterAdManager.h"

#include "ads/manager/QVROrvoAdManager.h"
#include "engine/assets/ComponentRegistry.h"

namespace pw {

void registerAdManager(ComponentRegistry& registry) {
    registry.add<QVROrvoAdManager>("QVROrvoAdManager");
}

}  // namespace pw
