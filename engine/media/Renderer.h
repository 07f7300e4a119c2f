#pragma once
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AssetName.h"
#include "engine/media/Material.h"

namespace pw {

// Draws a mesh with a material.
class Renderer : public Component {
  public:
    Mesh mesh;
    Ref<Material> sharedMaterial;

    // The renderer's own material: made on first use as a copy of the shared one, added to the
    // renderer's object and used from then on (it also becomes the shared material), so that
    // changing it changes this renderer only.
    Material& material();

  protected:
    template <class T>
    static void baseFields(FieldTable<T>& t) {
        t.field("mesh", &Renderer::mesh).field("sharedMaterial", &Renderer::sharedMaterial);
    }

  private:
    Ref<Material> own_;
};

class MeshRenderer : public Renderer {
  public:
    static void fields(FieldTable<MeshRenderer>& t) { baseFields(t); }
};

// A renderer whose mesh is deformed by a skeleton.
class SkinnedMeshRenderer : public Renderer {
  public:
    static void fields(FieldTable<SkinnedMeshRenderer>& t) { baseFields(t); }
};

}  // namespace pw
