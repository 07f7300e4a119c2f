/*
 * Builds the JSON objects of scenes and writes them to disk. Children and components are moved
 * into their parent's list, and the reference returned lets the caller go on filling them in
 * place.
 */
#include "tools/content/SceneJson.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace pw::content {

Json node(const std::string& name, const std::string& id) {
    Json o = Json::object();
    o["name"] = name;
    if (!id.empty()) o["id"] = id;
    return o;
}

Json component(const std::string& type, Json fields) {
    Json c = Json::object();
    c["type"] = type;
    // Copied after the type, so a "type" among the fields would replace it.
    for (auto& [key, value] : fields.items()) c[key] = value;
    return c;
}

Json& addChild(Json& parent, Json child) {
    Json& list = parent["children"];
    // The first child turns the missing list into an array. A later child can move the list's
    // storage, so do not hold earlier references across further additions.
    list.push_back(std::move(child));
    return list.back();
}

Json& addComponent(Json& object, Json c) {
    Json& list = object["components"];
    list.push_back(std::move(c));
    return list.back();
}

double round3(double v) {
    double r = std::round(v * 1000.0) / 1000.0;
    return r == 0.0 ? 0.0 : r;  // no "-0.0" in the files
}

Json vec2(double x, double y) {
    return Json::array({round3(x), round3(y)});
}
Json vec3(double x, double y, double z) {
    return Json::array({round3(x), round3(y), round3(z)});
}
Json colour(const Rgba& c) {
    return Json::array({round3(c.r), round3(c.g), round3(c.b), round3(c.a)});
}

void writeJson(const std::filesystem::path& file, const Json& value) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << value.dump(2) << "\n";
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace pw::content
