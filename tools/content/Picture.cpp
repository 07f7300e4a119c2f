/*
 * Paints anti-aliased shapes into a buffer of float colours and writes it out as PNG or TGA. A
 * shape supplies a distance function, negative inside, and a colour function; fillShape walks the
 * box around it, turns distance into coverage and passes the touched pixels to blend. Since blend
 * lays the new colour over the old, the order of drawing decides what lies on top. Colours are
 * stored without being multiplied by their alpha, and become bytes only on saving.
 */
#include "tools/content/Picture.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace pw::content {
namespace {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f));
}

// Distance from p to the segment a-b.
float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    float len2 = dx * dx + dy * dy;
    // t is the nearest point's place along the segment. Clamping it measures from an end point
    // beyond the ends, which gives strokes their round ends; a segment of no length counts as a
    // dot instead of dividing by zero.
    float t = len2 > 0 ? clamp01(((px - ax) * dx + (py - ay) * dy) / len2) : 0.0f;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

Rgba mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Rgba shade(Rgba c, float factor) {
    // A factor of 1.25 goes a quarter of the way to white; the white carries c's own alpha so that
    // the mix leaves alpha alone.
    if (factor >= 1.0f) return mix(c, {1, 1, 1, c.a}, factor - 1.0f);
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

Picture::Picture(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

void Picture::blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float a = clamp01(c.a * coverage);
    if (a <= 0.0f) return;
    Rgba& d = pixels_[index(x, y)];
    // Dividing by the resulting alpha keeps the colour unmultiplied. Half-covered opaque white
    // over opaque black gives out 1 and channels of 0.5; over a fully transparent pixel it gives
    // out 0.5 and pure white, so the hidden black does not darken the edge.
    float out = a + d.a * (1.0f - a);
    if (out <= 0.0f) return;
    auto channel = [&](float s, float t) { return (s * a + t * d.a * (1.0f - a)) / out; };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), out};
}

template <class Distance, class Colour>
void Picture::fillShape(float x0, float y0, float x1, float y1, Distance distance, Colour colour) {
    // The box grows by a pixel for the soft edge and is clipped to the picture; a shape wholly
    // outside leaves the loops empty.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0 - 1)));
    int iy0 = std::max(0, static_cast<int>(std::floor(y0 - 1)));
    int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1 + 1)));
    int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1 + 1)));
    for (int y = iy0; y <= iy1; ++y) {
        for (int x = ix0; x <= ix1; ++x) {
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float coverage = clamp01(0.5f - distance(px, py));
            if (coverage > 0.0f) blend(x, y, colour(py), coverage);
        }
    }
}

void Picture::roundedRect(float x0, float y0, float x1, float y1, float radius, Rgba top,
                          Rgba bottom) {
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // Half the size of an inner box, shrunk by the radius; the shape is everything within radius
    // of it. For a square from 0 to 10 with radius 2, hx is 3, and at (10, 5) qx is 2 and the
    // distance 0, right on the edge. The radius may be at most half the shorter side.
    float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
    auto distance = [=](float px, float py) {
        float qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
    float span = std::max(y1 - y0, 1.0f);
    fillShape(x0, y0, x1, y1, distance,
              [=](float py) { return mix(top, bottom, clamp01((py - y0) / span)); });
}

void Picture::circle(float cx, float cy, float r, Rgba c) {
    fillShape(
        cx - r, cy - r, cx + r, cy + r,
        [=](float px, float py) { return std::hypot(px - cx, py - cy) - r; },
        [=](float) { return c; });
}

void Picture::ring(float cx, float cy, float r, float width, Rgba c) {
    // The band is centred on r: radius 10 and width 4 cover 8 to 12.
    fillShape(
        cx - r - width, cy - r - width, cx + r + width, cy + r + width,
        [=](float px, float py) { return std::abs(std::hypot(px - cx, py - cy) - r) - width / 2; },
        [=](float) { return c; });
}

void Picture::stroke(float x0, float y0, float x1, float y1, float width, Rgba c) {
    float h = width / 2;
    fillShape(
        std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h,
        [=](float px, float py) { return segmentDistance(px, py, x0, y0, x1, y1) - h; },
        [=](float) { return c; });
}

void Picture::triangle(float ax, float ay, float bx, float by, float cx, float cy, Rgba c) {
    // Signed distance from the line through two corners; they must differ, as their distance is
    // the divisor.
    auto edge = [](float px, float py, float x0, float y0, float x1, float y1) {
        float ex = x1 - x0, ey = y1 - y0;
        return (ex * (py - y0) - ey * (px - x0)) / std::hypot(ex, ey);
    };
    // The third corner tells which side of the first edge is inside, so the corners may come in
    // either winding order and the distance is still negative inside.
    float sign = edge(cx, cy, ax, ay, bx, by) > 0 ? -1.0f : 1.0f;
    auto distance = [=](float px, float py) {
        return sign * std::max({edge(px, py, ax, ay, bx, by), edge(px, py, bx, by, cx, cy),
                                edge(px, py, cx, cy, ax, ay)});
    };
    fillShape(std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}),
              std::max({ay, by, cy}), distance, [=](float) { return c; });
}

std::vector<std::uint8_t> Picture::bytes() const {
    std::vector<std::uint8_t> out;
    out.reserve(pixels_.size() * 4);
    for (const Rgba& p : pixels_) {
        out.insert(out.end(), {toByte(p.r), toByte(p.g), toByte(p.b), toByte(p.a)});
    }
    return out;
}

void Picture::savePng(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> data = bytes();
    if (!stbi_write_png(file.string().c_str(), width_, height_, 4, data.data(), width_ * 4)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

void Picture::saveTga(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> data = bytes();
    // Coded into memory and written at once: the coder hands over a few bytes at a time.
    std::vector<char> coded;
    auto append = [](void* into, void* chunk, int size) {
        auto& out = *static_cast<std::vector<char>*>(into);
        out.insert(out.end(), static_cast<char*>(chunk), static_cast<char*>(chunk) + size);
    };
    std::ofstream out(file, std::ios::binary);
    // The coder must run first, since it fills the buffer that the write takes. A file that could
    // not be opened also fails here, at the write.
    if (!stbi_write_tga_to_func(append, &coded, width_, height_, 4, data.data()) ||
        !out.write(coded.data(), static_cast<std::streamsize>(coded.size()))) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

}  // namespace pw::content
