#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace pw::content {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

// Mixes two colours: t = 0 gives a, t = 1 gives b.
Rgba mix(Rgba a, Rgba b, float t);
Rgba shade(Rgba c, float factor);  // factor < 1 darkens, > 1 lightens

// An RGBA picture drawn with anti-aliased shapes (coverage from signed distances), y down.
class Picture {
  public:
    Picture(int width, int height, Rgba fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, Rgba c) { pixels_[index(x, y)] = c; }

    // Paints colour c over the pixel with the given coverage (0..1), alpha blended.
    void blend(int x, int y, Rgba c, float coverage);

    // Shapes in pixel coordinates. A vertical gradient runs from top to bottom colour.
    void roundedRect(float x0, float y0, float x1, float y1, float radius, Rgba top, Rgba bottom);
    void roundedRect(float x0, float y0, float x1, float y1, float radius, Rgba c) {
        roundedRect(x0, y0, x1, y1, radius, c, c);
    }
    void circle(float cx, float cy, float r, Rgba c);
    void ring(float cx, float cy, float r, float width, Rgba c);
    // A line with round ends.
    void stroke(float x0, float y0, float x1, float y1, float width, Rgba c);
    void triangle(float ax, float ay, float bx, float by, float cx, float cy, Rgba c);

    // Writes an 8-bit RGBA PNG; throws std::runtime_error naming the file on failure.
    void savePng(const std::filesystem::path& file) const;
    // The same as a run-length coded TGA: larger, but written and read many times faster.
    void saveTga(const std::filesystem::path& file) const;

  private:
    std::vector<std::uint8_t> bytes() const;
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    // Runs paint(x, y, signedDistance) over the pixels of a box, blending by coverage.
    template <class Distance, class Colour>
    void fillShape(float x0, float y0, float x1, float y1, Distance distance, Colour colour);

    int width_, height_;
    std::vector<Rgba> pixels_;
};

}  // namespace pw::content
