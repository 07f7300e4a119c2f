/*
 * Draws the interface's buttons, icons, panels, level markers, shop cards and runner looks from
 * simple shapes, and pairs them with names and pixel sizes. hudSprites only builds the list; a
 * picture is painted later, when its recipe's draw function is called. The helpers lay shapes from
 * back to front, so the order of calls decides what covers what. Many shapes are fractions of the
 * picture's size while others use fixed pixel margins, so changing a size also changes the
 * proportions. sdkSprites joins two further lists whose sizes come from the asset root.
 */
#include "tools/content/Sprites.h"

#include "tools/content/NoticePictures.h"
#include "tools/content/TestAdPictures.h"

namespace pw::content {
namespace {

const Rgba kWhite{1, 1, 1, 1};
const Rgba kShadow{0, 0, 0, 0.25f};

// Indexed by look, so the order here must follow the looks' sibling order. Too few entries still
// compile, with the rest left at their defaults, so a larger kLooks needs new colours added here.
const Rgba kLookColours[kLooks] = {
    {0.20f, 0.55f, 0.95f}, {0.92f, 0.26f, 0.26f}, {0.25f, 0.78f, 0.35f}, {0.98f, 0.80f, 0.15f},
    {0.62f, 0.36f, 0.90f}, {0.98f, 0.55f, 0.15f}, {0.95f, 0.45f, 0.72f}, {0.15f, 0.75f, 0.75f},
};

// A chunky pill button: a darker lip under a glossy face.
void button(Picture& p, Rgba c) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    float r = h * 0.42f;
    // Face and lip both start at y 2, but the face ends 8 pixels sooner, which leaves the lip
    // showing below it. At 480 x 150 the shadow ends at 148, the lip at 140 and the face at 132.
    p.roundedRect(2, 8, w - 2, h - 2, r, kShadow);
    p.roundedRect(2, 2, w - 2, h - 10, r, shade(c, 0.7f));
    p.roundedRect(2, 2, w - 2, h - 18, r, shade(c, 1.15f), c);
    p.roundedRect(r * 0.6f, 10, w - r * 0.6f, h * 0.38f, h * 0.14f, {1, 1, 1, 0.22f});
}

// Expects a square picture, as the width gives both axes. The face has a radius 4 smaller than the
// lip and sits 4 higher, so their tops touch and 8 pixels of lip show below: at 150 the lip spans
// y 4 to 146 and the face 4 to 138.
void roundButton(Picture& p, Rgba c) {
    float s = static_cast<float>(p.width()), r = s / 2 - 4;
    p.circle(s / 2, s / 2 + 4, r, kShadow);
    p.circle(s / 2, s / 2, r, shade(c, 0.7f));
    p.circle(s / 2, s / 2 - 4, r - 4, c);
    p.circle(s / 2, s / 2 - r * 0.45f, r * 0.45f, {1, 1, 1, 0.18f});
}

void coin(Picture& p) {
    float s = static_cast<float>(p.width()), c = s / 2;
    p.circle(c, c, c - 2, {0.85f, 0.55f, 0.05f});
    p.circle(c, c, c - 6, {1.0f, 0.82f, 0.20f});
    p.ring(c, c, c * 0.58f, s * 0.06f, {0.90f, 0.62f, 0.08f});
    p.roundedRect(c - s * 0.07f, c - s * 0.25f, c + s * 0.07f, c + s * 0.25f, s * 0.05f,
                  {0.90f, 0.62f, 0.08f});
}

void pauseIcon(Picture& p) {
    float s = static_cast<float>(p.width());
    p.roundedRect(s * 0.28f, s * 0.22f, s * 0.43f, s * 0.78f, s * 0.05f, kWhite);
    p.roundedRect(s * 0.57f, s * 0.22f, s * 0.72f, s * 0.78f, s * 0.05f, kWhite);
}

void playIcon(Picture& p, Rgba c) {
    float s = static_cast<float>(p.width());
    // The triangle's box leans to the right, but its centroid lies at (0.32 + 0.32 + 0.82) / 3,
    // about 0.49 of the width, so the icon looks centred.
    p.triangle(s * 0.32f, s * 0.2f, s * 0.32f, s * 0.8f, s * 0.82f, s * 0.5f, c);
}

// A film-clip badge: rounded box with a play triangle, for advert-backed choices.
void videoIcon(Picture& p) {
    float s = static_cast<float>(p.width());
    p.roundedRect(s * 0.08f, s * 0.2f, s * 0.92f, s * 0.8f, s * 0.12f, kWhite);
    p.triangle(s * 0.4f, s * 0.33f, s * 0.4f, s * 0.67f, s * 0.66f, s * 0.5f,
               {0.90f, 0.25f, 0.25f});
}

void giftIcon(Picture& p) {
    float s = static_cast<float>(p.width());
    Rgba red{0.92f, 0.26f, 0.3f}, gold{1.0f, 0.85f, 0.25f};
    p.roundedRect(s * 0.15f, s * 0.42f, s * 0.85f, s * 0.88f, s * 0.06f, red);
    p.roundedRect(s * 0.1f, s * 0.3f, s * 0.9f, s * 0.45f, s * 0.05f, shade(red, 1.15f));
    p.roundedRect(s * 0.44f, s * 0.3f, s * 0.56f, s * 0.88f, 0, gold);
    p.ring(s * 0.38f, s * 0.22f, s * 0.1f, s * 0.06f, gold);
    p.ring(s * 0.62f, s * 0.22f, s * 0.1f, s * 0.06f, gold);
}

// A shirt for the character shop.
void shopIcon(Picture& p) {
    float s = static_cast<float>(p.width());
    p.triangle(s * 0.1f, s * 0.35f, s * 0.35f, s * 0.15f, s * 0.3f, s * 0.5f, kWhite);
    p.triangle(s * 0.9f, s * 0.35f, s * 0.65f, s * 0.15f, s * 0.7f, s * 0.5f, kWhite);
    p.roundedRect(s * 0.28f, s * 0.15f, s * 0.72f, s * 0.88f, s * 0.06f, kWhite);
    p.circle(s * 0.5f, s * 0.15f, s * 0.1f, {0.2f, 0.45f, 0.85f});
}

void lockIcon(Picture& p) {
    float s = static_cast<float>(p.width());
    Rgba grey{0.35f, 0.38f, 0.45f};
    // The body drawn next covers the ring from 0.42 down, so only the upper arc is left as the
    // shackle.
    p.ring(s * 0.5f, s * 0.38f, s * 0.2f, s * 0.09f, grey);
    p.roundedRect(s * 0.2f, s * 0.42f, s * 0.8f, s * 0.88f, s * 0.08f, grey);
    p.circle(s * 0.5f, s * 0.62f, s * 0.07f, kWhite);
}

// Double chevrons pointing up: running faster.
void speedIcon(Picture& p) {
    float s = static_cast<float>(p.width()), w = s * 0.12f;
    // Each y is the foot of a chevron and its tip is a quarter of the side higher, so 0.45 rises
    // to 0.20 and 0.72 to 0.47.
    for (float y : {0.45f, 0.72f}) {
        p.stroke(s * 0.2f, s * y, s * 0.5f, s * (y - 0.25f), w, kWhite);
        p.stroke(s * 0.5f, s * (y - 0.25f), s * 0.8f, s * y, w, kWhite);
    }
}

void closeIcon(Picture& p) {
    float s = static_cast<float>(p.width());
    roundButton(p, {0.92f, 0.3f, 0.3f});
    // The cross is centred at 0.48 of the height, not 0.5, to sit on the face that roundButton
    // raises by 4 pixels.
    p.stroke(s * 0.33f, s * 0.31f, s * 0.67f, s * 0.65f, s * 0.1f, kWhite);
    p.stroke(s * 0.67f, s * 0.31f, s * 0.33f, s * 0.65f, s * 0.1f, kWhite);
}

void mailIcon(Picture& p) {
    float s = static_cast<float>(p.width());
    p.roundedRect(s * 0.12f, s * 0.25f, s * 0.88f, s * 0.75f, s * 0.06f, kWhite);
    Rgba line{0.2f, 0.45f, 0.85f};
    p.stroke(s * 0.16f, s * 0.3f, s * 0.5f, s * 0.55f, s * 0.05f, line);
    p.stroke(s * 0.84f, s * 0.3f, s * 0.5f, s * 0.55f, s * 0.05f, line);
}

// A pin pointing down at what it marks, white to be tinted, with a dark rim that stays dark.
void markerPin(Picture& p) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    float r = w * 0.42f, cx = w / 2, cy = r + 4;
    Rgba rim{0.05f, 0.06f, 0.12f, 0.9f};
    p.circle(cx, cy, r, rim);
    p.triangle(cx - r * 0.8f, cy + r * 0.5f, cx + r * 0.8f, cy + r * 0.5f, cx, h - 2, rim);
    p.circle(cx, cy, r - 6, kWhite);
    p.triangle(cx - r * 0.62f, cy + r * 0.45f, cx + r * 0.62f, cy + r * 0.45f, cx, h - 12, kWhite);
    p.circle(cx, cy, r * 0.32f, {1, 1, 1, 0.55f});
}

