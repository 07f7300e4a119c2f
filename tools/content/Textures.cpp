/*
 * Paints square surface pictures pixel by pixel and hands them out as named recipes.
 * textureRecipes walks the colour table, binds each theme, and a seed where noise is used, into a
 * deferred draw function, then adds three surfaces that belong to no set. Nothing is painted until
 * a recipe's draw is called. Variation comes from a hash of coordinates and seed rather than from
 * random state, so drawing order does not matter and repeated draws match.
 */
#include "tools/content/Textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/content/Picture.h"

namespace pw::content {
namespace {

constexpr int N = kTextureSize;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// A repeatable value in [0, 1) for a cell and a seed.
float hashNoise(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so large products are harmless here; signed
    // overflow would be undefined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below
    // 1. Using all 32 bits could round up to 1.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000);
}

// kThemes fills this by position, so reordering the colours silently repaints the sets. An entry's
// place in that table is also the number in its texture names.
struct Theme {
    const char* name;
    Rgba ground, groundAlt, grout;
    Rgba down, downAlt;
    Rgba water, waterLight;
};

// Meadow, desert, snow, candy, dusk, autumn.
const Theme kThemes[kTextureSets] = {
    {"meadow",
     {0.42f, 0.78f, 0.32f},
     {0.36f, 0.70f, 0.28f},
     {0.30f, 0.55f, 0.22f},
     {0.55f, 0.38f, 0.24f},
     {0.46f, 0.31f, 0.19f},
     {0.16f, 0.55f, 0.86f},
     {0.55f, 0.85f, 1.0f}},
    {"desert",
     {0.95f, 0.82f, 0.52f},
     {0.90f, 0.75f, 0.45f},
     {0.78f, 0.62f, 0.36f},
     {0.80f, 0.55f, 0.33f},
     {0.70f, 0.46f, 0.27f},
     {0.10f, 0.68f, 0.72f},
     {0.60f, 0.95f, 0.92f}},
    {"snow",
     {0.93f, 0.97f, 1.0f},
     {0.85f, 0.92f, 0.98f},
     {0.70f, 0.80f, 0.90f},
     {0.55f, 0.68f, 0.82f},
     {0.45f, 0.58f, 0.74f},
     {0.12f, 0.36f, 0.70f},
     {0.60f, 0.80f, 1.0f}},
    {"candy",
     {1.0f, 0.72f, 0.84f},
     {0.98f, 0.62f, 0.78f},
     {0.90f, 0.50f, 0.68f},
     {0.48f, 0.28f, 0.22f},
     {0.40f, 0.22f, 0.18f},
     {0.55f, 0.45f, 0.90f},
     {0.85f, 0.80f, 1.0f}},
    {"dusk",
     {0.58f, 0.62f, 0.70f},
     {0.52f, 0.56f, 0.64f},
     {0.40f, 0.43f, 0.50f},
     {0.36f, 0.28f, 0.45f},
     {0.30f, 0.23f, 0.38f},
     {0.10f, 0.18f, 0.42f},
     {0.45f, 0.55f, 0.95f}},
    {"autumn",
     {0.93f, 0.62f, 0.30f},
     {0.88f, 0.55f, 0.26f},
     {0.72f, 0.42f, 0.20f},
     {0.42f, 0.30f, 0.22f},
     {0.35f, 0.24f, 0.18f},
     {0.18f, 0.55f, 0.45f},
     {0.60f, 0.90f, 0.75f}},
};

// Square tiles with grout lines and a little speckle, tiling seamlessly.
Picture groundPicture(const Theme& t, std::uint32_t seed) {
    Picture p(N, N);
    // Four tiles of 64 pixels. The even count keeps the two ground colours alternating across the
    // picture's edge when it repeats.
    constexpr int kTile = N / 4;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            int tx = x / kTile, ty = y / kTile;
            Rgba base = (tx + ty) % 2 ? t.groundAlt : t.ground;
            // Hashing tile indices rather than pixels gives the whole tile one brightness factor,
            // from 0.94 up to 1.06.
            base = shade(base, 0.94f + 0.12f * hashNoise(tx, ty, seed));
            // The shifted seed keeps the speckle independent of the tile shades; about 3% of
            // pixels pass the threshold.
            float speckle = hashNoise(x, y, seed + 1);
            if (speckle > 0.97f) base = shade(base, 0.9f);
            int gx = x % kTile, gy = y % kTile;
            // Grout lies only on the low edges of a tile, so neighbours, including those across
            // the picture's edge, share one 3-pixel line instead of doubling it.
            bool grout = gx < 3 || gy < 3;
            p.set(x, y, grout ? t.grout : base);
        }
    }
    return p;
}

