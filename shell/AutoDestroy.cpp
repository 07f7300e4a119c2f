/*
 * onCreate exposes DestroySelf by name, then schedules that name to run after delayTime.
 */
#include "shell/AutoDestroy.h"

#include "engine/core/Runtime.h"

namespace pw {

void AutoDestroy::onCreate() {
    expose("DestroySelf", &AutoDestroy::DestroySelf);
    callLater("DestroySelf", delayTime);
}

void AutoDestroy::DestroySelf() {
    runtime().destroy(&object());
}

}  // namespace pw