void tickIcon(Picture& p, Rgba c) {
    float s = static_cast<float>(p.width());
    p.stroke(s * 0.25f, s * 0.52f, s * 0.43f, s * 0.7f, s * 0.12f, c);
    p.stroke(s * 0.43f, s * 0.7f, s * 0.77f, s * 0.32f, s * 0.12f, c);
}

void panel(Picture& p) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.roundedRect(6, 16, w - 6, h - 2, 56, kShadow);
    p.roundedRect(6, 6, w - 6, h - 14, 56, {0.99f, 0.97f, 0.92f}, {0.95f, 0.90f, 0.82f});
    p.roundedRect(26, 26, w - 26, h - 34, 40, {1, 1, 1, 0.35f});
}

void ribbon(Picture& p) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    Rgba c{0.98f, 0.45f, 0.25f};
    // The tails go down first, so the band hides their inner parts and they show only past its
    // ends and below it: at 170 high the band ends at 136 and the tails near 161.
    p.triangle(0, h * 0.2f, w * 0.12f, h * 0.2f, w * 0.12f, h * 0.95f, shade(c, 0.7f));
    p.triangle(w, h * 0.2f, w * 0.88f, h * 0.2f, w * 0.88f, h * 0.95f, shade(c, 0.7f));
    p.roundedRect(w * 0.06f, 4, w * 0.94f, h * 0.8f, h * 0.2f, shade(c, 1.1f), c);
}

