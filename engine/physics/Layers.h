#pragma once
#include <cstdint>

namespace pw {

// The collision layers every scene has. A scene object's layer is its index; a layer mask holds
// one bit per layer.
using LayerMask = std::uint32_t;

inline constexpr int kDefaultLayer = 0;
inline constexpr int kTransparentFXLayer = 1;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kWaterLayer = 4;
inline constexpr int kUILayer = 5;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};
// What a ray sees unless told otherwise: every layer but the one that rays ignore.
inline constexpr LayerMask kDefaultRaycastLayers =
    kAllLayers & ~(LayerMask{1} << kIgnoreRaycastLayer);

constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0;
}

}  // namespace pw
