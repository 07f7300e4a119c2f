#pragma once
#include <string>

#include "tools/content/SceneJson.h"

namespace pw::content {

// A template object written into a scene as its own objects, so that a copy can differ in its
// component fields: every "#id" of the template is prefixed with the copy's name, so several
// copies share a scene file without clashing.
Json copyTemplate(const Json& templateObject, const std::string& name);

// The first component of that type on an object description; throws when there is none.
Json& componentOf(Json& object, const std::string& type);

}  // namespace pw::content