// Horizontal rock strata with a soft vertical fade.
Picture downPicture(const Theme& t, std::uint32_t seed) {
    Picture p(N, N);
    for (int y = 0; y < N; ++y) {
        int band = y / 32;
        // Three whole waves over the height, so the brightness meets itself at top and bottom.
        float wobble = std::sin(kTau * static_cast<float>(y) / N * 3.0f) * 0.04f;
        for (int x = 0; x < N; ++x) {
            Rgba c = band % 2 ? t.downAlt : t.down;
            // Noise is constant over 8-pixel runs within a band, which gives blocks rather than
            // grain. The factor stays between 0.88 and 1.06.
            c = shade(c, 0.92f + wobble + 0.1f * hashNoise(x / 8, band, seed));
            if (y % 32 < 2) c = shade(c, 0.8f);
            p.set(x, y, c);
        }
    }
    return p;
}

// Water with crossing wave crests; every period divides the picture so it tiles.
Picture waterPicture(const Theme& t) {
    Picture p(N, N);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            float u = static_cast<float>(x) / N, v = static_cast<float>(y) / N;
            // The multipliers of u and v inside the sines must stay whole numbers, or a seam
            // appears where copies meet; the 0.15 and 0.7 strengths are free to change. The sum w
            // lies within -1.7 to 1.7.
            float w = std::sin(kTau * (u * 3 + std::sin(kTau * v * 2) * 0.15f)) +
                      std::sin(kTau * (v * 4 + u * 1)) * 0.7f;
            // Only peaks above 1.1 become crests. At w = 1.7 crest is 0.9, so the mix weight below
            // is 0.72 + 0.1 = 0.82; at w = -1.7 it is 0.
            float crest = std::clamp((w - 1.1f) * 1.5f, 0.0f, 1.0f);
            p.set(x, y, mix(t.water, t.waterLight, crest * 0.8f + 0.1f * (w + 1.7f) / 3.4f));
        }
    }
    return p;
}

// Wood grain for bricks and planks: a dark red-brown that stands out from every texture set's
// ground (green, sand, snow, pink, grey, orange) and water.
Picture woodPicture() {
    Picture p(N, N);
    Rgba light{0.64f, 0.23f, 0.13f}, dark{0.44f, 0.13f, 0.07f};
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            float v = static_cast<float>(y) / N, u = static_cast<float>(x) / N;
            // Twelve grain waves run down the picture, bent sideways by a slower sine over u; both
            // counts are whole for tiling.
            float grain = 0.5f + 0.5f * std::sin(kTau * (v * 12 + std::sin(kTau * u * 2) * 0.3f));
            // The weight stays below 0.8, so the pure dark colour is never reached. Dividing x by
            // 4 stretches the noise into short streaks along the grain.
            p.set(x, y, mix(light, dark, grain * 0.6f + 0.2f * hashNoise(x / 4, y, 7)));
        }
    }
    return p;
}

// Black and white checks of the finish line.
Picture finishPicture() {
    Picture p(N, N);
    // Eight checks per side, an even number, so black and white still alternate between repeated
    // copies.
    constexpr int kCheck = N / 8;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            bool white = ((x / kCheck) + (y / kCheck)) % 2 == 0;
            p.set(x, y, white ? Rgba{0.97f, 0.97f, 0.97f} : Rgba{0.08f, 0.08f, 0.1f});
        }
    }
    return p;
}

// A light bevelled face that the finish blocks tint with their colour.
Picture blockPicture() {
    // Neutral greys only, so the picture brings no hue of its own to the tint.
    Picture p(N, N, {0.80f, 0.80f, 0.80f});
    p.roundedRect(10, 10, N - 10, N - 10, 24, {1, 1, 1}, {0.88f, 0.88f, 0.88f});
    return p;
}

}  // namespace

// The set number is not range-checked; only 0 to kTextureSets - 1 name a picture that
// textureRecipes provides.
std::string groundTexture(int set) {
    return "ground_" + std::to_string(set);
}
std::string downTexture(int set) {
    return "down_" + std::to_string(set);
}
std::string waterTexture(int set) {
    return "water_" + std::to_string(set);
}

std::vector<TextureRecipe> textureRecipes() {
    std::vector<TextureRecipe> out;
    for (int s = 0; s < kTextureSets; ++s) {
        auto seed = static_cast<std::uint32_t>(s * 97 + 11);
        const Theme& t = kThemes[s];
        // t refers into the static kThemes table, so the reference outlives this loop and the
        // returned recipes. seed is a loop local and must be captured by value.
        out.push_back({groundTexture(s), [&t, seed] { return groundPicture(t, seed); }});
        out.push_back({downTexture(s), [&t, seed] { return downPicture(t, seed); }});
        out.push_back({waterTexture(s), [&t] { return waterPicture(t); }});
    }
    out.push_back({"wood", woodPicture});
    out.push_back({"finish", finishPicture});
    out.push_back({"block", blockPicture});
    return out;
}

}  // namespace pw::content
