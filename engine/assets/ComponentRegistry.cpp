/*
 * Finds a type by name, or by a component's dynamic class through its registered name; an
 * unregistered one gives null.
 */
#include "engine/assets/ComponentRegistry.h"

namespace pw {

const ComponentRegistry::Type* ComponentRegistry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

const ComponentRegistry::Type* ComponentRegistry::typeOf(const Component& component) const {
    // typeid sees the most derived class, so registering a base does not cover its subclasses.
    auto it = byType_.find(std::type_index(typeid(component)));
    return it == byType_.end() ? nullptr : find(it->second);
}

}  // namespace pw
