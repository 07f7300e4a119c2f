#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace pw {

// Shows or hides a scene-authored object; an unset reference is skipped.
inline void setShown(const ObjectRef& object, bool shown) {
    if (SceneObject* o = object.get()) o->setActive(shown);
}

// Writes a scene-authored label; an unset reference is skipped.
inline void setLabel(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->text = text;
}

}  // namespace pw
