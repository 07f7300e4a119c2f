#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace pw {

class Runtime;

// What the page's script may look at of a running game (tests, the browser's console), as JSON:
// "scene" (the active scene's index and name, and the frame), "store" (every stored value),
// "pointer" (as the game reads it), "object" NAME (as a script's object dump, with the object's
// heading and, for a widget, its screen rectangle) or "widgets" (the path and screen rectangle
// of every active widget that draws an image or a text); null for what is not there.
nlohmann::json peekGame(Runtime& runtime, const std::string& what, const std::string& name);

}  // namespace pw
