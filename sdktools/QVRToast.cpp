/*
 * Creation starts a coroutine task whose end calls the same DestroySelf that the constructor
 * exposes by name.
 */
#include "sdktools/QVRToast.h"

#include "engine/core/Runtime.h"

namespace pw {

QVRToast::QVRToast() {
    expose("DestroySelf", &QVRToast::DestroySelf);
}

void QVRToast::DestroySelf() {
    runtime().destroy(&object());
}

void QVRToast::onCreate() {
    startTask(expire());
}

Task QVRToast::expire() {
    co_await waitReal(lifetime);
    DestroySelf();
}

}  // namespace pw
