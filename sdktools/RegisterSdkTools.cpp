/*
 * Ties each SDK tool component type to a string name in the registry it is given. The names are
 * plain literals, so renaming a class does not change the name it is registered under.
 */
#include "sdktools/RegisterSdkTools.h"

#include "engine/assets/ComponentRegistry.h"
#include "sdktools/QVRAgeAppropriate.h"
#include "sdktools/QVRBtn.h"
#include "sdktools/QVRPrivacyPolicy.h"
#include "sdktools/QVRTestAds.h"
#include "sdktools/QVRToast.h"
#include "sdktools/QVRTools.h"

namespace pw {

void registerSdkTools(ComponentRegistry& registry) {
    registry.add<QVRTools>("QVRTools");
    registry.add<QVRPrivacyPolicy>("QVRPrivacyPolicy");
    registry.add<QVRAgeAppropriate>("QVRAgeAppropriate");
    registry.add<QVRToast>("QVRToast");
    registry.add<QVRBtn>("QVRBtn");
    registry.add<QVRTestAds>("QVRTestAds");
}

}  // namespace pw
