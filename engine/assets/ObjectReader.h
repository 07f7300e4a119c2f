#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Ref.h"

namespace pw {

class Runtime;

// Builds scene objects from scene, template and copy data. Members of an object: name, id, tag,
// layer, active, pos, rot (Euler degrees) or rotq (quaternion x, y, z, w), scale, components,
// children, template. References name an object by path from a root of the same file
// ("Canvas/Panel") or by id ("#panel"). Creation steps run once the whole file is built.
class ObjectReader {
  public:
    ObjectReader(Runtime& runtime, std::string file);

    // One root object (a template or a copy), under parent or as a root of the active scene.
    SceneObject* build(const Json& object, SceneObject* parent);
    // A scene file: {"objects": [...]}, built into the runtime's active scene.
    void buildScene(const Json& scene);

    // The same a root object at a time, within builds of the caller's: begin with the file
    // (which must outlive the reading), build the next root until there is none, then finish
    // (references resolved). Nothing is activated: the caller activates the roots.
    void beginScene(const Json& scene);
    bool buildNext();
    void finishScene();
    const std::vector<ObjectRef>& roots() const { return roots_; }

  private:
    SceneObject& readObject(const Json& j, SceneObject* parent);
    SceneObject& readTemplateUse(const Json& j, SceneObject* parent);
    void readPlacement(SceneObject& o, const Json& j);
    void readComponent(SceneObject& o, const Json& j);
    SceneObject* resolve(const std::string& text) const;
    void finish(const std::vector<ObjectRef>& roots);
    void checkWorldPlacements();

    Runtime& runtime_;
    ReadContext ctx_;
    std::map<std::string, ObjectRef> ids_;
    std::vector<ObjectRef> roots_;
    ObjectRef top_;  // the first object made, removed again when reading fails
    const Json* sceneObjects_ = nullptr;
    std::size_t nextObject_ = 0;
    static constexpr int kMaxTemplateDepth = 16;
    int templateDepth_ = 0;  // templates used within templates above this reader
};

}  // namespace pw
