/*
 * Paints the home-screen icon from plain shapes. appIcon only records a name, a size and the
 * function draw; the painting happens when a caller runs the recipe on a Picture. Shapes go down
 * from back to front, sky first and bricks last, so the order of the calls decides what covers
 * what.
 */
#include "tools/content/AppIcon.h"

namespace pw::content {
namespace {

const Rgba kSkyTop = fromBytes(95, 180, 230);
const Rgba kSkyBottom = fromBytes(140, 199, 242);
const Rgba kWater = fromBytes(41, 140, 219);
const Rgba kWaterLight = fromBytes(140, 216, 255);
const Rgba kGrass = fromBytes(107, 199, 82);
const Rgba kEarth = fromBytes(140, 97, 61);
const Rgba kWood = fromBytes(237, 173, 102);
const Rgba kWoodDark = fromBytes(189, 122, 64);
const Rgba kRunner = fromBytes(51, 140, 242);
const Rgba kWhite{1, 1, 1, 1};
const Rgba kInk{0.1f, 0.1f, 0.15f};

void draw(Picture& p) {
    float s = static_cast<float>(p.width());
    // Turns a share of the side into pixels, so one drawing fits every size: at(0.5f) is 96 for a
    // side of 192.
    auto at = [s](float share) { return share * s; };
    p.roundedRect(0, 0, s, s, 0, kSkyTop, kSkyBottom);
    // The water with two light crests.
    p.roundedRect(0, at(0.62f), s, s, 0, kWater, shade(kWater, 0.8f));
    for (float x : {0.22f, 0.62f}) {
        p.stroke(at(x), at(0.74f), at(x + 0.14f), at(0.74f), at(0.018f), kWaterLight);
    }
    // Two platforms and the plank bridge between them.
    for (auto [x0, x1] : {std::pair{-0.05f, 0.3f}, std::pair{0.7f, 1.05f}}) {
        // The outer ends lie 0.05 beyond the picture, more than the corner radius of 0.02, so no
        // rounded corner shows there.
        p.roundedRect(at(x0), at(0.6f), at(x1), at(0.72f), at(0.02f), kEarth);
        p.roundedRect(at(x0), at(0.57f), at(x1), at(0.63f), at(0.02f), kGrass);
    }
    for (int i = 0; i < 5; ++i) {
        // Five planks, 0.08 apart, span 0.3 to 0.7; the insets leave seams of 0.008.
        float x = 0.3f + 0.08f * static_cast<float>(i);
        p.roundedRect(at(x + 0.004f), at(0.585f), at(x + 0.076f), at(0.625f), at(0.008f), kWood,
                      kWoodDark);
    }
    // The runner on the bridge in mid-stride, a stack of bricks on its back.
    float cx = 0.52f;
    Rgba legs = shade(kRunner, 0.7f);
    p.stroke(at(cx - 0.03f), at(0.48f), at(cx - 0.08f), at(0.565f), at(0.045f), legs);
    p.stroke(at(cx + 0.03f), at(0.48f), at(cx + 0.09f), at(0.555f), at(0.045f), legs);
    p.roundedRect(at(cx - 0.08f), at(0.3f), at(cx + 0.08f), at(0.5f), at(0.07f),
                  shade(kRunner, 0.85f));
    p.stroke(at(cx + 0.04f), at(0.36f), at(cx + 0.13f), at(0.42f), at(0.035f),
             shade(kRunner, 0.85f));
    p.circle(at(cx), at(0.23f), at(0.09f), kRunner);
    p.circle(at(cx + 0.035f), at(0.22f), at(0.02f), kWhite);
    p.circle(at(cx + 0.04f), at(0.225f), at(0.01f), kInk);
    for (int i = 0; i < 4; ++i) {
        // The stack grows upwards, towards smaller y: brick bottoms at 0.48, 0.43, 0.38 and 0.33.
        float y = 0.48f - 0.05f * static_cast<float>(i);
        p.roundedRect(at(cx - 0.2f), at(y - 0.042f), at(cx - 0.075f), at(y), at(0.01f), kWood,
                      kWoodDark);
    }
}

}  // namespace

SpriteRecipe appIcon(int side) {
    return {"icon-" + std::to_string(side), side, side, draw};
}

}  // namespace pw::content
