#pragma once

namespace pw {

// The race's levels are the build indices kFirstLevel to kLastLevel; the SDK's test scene
// follows them.
inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 51;
inline constexpr int kSdkTestScene = kLastLevel + 1;

}  // namespace pw
