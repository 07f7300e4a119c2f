/*
 * Duplicates an object tree in memory, component by component, and falls back to writing and
 * rereading it when names or references do not allow that. The direct way creates every object
 * first, then applies the collected reference fixups, and activates the copy only after the
 * outermost build has ended. A fixup that cannot be met discards the direct copy and starts the
 * written one. ctx_, top_ and chain_ are working state reused between calls.
 */
#include "engine/assets/ObjectCopier.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectReader.h"
#include "engine/assets/ObjectWriter.h"
#include "engine/core/ComponentLife.h"
#include "engine/core/Runtime.h"

namespace pw {

SceneObject* ObjectCopier::copy(const SceneObject& original, SceneObject* parent) {
    if (!spellable(original)) return throughText(original, parent);
    const std::string name = "copy of " + original.name();
    ctx_.file = &name;
    ctx_.fixups.clear();
    // top_ is set only while empty, so one left from an earlier copy would make a failure destroy
    // that copy.
    top_.reset();
    runtime_.beginBuild();
    SceneObject* root = nullptr;
    bool whole = true;
    try {
        root = &copyTree(original, parent);
        // References wait until here because a component may refer to an object that is copied
        // after it.
        for (const CopyContext::Fixup& fix : ctx_.fixups) {
            SceneObject* object = counterpart(*fix.target, original, *root);
            if (!object || !fix.apply(fix.field, object)) {
                whole = false;
                break;
            }
        }
    } catch (...) {
        // root is still null when copyTree throws, so the partial tree is reached through top_.
        runtime_.destroy(top_.get());
        runtime_.endBuild();
        throw;
    }
    ctx_.fixups.clear();
    ctx_.file = nullptr;
    // Held as a reference across endBuild, so activation is skipped if the object is gone by then.
    ObjectRef made(root);
    const bool outermost = runtime_.endBuild();
    if (!whole) {
        // The written form names what is missing.
        runtime_.destroy(root);
        return throughText(original, parent);
    }
    if (outermost) {
        if (SceneObject* o = made.get()) ComponentLife::activate(*o);
    }
    return root;
}

// Names in a path are split at '/', and an empty last name leads to its parent.
bool ObjectCopier::spellable(const SceneObject& object) {
    const std::string& name = object.name();
    if (name.empty() || name.find('/') != std::string::npos) return false;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (!spellable(*object.child(i))) return false;
    }
    return true;
}

SceneObject& ObjectCopier::copyTree(const SceneObject& object, SceneObject* parent) {
    SceneObject& c = runtime_.createObject(object.name(), parent);
    if (!top_) top_ = ObjectRef(c);
    ctx_.object = &c;
    ctx_.type = nullptr;
    c.setTag(object.tag());
    c.setLayer(object.layer());
    c.setActive(object.activeSelf());
    const Transform& from = object.transform();
    Transform& to = c.transform();
    ctx_.field = "pos";
    copyMember(from.localPosition, to.localPosition, ctx_);
    ctx_.field = "scale";
    copyMember(from.localScale, to.localScale, ctx_);
    ctx_.field = "rotq";
    const glm::quat& q = from.localRotation;
    // Stored as x, y, z, w, the order of the written form, whereas the glm::quat constructor takes
    // w first.
    glm::vec4 written{q.x, q.y, q.z, q.w}, read{0.0f, 0.0f, 0.0f, 1.0f};
    copyMember(written, read, ctx_);
    to.localRotation = glm::normalize(glm::quat(read.w, read.x, read.y, read.z));
    ctx_.field = nullptr;
    for (const auto& component : object.components()) {
        const ComponentRegistry::Type* type = runtime_.registry().typeOf(*component);
        // A component of an unregistered type is left out, just as ObjectWriter leaves it out.
        if (!type) continue;
        std::unique_ptr<Component> made = type->make();
        ctx_.object = &c;
        ctx_.type = &type->name;
        type->copy(*component, *made, ctx_);
        c.attach(std::move(made));
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) copyTree(*object.child(i), &c);
    return c;
}

// Climbs from target to original, then walks down the copy by name. For Canvas/Panel/Button under
// Canvas, chain_ holds Button, Panel, Canvas, and the descent looks for Panel, then Button. Among
// siblings of one name the first is taken.
SceneObject* ObjectCopier::counterpart(const SceneObject& target, const SceneObject& original,
                                       SceneObject& copy) {
    chain_.clear();
    for (const SceneObject* o = &target; o; o = o->parent()) {
        chain_.push_back(o);
        if (o == &original) break;
    }
    // The climb ended at another root, so the target lies outside the tree and the reference keeps
    // it.
    if (chain_.back() != &original) return const_cast<SceneObject*>(&target);
    SceneObject* at = &copy;
    for (std::size_t i = chain_.size() - 1; i-- > 0 && at;) {
        SceneObject* next = nullptr;
        for (std::size_t c = 0; c < at->childCount() && !next; ++c) {
            if (at->child(c)->name() == chain_[i]->name()) next = at->child(c);
        }
        at = next;
    }
    return at;
}

SceneObject* ObjectCopier::throughText(const SceneObject& original, SceneObject* parent) {
    Json data = ObjectWriter::copyOf(original, runtime_.registry());
    ObjectReader reader(runtime_, "copy of " + original.name());
    return reader.build(data, parent);
}

}  // namespace pw
