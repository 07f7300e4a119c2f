/*
 * Turns the store, the whole scene or one object into JSON and writes each as a single trace
 * event.
 */
#include "app/Dumps.h"

#include "engine/assets/ObjectWriter.h"
#include "engine/core/Runtime.h"

namespace pw {

void dumpStore(Runtime& rt) {
    TraceJson values = TraceJson::object();
    for (auto& [key, value] : rt.store().all()) values[key] = value;
    rt.trace().write("store_dump", {{"values", values}});
}

void dumpScene(Runtime& rt) {
    TraceJson objects = TraceJson::array();
    // A std::function, because the lambda calls itself by name. A parent is listed before its
    // children, and they follow in child order.
    std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
        objects.push_back(ObjectWriter::describe(o, rt.registry()));
        for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
    };
    for (SceneObject* root : rt.roots()) walk(*root);
    rt.trace().write("scene_dump", {{"objects", objects}});
}

bool dumpObject(Runtime& rt, const std::string& nameOrPath) {
    SceneObject* o = rt.findAny(nameOrPath);
    if (!o) return false;
    rt.trace().write("object", ObjectWriter::describe(*o, rt.registry()));
    return true;
}

}  // namespace pw
