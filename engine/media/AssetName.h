#pragma once
#include <string>

#include "engine/assets/FieldCodec.h"

namespace pw {

// A media asset that scenes refer to by name (a texture, a mesh, an audio clip, a mixer group);
// the renderer and the audio device look the data up. Written in files as the name, or null.
template <class Kind>
struct AssetName {
    std::string name;

    bool empty() const { return name.empty(); }
    bool operator==(const AssetName&) const = default;
};

struct TextureKind;
struct MeshKind;
struct AudioClipKind;
struct MixerGroupKind;

// An image used as a texture.
using Texture = AssetName<TextureKind>;
using Mesh = AssetName<MeshKind>;
using AudioClip = AssetName<AudioClipKind>;
using AudioMixerGroup = AssetName<MixerGroupKind>;

template <class Kind>
struct FieldCodec<AssetName<Kind>> {
    static constexpr bool readsNull = true;
    static void read(const Json& j, AssetName<Kind>& v, ReadContext& ctx) {
        v = {};
        if (!j.is_null()) FieldCodec<std::string>::read(j, v.name, ctx);
    }
    static Json write(const AssetName<Kind>& v, WriteContext&) {
        return v.empty() ? Json(nullptr) : Json(v.name);
    }
    static void copy(const AssetName<Kind>& from, AssetName<Kind>& to, CopyContext&) { to = from; }
};

}  // namespace pw
