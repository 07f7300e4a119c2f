/*
 * Turns scene objects into JSON in two forms: a full recursive one that ObjectReader can build
 * again, and a flat, rounded description of one object for traces. Both take the component data
 * from the registry's type entries, and differ in how their WriteContext spells references.
 * Components without a registered type appear in neither.
 */
#include "engine/assets/ObjectWriter.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace pw {
namespace {

bool within(const SceneObject& o, const SceneObject& root) {
    for (const SceneObject* p = &o; p; p = p->parent()) {
        if (p == &root) return true;
    }
    return false;
}

// Requires o to lie within root, since the recursion stops only there and would otherwise follow a
// null parent. From Canvas, a button in a panel gives "Canvas/Panel/Button".
std::string pathFrom(const SceneObject& o, const SceneObject& root) {
    return &o == &root ? root.name() : pathFrom(*o.parent(), root) + "/" + o.name();
}

Json writeObject(const SceneObject& o, const ComponentRegistry& registry, WriteContext& ctx) {
    const Transform& t = o.transform();
    const glm::quat& q = t.localRotation;
    // Numbers are written unrounded, unlike in describe, so a copy keeps its exact placement.
    Json out = {{"name", o.name()},
                {"tag", o.tag()},
                {"layer", o.layer()},
                {"active", o.activeSelf()},
                {"pos", {t.localPosition.x, t.localPosition.y, t.localPosition.z}},
                {"rotq", {q.x, q.y, q.z, q.w}},
                {"scale", {t.localScale.x, t.localScale.y, t.localScale.z}}};
    Json components = Json::array();
    for (auto& c : o.components()) {
        const ComponentRegistry::Type* type = registry.typeOf(*c);
        if (!type) continue;
        Json data = type->write(*c, ctx);
        // Set after write, so the type name stands even if the data holds a member called "type";
        // the reader finds the component by it.
        data["type"] = type->name;
        components.push_back(std::move(data));
    }
    out["components"] = std::move(components);
    Json children = Json::array();
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        children.push_back(writeObject(*o.child(i), registry, ctx));
    }
    out["children"] = std::move(children);
    return out;
}

// Rounded so that dumps do not show float noise.
double tidy(float v) {
    double r = std::round(static_cast<double>(v) * 10000.0) / 10000.0;
    // Turns negative zero into plain zero: -0.00001 rounds to -0.0, which would print with its
    // sign.
    return r == 0.0 ? 0.0 : r;
}

}  // namespace

Json ObjectWriter::copyOf(const SceneObject& root, const ComponentRegistry& registry) {
    WriteContext ctx;
    ctx.spell = [&root](const SceneObject& target) {
        if (within(target, root)) return pathFrom(target, root);
        // A target outside the subtree has no path from the copied root, so it is spelled by slot,
        // such as "$12:3", which ObjectReader::resolve turns back into the object.
        SlotId id = slotOf(target);
        return "$" + std::to_string(id.index) + ":" + std::to_string(id.generation);
    };
    return writeObject(root, registry, ctx);
}

TraceJson ObjectWriter::describe(const SceneObject& o, const ComponentRegistry& registry) {
    glm::vec3 p = o.transform().position();
    glm::vec3 s = o.transform().localScale;
    TraceJson out = {{"path", o.path()},
                     {"active", o.activeSelf()},
                     {"visible", o.activeInHierarchy()},
                     {"tag", o.tag()},
                     {"pos", {tidy(p.x), tidy(p.y), tidy(p.z)}},
                     {"scale", {tidy(s.x), tidy(s.y), tidy(s.z)}}};
    WriteContext ctx;
    ctx.spell = [](const SceneObject& target) { return target.path(); };
    for (auto& c : o.components()) {
        const ComponentRegistry::Type* type = registry.typeOf(*c);
        if (!type) continue;
        type->dump(*c, out, ctx);
    }
    return out;
}

}  // namespace pw