void pill(Picture& p) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.roundedRect(2, 2, w - 2, h - 2, h / 2 - 2, {0.05f, 0.08f, 0.18f, 0.55f});
}

// The discs shrink from back to front: at 110 the glow has radius 54, the darker rim 46 and the
// face 41. The face sits 3 pixels higher than the rim, so the rim shows 2 pixels above it and 8
// below.
void levelMarker(Picture& p, Rgba face, bool tick, bool glow) {
    float s = static_cast<float>(p.width()), c = s / 2;
    if (glow) p.circle(c, c, c - 1, {1.0f, 0.95f, 0.6f, 0.6f});
    p.circle(c, c + 3, c - 9, kShadow);
    p.circle(c, c, c - 9, shade(face, 0.75f));
    p.circle(c, c - 3, c - 14, face);
    if (tick) {
        Picture mark(static_cast<int>(s), static_cast<int>(s));
        tickIcon(mark, {1, 1, 1, 0.35f});
        // Blended rather than set, so that pixels the tick leaves clear keep the marker beneath.
        for (int y = 0; y < mark.height(); ++y)
            for (int x = 0; x < mark.width(); ++x) p.blend(x, y, mark.at(x, y), 1.0f);
    }
}

void slotCard(Picture& p, Rgba top, Rgba bottom, bool locked) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.roundedRect(4, 12, w - 4, h - 2, 30, kShadow);
    p.roundedRect(4, 4, w - 4, h - 10, 30, top, bottom);
    if (!locked) return;
    Picture lock(64, 64);
    lockIcon(lock);
    // Puts the 64-pixel lock in the top right corner, 6 pixels in from the picture's right edge:
    // on a card 220 wide it covers x 150 to 213. lockIcon scales by width, so it fits this smaller
    // picture unchanged.
    int ox = static_cast<int>(w) - 70, oy = 10;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) p.blend(ox + x, oy + y, lock.at(x, y), 1.0f);
}

