/*
 * Keeps the object tree: parents own their children, scenes own their roots, and a change of place
 * is a detach followed by an adopt or an insertion among the roots. Each object caches whether it
 * is active in the hierarchy, worked out from its own flag and its parent's cached value. Changes
 * settle the tree and these flags first and only then call ComponentLife, which is skipped while
 * the runtime is building. A change of parent is also reported to the runtime, for the physics to
 * pick up.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <array>

#include "engine/core/ComponentLife.h"
#include "engine/core/Runtime.h"

namespace pw {

SceneObject::SceneObject(Runtime& runtime, std::string name)
    : runtime_(runtime), name_(std::move(name)) {
    slot_ = runtime_.objectSlots().add(this);
}

// Children go first, then components, and the slot last, so handles to this object still resolve
// while those are destroyed.
SceneObject::~SceneObject() {
    children_.clear();
    components_.clear();
    runtime_.objectSlots().remove(slot_);
}

void SceneObject::markMoved() {
    // The flag stays set until takeMoved clears it, so repeated changes queue the object once.
    if (!moved_) runtime_.noteMoved(*this);
}

void SceneObject::refreshActiveInHierarchy() {
    bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    // Children depend on their ancestors only through this value, so an unchanged value ends the
    // walk here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (auto& c : children_) c->refreshActiveInHierarchy();
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    bool wasActive = activeInHierarchy();
    active_ = active;
    refreshActiveInHierarchy();
    if (runtime_.building()) return;
    // An object switched on under an inactive parent stays inactive in the hierarchy and gets no
    // activation.
    if (active && activeInHierarchy()) {
        ComponentLife::activate(*this);
    } else if (!active && wasActive) {
        ComponentLife::deactivate(*this);
    }
}

SceneObject* SceneObject::child(std::size_t i) const {
    return i < children_.size() ? children_[i].get() : nullptr;
}

int SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void SceneObject::setSiblingIndex(int index) {
    SceneObject* parent = parent_;
    Scene* scene = scene_;
    auto self = detach();
    auto& list = parent ? parent->children_ : scene->roots;
    // The index counts places after removal: moving A in A, B, C to 2 first leaves B, C and then
    // gives B, C, A. Negative or too large values are clamped.
    std::size_t at =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, list.size());
    if (parent) {
        parent->adopt(std::move(self), at);
    } else {
        self->scene_ = scene;
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    }
}

// Searched from the end: objects made or moved last, the ones most often moved again, stand
// there.
std::unique_ptr<SceneObject> SceneObject::detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots;
    auto it = std::find_if(list.rbegin(), list.rend(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    // A reverse iterator's base() is one past its element, so stepping on first makes it point at
    // the element itself.
    list.erase(std::next(it).base());
    parent_ = nullptr;
    return self;
}

void SceneObject::adopt(std::unique_ptr<SceneObject> child, std::size_t index) {
    child->parent_ = this;
    child->moveToScene(scene_);
    child->refreshActiveInHierarchy();
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    for (SceneObject* p = newParent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // World values are read while the old parent still applies.
    glm::vec3 pos = transform_.position();
    glm::quat rot = transform_.rotation();
    glm::vec3 scale = transform_.lossyScale();
    bool wasActive = activeInHierarchy();
    Scene* scene = scene_;
    auto self = detach();
    if (newParent) {
        newParent->adopt(std::move(self), newParent->children_.size());
    } else {
        self->scene_ = scene;
        scene->roots.push_back(std::move(self));
        refreshActiveInHierarchy();
    }
    runtime_.noteReparented(*this);
    markMoved();
    if (keepWorld) {
        glm::vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of 2 gives local 3; a zero parent scale keeps the
        // world value instead of dividing.
        auto safe = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform_.localScale = {safe(scale.x, parentScale.x), safe(scale.y, parentScale.y),
                                 safe(scale.z, parentScale.z)};
        transform_.setRotation(rot);
        transform_.setPosition(pos);
    }
    bool nowActive = activeInHierarchy();
    if (runtime_.building()) return;
    if (nowActive && !wasActive) ComponentLife::activate(*this);
    if (!nowActive && wasActive) ComponentLife::deactivate(*this);
}

SceneObject* SceneObject::findChild(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        // Only the first child with a matching name is followed, even if the rest of the path
        // exists under a later one; an empty path yields this object.
        for (auto& c : at->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

void SceneObject::moveToScene(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->moveToScene(scene);
}

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

bool SceneObject::pathEndsWith(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return false;
    std::string p = path();
    // In Hud/Panel/Close, Panel/Close matches but el/Close does not, as the character before it is
    // n.
    return p == nameOrPath || (p.size() > nameOrPath.size() && p.ends_with(nameOrPath) &&
                               p[p.size() - nameOrPath.size() - 1] == '/');
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    runtime_.registerComponent(c);
    if (!runtime_.building() && activeInHierarchy()) {
        ComponentLife::awaken(c);
        ComponentLife::enable(c);
    }
    return c;
}

void SceneObject::removeComponent(Component& component) {
    runtime_.destroy(&component);
}

// Calls the components present now, through handles: a call may add components, which are not
// called, or take others (even this object) away, which are then passed over.
bool SceneObject::callByName(std::string_view method, const CallArg& arg) {
    // Up to eight handles fit in the local array, so that case needs no heap storage for them.
    constexpr std::size_t kFew = 8;
    const std::size_t count = components_.size();
    std::array<Ref<Component>, kFew> few;
    std::vector<Ref<Component>> many;
    if (count > kFew) many.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Ref<Component> ref(components_[i].get());
        if (count > kFew) {
            many.push_back(ref);
        } else {
            few[i] = ref;
        }
    }
    const Ref<Component>* refs = count > kFew ? many.data() : few.data();
    bool handled = false;
    for (std::size_t i = 0; i < count; ++i) {
        // invokeCall stands left of the or, so it runs even when an earlier component has handled
        // the call.
        if (Component* c = refs[i].get()) handled = c->invokeCall(method, arg) || handled;
    }
    return handled;
}

}  // namespace pw
