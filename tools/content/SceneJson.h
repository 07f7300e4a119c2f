#pragma once
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/content/Picture.h"

namespace pw::content {

// Scene and template files keep their members in the order they are written.
using Json = nlohmann::ordered_json;

// An object description of the scene format with a name (and an id for "#id" references when
// given).
Json node(const std::string& name, const std::string& id = "");
// A component of the given type with its fields.
Json component(const std::string& type, Json fields = Json::object());

// Adds to an object description and returns what was added.
Json& addChild(Json& parent, Json child);
Json& addComponent(Json& object, Json component);

// Numbers rounded to millimetres, so the files read well and stay the same on every machine.
double round3(double v);
Json vec2(double x, double y);
Json vec3(double x, double y, double z);
Json colour(const Rgba& c);
inline std::string idRef(const std::string& id) {
    return "#" + id;
}

// Writes JSON with two-space indents and a final newline, creating the folder.
void writeJson(const std::filesystem::path& file, const Json& value);

}  // namespace pw::content
