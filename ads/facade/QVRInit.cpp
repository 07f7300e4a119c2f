/*
 * Creates the ad manager from its template in a start-up hook that install registers, and logs a
 * line when the template or its component is absent.
 */
#include "ads/facade/QVRInit.h"

#include "ads/manager/QVROrvoAdManager.h"
#include "engine/core/Runtime.h"

namespace pw {

void QVRInit::install(Runtime& runtime) {
    isInit = false;
    runtime.addStartupHook(&QVRInit::AdManageInit);
}

void QVRInit::AdManageInit() {
    Runtime* rt = Runtime::current();
    if (isInit || !rt) return;
    // Set before the template is tried, so a failed start is not repeated until install clears the
    // flag.
    isInit = true;
    SceneObject* manager = rt->instantiateResource(kManager);
    if (!manager) {
        rt->log().write(std::string("ad SDK not started: missing the template \"") + kManager +
                        "\"");
        return;
    }
    manager->setName(kManager);
    if (!manager->getComponent<QVROrvoAdManager>()) {
        rt->log().write(std::string("ad SDK not started: the template \"") + kManager +
                        "\" carries no QVROrvoAdManager");
    }
}

}  // namespace pw
