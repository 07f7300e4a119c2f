#pragma once
#include <vector>

#include "engine/assets/FieldContext.h"
#include "engine/core/Ref.h"

namespace pw {

class Runtime;
class SceneObject;

// Copies an object tree straight through its components' field tables, to what writing it out
// and reading it back gives (ObjectWriter::copyOf, then ObjectReader::build): the same objects,
// placements, registered components and field values; references to objects of the tree taken
// to the copy's objects of the same path, to components as the first of their type there; the
// creation steps once the copy is whole. A tree that the written form would spell otherwise
// (names that a path cannot hold) is copied through the written form.
class ObjectCopier {
  public:
    explicit ObjectCopier(Runtime& runtime) : runtime_(runtime) {}

    // Under parent, or as a root of the active scene.
    SceneObject* copy(const SceneObject& original, SceneObject* parent);

  private:
    static bool spellable(const SceneObject& object);
    SceneObject& copyTree(const SceneObject& object, SceneObject* parent);
    // The copy's object for one of the original tree, the object itself for any other; null
    // when the path leads nowhere.
    SceneObject* counterpart(const SceneObject& target, const SceneObject& original,
                             SceneObject& copy);
    SceneObject* throughText(const SceneObject& original, SceneObject* parent);

    Runtime& runtime_;
    CopyContext ctx_;
    ObjectRef top_;
    std::vector<const SceneObject*> chain_;
};

}  // namespace pw
