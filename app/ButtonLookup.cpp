/*
 * Searches the runtime's scene objects for the first one with a usable Button and a matching path.
 */
#include "app/ButtonLookup.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"

namespace pw {

Button* findButton(Runtime& runtime, const std::string& name) {
    SceneObject* o = runtime.findFirst([&name](SceneObject& o) {
        auto* b = o.getComponent<Button>();
        // The null test must come first, because objects without a Button are visited too.
        return b && b->isActiveAndEnabled() && o.pathEndsWith(name);
    });
    return o ? o->getComponent<Button>() : nullptr;
}

}  // namespace pw
