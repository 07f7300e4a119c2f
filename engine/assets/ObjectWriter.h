#pragma once
#include "engine/assets/FieldCodec.h"
#include "engine/log/Trace.h"

namespace pw {

class ComponentRegistry;

// Writes scene objects out through their field tables: as data for a copy, and as the
// description of the trace's object dumps.
class ObjectWriter {
  public:
    // The object's subtree as object data. References into the subtree are spelled as paths from
    // its root, so the copy points at its own parts; others keep their targets.
    static Json copyOf(const SceneObject& root, const ComponentRegistry& registry);
    // path, active, visible, tag, pos (world), scale (local) and the widget data.
    static TraceJson describe(const SceneObject& object, const ComponentRegistry& registry);
};

}  // namespace pw
