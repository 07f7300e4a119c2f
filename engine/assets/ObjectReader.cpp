/*
 * Builds live scene objects from JSON descriptions, for scenes, templates and copies. Each object
 * is checked, created, placed, given its components and then its children, while references are
 * collected as fixups that run once all roots exist. Activation comes last, and only when the
 * outermost build ends, so nested templates wait for the file that uses them. ctx_ carries the
 * prefix and member named in errors, so its updates must keep step with the reading.
 */
#include "engine/assets/ObjectReader.h"

#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <set>

#include "engine/assets/AssetError.h"
#include "engine/assets/FieldRange.h"
#include "engine/core/ComponentLife.h"
#include "engine/core/Finite.h"
#include "engine/core/Runtime.h"

namespace pw {
namespace {

const std::set<std::string> kObjectMembers = {"name",   "id",         "tag",      "layer",
                                              "active", "pos",        "rot",      "rotq",
                                              "scale",  "components", "children", "template"};

// Ends a build even when reading throws, so the runtime is never left mid-build.
struct BuildScope {
    explicit BuildScope(Runtime& rt) : rt(rt) { rt.beginBuild(); }
    ~BuildScope() {
        if (!ended) rt.endBuild();
    }
    // Sets ended first, so the destructor does not end the same build twice. The result tells
    // whether this was the outermost build.
    bool end() {
        ended = true;
        return rt.endBuild();
    }
    Runtime& rt;
    bool ended = false;
};

// How far objects may be placed, scaled and turned. The quaternion is normalised once read (so a
// copy of an object, whose rotation is written out as it is, may hold one a rounding above 1).
constexpr FieldRange kScaleRange{-1e4, 1e4};
constexpr FieldRange kDegreesRange{-1e5, 1e5};
constexpr FieldRange kQuaternionRange{-1e6, 1e6};
// Normalising divides by the length, so a quaternion near zero would give huge or undefined
// components.
constexpr float kMinQuaternionLength = 1e-6f;

}  // namespace

ObjectReader::ObjectReader(Runtime& runtime, std::string file) : runtime_(runtime) {
    ctx_.file = std::move(file);
    // The callback captures this, so a reader must stay at its address for as long as ctx_ is
    // used.
    ctx_.resolve = [this](const std::string& text) { return resolve(text); };
}

SceneObject* ObjectReader::build(const Json& object, SceneObject* parent) {
    BuildScope scope(runtime_);
    SceneObject* root = nullptr;
    try {
        root = &readObject(object, parent);
        // Must come before the fixups, since resolve looks for paths in roots_.
        roots_.emplace_back(root);
        for (auto& fix : ctx_.fixups) fix();
        checkWorldPlacements();
    } catch (...) {
        // root is null if readObject threw, so the partial tree is removed through top_. This
        // happens while the build is still open, as scope ends it only on leaving the function.
        runtime_.destroy(top_.get());
        throw;
    }
    // For a template used inside another file the outer build is still open, so this is false and
    // the outer reader activates the whole tree.
    if (scope.end()) finish(roots_);
    return root;
}

void ObjectReader::buildScene(const Json& scene) {
    beginScene(scene);
    BuildScope scope(runtime_);
    while (buildNext()) {
    }
    finishScene();
    if (scope.end()) finish(roots_);
}

void ObjectReader::beginScene(const Json& scene) {
    if (!scene.is_object()) ctx_.fail("expected a scene object");
    for (auto it = scene.begin(); it != scene.end(); ++it) {
        if (it.key() != "objects" && it.key() != "name") {
            ctx_.member = it.key();
            ctx_.fail("unknown member");
        }
    }
    auto objects = scene.find("objects");
    if (objects != scene.end() && !objects->is_array()) {
        ctx_.member = "objects";
        ctx_.fail("expected an array");
    }
    // A scene without "objects" is valid and builds nothing. "name" is accepted but not read here.
    sceneObjects_ = objects != scene.end() ? &*objects : nullptr;
    nextObject_ = 0;
}

bool ObjectReader::buildNext() {
    if (!sceneObjects_ || nextObject_ >= sceneObjects_->size()) return false;
    // The index moves on before the object is read, so an object that throws is not read again by
    // a later call.
    roots_.emplace_back(&readObject((*sceneObjects_)[nextObject_++], nullptr));
    return true;
}

void ObjectReader::finishScene() {
    // Run after the last root, so a reference in the first root can name an object of any later
    // one.
    for (auto& fix : ctx_.fixups) fix();
    checkWorldPlacements();
}

// Placements that are each in range can still compose, through deep nesting, to a world
// position or scale beyond a float, which physics and the trace could only hold as "not a
// number". A template used inside a file is placed by that file, which checks it.
void ObjectReader::checkWorldPlacements() {
    if (templateDepth_ > 0) return;
    // A std::function because the lambda calls itself for the children.
    std::function<void(const SceneObject&)> check = [&](const SceneObject& o) {
        const Transform& t = o.transform();
        // For example, ten nested objects each scaled by 1e4 compose to 1e40, while a float ends
        // near 3.4e38.
        if (!allFinite(t.position()) || !allFinite(t.lossyScale())) {
            ctx_.prefix.clear();
            ctx_.member = o.path();
            ctx_.fail(
                "its world position or scale, composed through its parents, does not fit "
                "a float");
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) check(*o.child(i));
    };
    for (const ObjectRef& r : roots_) {
        if (const SceneObject* o = r.get()) check(*o);
    }
}

void ObjectReader::finish(const std::vector<ObjectRef>& roots) {
    for (const ObjectRef& r : roots) {
        if (SceneObject* o = r.get()) ComponentLife::activate(*o);
    }
}

SceneObject& ObjectReader::readObject(const Json& j, SceneObject* parent) {
    if (!j.is_object()) ctx_.fail("expected an object description");
    if (j.contains("template")) return readTemplateUse(j, parent);
    // All member names are checked before the object is created, so a misspelt one fails without
    // leaving an object behind.
    for (auto it = j.begin(); it != j.end(); ++it) {
        ctx_.member = it.key();
        if (!kObjectMembers.count(it.key())) ctx_.fail("unknown member");
    }
    std::string name;
    if (j.contains("name")) {
        ctx_.member = "name";
        readMember(j["name"], name, ctx_);
    }
    SceneObject& o = runtime_.createObject(name, parent);
    // Set as soon as the first object exists, so that build can remove it if anything below
    // throws.
    if (!top_) top_ = ObjectRef(o);
    readPlacement(o, j);
    if (j.contains("components")) {
        ctx_.member = "components";
        if (!j["components"].is_array()) ctx_.fail("expected an array");
        for (const Json& c : j["components"]) readComponent(o, c);
    }
    if (j.contains("children")) {
        ctx_.member = "children";
        if (!j["children"].is_array()) ctx_.fail("expected an array");
        // Each child goes through readObject again, so it may itself be a template use.
        for (const Json& c : j["children"]) readObject(c, &o);
    }
    // Otherwise a later failure would be reported under the last member read here.
    ctx_.member.clear();
    return o;
}

// {"template": "Path", ...placement}: a copy of a template resource, placed and named here.
SceneObject& ObjectReader::readTemplateUse(const Json& j, SceneObject* parent) {
    ctx_.member = "template";
    std::string path;
    readMember(j["template"], path, ctx_);
    for (auto it = j.begin(); it != j.end(); ++it) {
        ctx_.member = it.key();
        if (it.key() == "components" || it.key() == "children" || !kObjectMembers.count(it.key())) {
            ctx_.fail("not allowed beside a template");
        }
    }
    ctx_.member = "template";
    auto file = runtime_.resources().findResource(path);
    if (!file) ctx_.fail("no template resource " + quote(path));
    // A template that uses itself reaches this: readers at depths 0 to 15 may open another, and
    // the one at depth 16 fails.
    if (templateDepth_ >= kMaxTemplateDepth) {
        ctx_.fail("templates nest more than " + std::to_string(kMaxTemplateDepth) +
                  " deep (does a template use itself?)");
    }
    // The nested reader has its own ids, roots and fixups, so ids inside the template cannot be
    // named from this file, nor this file's ids from the template.
    ObjectReader nested(runtime_, runtime_.resources().displayName(*file));
    nested.templateDepth_ = templateDepth_ + 1;
    // The template's references are resolved within this call, before the root is renamed below,
    // so its paths use the name written in the template.
    SceneObject& o = *nested.build(Resources::readJson(*file), parent);
    if (!top_) top_ = ObjectRef(o);
    if (j.contains("name")) {
        ctx_.member = "name";
        std::string name = o.name();
        readMember(j["name"], name, ctx_);
        o.setName(name);
    }
    // Members given here replace the template's values; those left out keep them.
    readPlacement(o, j);
    return o;
}

void ObjectReader::readPlacement(SceneObject& o, const Json& j) {
    // Returns false and leaves value alone when the key is absent, so the caller's setters run
    // only for members that were given.
    auto member = [&](const char* key, auto& value) {
        if (!j.contains(key)) return false;
        ctx_.member = key;
        readMember(j[key], value, ctx_);
        return true;
    };
    auto ranged = [&](const char* key, auto& value, FieldRange range) {
        if (!member(key, value)) return false;
        using V = std::decay_t<decltype(value)>;
        if (!withinRange(value, range)) ctx_.fail(rangeMessage<V>(range));
        return true;
    };
    // Errors then read like "Canvas/Panel.pos", built from the object's path and the member.
    ctx_.prefix = o.path() + ".";
    std::string id;
    // An id used twice in one file leads to the object read last.
    if (member("id", id) && !id.empty()) ids_[id] = ObjectRef(o);
    std::string tag = o.tag();
    if (member("tag", tag)) o.setTag(tag);
    int layer = 0;
    if (member("layer", layer)) o.setLayer(layer);
    bool active = true;
    if (member("active", active)) o.setActive(active);
    Transform& t = o.transform();
    ranged("pos", t.localPosition, kCoordinateRange);
    ranged("scale", t.localScale, kScaleRange);
    glm::vec3 euler{0.0f};
    if (ranged("rot", euler, kDegreesRange)) t.setEulerAngles(euler);
    glm::vec4 q{0.0f, 0.0f, 0.0f, 1.0f};
    // Read after "rot", so when both are given the quaternion decides the rotation.
    if (ranged("rotq", q, kQuaternionRange)) {
        if (glm::length(q) < kMinQuaternionLength) ctx_.fail("expected a quaternion, not zero");
        t.localRotation = glm::normalize(glm::quat(q.w, q.x, q.y, q.z));
    }
    ctx_.prefix.clear();
}

void ObjectReader::readComponent(SceneObject& o, const Json& j) {
    ctx_.prefix = o.path() + "/";
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        ctx_.fail("a component needs a \"type\" string");
    }
    std::string typeName = j["type"].get<std::string>();
    const ComponentRegistry::Type* type = runtime_.registry().find(typeName);
    if (!type) ctx_.fail("unknown component type " + quote(typeName));
    auto component = type->make();
    // From here errors name the component type as well as the object.
    ctx_.prefix = o.path() + "/" + typeName + ".";
    type->read(*component, j, ctx_);
    // Attached only once its fields are read, so a component whose reading throws never joins the
    // object.
    o.attach(std::move(component));
    ctx_.prefix.clear();
    ctx_.member.clear();
}

// Takes three spellings: "#panel" looks up an id of this file, "$12:3" a slot index and generation
// as ObjectWriter::copyOf writes them, and anything else a path from a root. Null means that
// nothing matched.
SceneObject* ObjectReader::resolve(const std::string& text) const {
    if (text.empty()) return nullptr;
    if (text[0] == '#') {
        auto it = ids_.find(text.substr(1));
        return it == ids_.end() ? nullptr : it->second.get();
    }
    if (text[0] == '$') {
        SlotId id;
        if (std::sscanf(text.c_str(), "$%u:%u", &id.index, &id.generation) != 2) return nullptr;
        return runtime_.objectSlots().get(id);
    }
    std::string first = text.substr(0, text.find('/'));
    for (const ObjectRef& r : roots_) {
        SceneObject* root = r.get();
        if (!root || root->name() != first) continue;
        if (first.size() == text.size()) return root;
        // For "Canvas/Panel" the root must be named Canvas and is asked for "Panel". When it has
        // no such child, the search goes on to further roots of the same name.
        if (SceneObject* hit = root->findChild(text.substr(first.size() + 1))) return hit;
    }
    return nullptr;
}

}  // namespace pw