void slotFrame(Picture& p) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    Picture frame(p.width(), p.height());
    frame.roundedRect(0, 0, w, h, 34, {1.0f, 0.80f, 0.1f});
    frame.roundedRect(12, 12, w - 12, h - 12, 24, {1.0f, 0.80f, 0.1f, 0.0f});
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            // Only pixels within 12 of an edge are copied, which leaves a square-cornered window
            // untouched in the middle: at 220 x 260 that is x 12 to 207 and y 12 to 247.
            bool inside = x >= 12 && y >= 12 && x < p.width() - 12 && y < p.height() - 12;
            if (!inside) p.set(x, y, frame.at(x, y));
        }
    }
}

// The runner's look as a shop icon: a round body with a face, in the look's colour.
void character(Picture& p, Rgba c) {
    float s = static_cast<float>(p.width());
    p.roundedRect(s * 0.24f, s * 0.86f, s * 0.76f, s * 0.96f, s * 0.05f, {0, 0, 0, 0.15f});
    p.roundedRect(s * 0.28f, s * 0.42f, s * 0.72f, s * 0.9f, s * 0.2f, shade(c, 0.85f));
    // The head comes after the body and overlaps it from 0.42 to 0.56 of the side, which hides the
    // join.
    p.circle(s * 0.5f, s * 0.34f, s * 0.22f, c);
    p.circle(s * 0.43f, s * 0.32f, s * 0.045f, kWhite);
    p.circle(s * 0.57f, s * 0.32f, s * 0.045f, kWhite);
    p.circle(s * 0.43f, s * 0.33f, s * 0.022f, {0.1f, 0.1f, 0.15f});
    p.circle(s * 0.57f, s * 0.33f, s * 0.022f, {0.1f, 0.1f, 0.15f});
    p.circle(s * 0.42f, s * 0.25f, s * 0.06f, {1, 1, 1, 0.3f});
}

}  // namespace

