#pragma once
#include <optional>
#include <string>

#include "ads/model/QVROrvoAdEditor.h"
#include "engine/assets/FieldCodec.h"

namespace pw {

// The manager template's reference to the build's editor asset, spelled as its resource path
// ("QVROrvoAdEditor"); null when the template names none.
struct AdEditorRef {
    std::optional<std::string> path;
};

template <>
struct FieldCodec<AdEditorRef> {
    static constexpr bool readsNull = true;
    static void read(const Json& j, AdEditorRef& v, ReadContext& ctx) {
        if (j.is_null()) {
            v.path.reset();
            return;
        }
        if (!j.is_string() || j.get<std::string>() != QVROrvoAdEditor::kResource) {
            ctx.fail(std::string("expected \"") + QVROrvoAdEditor::kResource +
                     "\" (the editor asset) or null");
        }
        v.path = j.get<std::string>();
    }
    static Json write(const AdEditorRef& v, WriteContext&) {
        return v.path ? Json(*v.path) : Json(nullptr);
    }
};

}  // namespace pw
