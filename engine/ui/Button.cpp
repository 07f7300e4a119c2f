/*
 * Runs a click: the authored bindings first, then the code listeners, each from a copy so that a
 * handler may change the originals meanwhile.
 */
#include "engine/ui/Button.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace pw {

bool Button::click() {
    if (!interactable) return false;
    // Keeps the runtime itself, so endClick runs on every way out, even after a handler has
    // destroyed this button.
    struct Clicking {
        Runtime& rt;
        ~Clicking() { rt.endClick(); }
    } clicking{runtime()};
    clicking.rt.beginClick(*this);
    Ref<Component> self(this);
    auto calls = onClick;
    for (const ButtonCall& call : calls) {
        SceneObject* target = call.target.get();
        if (!target) continue;
        if (call.method == kSetActive) {
            target->setActive(call.number.value_or(1) != 0);
            continue;
        }
        CallArg arg;
        if (call.text) arg = *call.text;
        if (call.number) arg = *call.number;
        if (!target->callByName(call.method, arg)) {
            logLine("button " + object().name() + ": no " + call.method + " on " + target->name());
        }
    }
    // A binding may have destroyed the button, and listeners_ with it.
    if (!self) return true;
    auto listeners = listeners_;
    for (auto& l : listeners) {
        if (l) l();
    }
    return true;
}

}  // namespace pw