std::vector<SpriteRecipe> hudSprites() {
    std::vector<SpriteRecipe> out = {
        {"btn_green", 480, 150,
         [](Picture& p) {
             button(p, {0.30f, 0.80f, 0.30f});
         }},
        {"btn_orange", 480, 150,
         [](Picture& p) {
             button(p, {1.0f, 0.60f, 0.12f});
         }},
        {"btn_blue", 480, 150,
         [](Picture& p) {
             button(p, {0.20f, 0.55f, 0.95f});
         }},
        {"btn_red", 480, 150,
         [](Picture& p) {
             button(p, {0.92f, 0.30f, 0.30f});
         }},
        {"btn_purple", 480, 150,
         [](Picture& p) {
             button(p, {0.60f, 0.38f, 0.92f});
         }},
        {"btn_grey", 480, 150,
         [](Picture& p) {
             button(p, {0.60f, 0.63f, 0.70f});
         }},
        {"btn_round_blue", 150, 150,
         [](Picture& p) {
             roundButton(p, {0.20f, 0.55f, 0.95f});
         }},
        {"btn_round_orange", 150, 150,
         [](Picture& p) {
             roundButton(p, {1.0f, 0.60f, 0.12f});
         }},
        {"btn_round_purple", 150, 150,
         [](Picture& p) {
             roundButton(p, {0.60f, 0.38f, 0.92f});
         }},
        {"icon_coin", 96, 96, coin},
        {"icon_pause", 96, 96, pauseIcon},
        {"icon_play", 96, 96, [](Picture& p) { playIcon(p, kWhite); }},
        {"icon_video", 96, 96, videoIcon},
        {"icon_gift", 96, 96, giftIcon},
        {"icon_shop", 96, 96, shopIcon},
        {"icon_lock", 96, 96, lockIcon},
        {"icon_speed", 96, 96, speedIcon},
        {"icon_close", 110, 110, closeIcon},
        {"icon_mail", 96, 96, mailIcon},
        {"icon_tick", 96, 96,
         [](Picture& p) {
             tickIcon(p, {0.25f, 0.78f, 0.35f});
         }},
        {"panel", 860, 1000, panel},
        {"ribbon", 760, 170, ribbon},
        {"pill", 320, 96, pill},
        {"level_passed", 110, 110,
         [](Picture& p) {
             levelMarker(p, {0.30f, 0.80f, 0.35f}, true, false);
         }},
        {"level_upcoming", 110, 110,
         [](Picture& p) {
             levelMarker(p, {0.62f, 0.66f, 0.74f}, false, false);
         }},
        {"level_current", 110, 110,
         [](Picture& p) {
             levelMarker(p, {1.0f, 0.60f, 0.12f}, false, true);
         }},
        {"slot_locked", 220, 260,
         [](Picture& p) {
             slotCard(p, {0.70f, 0.73f, 0.80f}, {0.55f, 0.58f, 0.66f}, true);
         }},
        {"slot_unlocked", 220, 260,
         [](Picture& p) {
             slotCard(p, {0.62f, 0.85f, 1.0f}, {0.35f, 0.62f, 0.95f}, false);
         }},
        {"slot_selected", 220, 260, slotFrame},
        {"bar_back", 360, 32,
         [](Picture& p) {
             // These coordinates are written for 360 x 32 and do not follow the picture's size, so
             // a new size needs new numbers. The dark groove is inset by 3 pixels to leave a pale
             // rim, and bar_fill repeats the outer shape, so a full bar covers both.
             p.roundedRect(1, 1, 359, 31, 15, {1, 1, 1, 0.85f});
             p.roundedRect(4, 4, 356, 28, 12, {0.05f, 0.08f, 0.18f, 0.85f});
         }},
        {"bar_fill", 360, 32, [](Picture& p) { p.roundedRect(1, 1, 359, 31, 15, kWhite); }},
        {"marker", 96, 120, markerPin},
        // A label's backing, white to be tinted, with a dark rim that stays dark.
        {"tag", 200, 80,
         [](Picture& p) {
             p.roundedRect(1, 1, 199, 79, 36, {0.05f, 0.06f, 0.12f, 0.9f});
             p.roundedRect(6, 6, 194, 74, 31, kWhite);
         }},
        {"dot", 48, 48,
         [](Picture& p) {
             p.circle(24, 24, 22, {0.05f, 0.06f, 0.12f, 0.9f});
             p.circle(24, 24, 17, kWhite);
         }},
    };
    for (int i = 0; i < kLooks; ++i) {
        // The look number is captured by value because the recipe is drawn after this loop has
        // ended.
        out.push_back({charIcon(i), 180, 180, [i](Picture& p) { character(p, lookColour(i)); }});
    }
    return out;
}

// Looks past the last start again, so 8 gives the colour of 0. The look must not be negative, as %
// would keep the sign and index before the table.
Rgba lookColour(int look) {
    return kLookColours[look % kLooks];
}
// Names count from 1 while looks count from 0, so look 0 is "char_1". Unlike lookColour this does
// not wrap: hudSprites makes icons only for looks below kLooks.
std::string charIcon(int look) {
    return "char_" + std::to_string(look + 1);
}

std::vector<SpriteRecipe> sdkSprites(const std::filesystem::path& assets) {
    std::vector<SpriteRecipe> out = testAdSprites(assets);
    // The list returned by noticeSprites lives until the loop ends and nothing else uses it, so
    // its recipes can be moved out.
    for (SpriteRecipe& s : noticeSprites(assets)) out.push_back(std::move(s));
    return out;
}

}  // namespace pw::content
