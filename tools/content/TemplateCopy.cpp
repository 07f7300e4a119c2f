/*
 * Copies a JSON template object under a new name, keeping the links inside the copy pointing at
 * the copy's own ids, and finds a component on an object by its type.
 */
#include "tools/content/TemplateCopy.h"

#include <stdexcept>

namespace pw::content {
namespace {

void prefixIds(Json& value, const std::string& prefix) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() > 1 && text[0] == '#') value = "#" + prefix + text.substr(1);
    } else if (value.is_array()) {
        for (Json& v : value) prefixIds(v, prefix);
    } else if (value.is_object()) {
        for (auto& [key, v] : value.items()) {
            if (key == "id" && v.is_string()) {
                // Ids carry no "#": for a copy named "Tree", id "top" becomes "Tree.top" and
                // "#top" becomes "#Tree.top".
                v = prefix + v.get<std::string>();
            } else {
                prefixIds(v, prefix);
            }
        }
    }
}

}  // namespace

Json copyTemplate(const Json& templateObject, const std::string& name) {
    Json copy = templateObject;
    prefixIds(copy, name + ".");
    copy["name"] = name;
    return copy;
}

Json& componentOf(Json& object, const std::string& type) {
    // A missing "components" is added as null, which loops zero times and leads to the throw.
    for (Json& c : object["components"]) {
        if (c.value("type", "") == type) return c;
    }
    throw std::invalid_argument("template object '" + object.value("name", "") + "' has no " +
                                type);
}

}  // namespace pw::content
