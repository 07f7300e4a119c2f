/*
 * Fills an RGB buffer with one colour and writes it as a PNG, returning false with a message in
 * error when the size is out of range or the write fails.
 */
#include "engine/media/HeadlessCapture.h"

#include <stb/stb_image_write.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace pw {
namespace {

constexpr std::uint8_t kEmptyScreen[3] = {24, 28, 36};
// Larger pictures would not fit a PNG writer's int sizes.
constexpr long long kMaxPixels = 1LL << 28;

}  // namespace

bool HeadlessCapture::capture(const std::filesystem::path& file, int width, int height, int scale,
                              std::string& error) {
    // Widened before multiplying, since the scaled size may not fit an int: 1920 x 1080 at scale 2
    // gives 3840 x 2160.
    long long w = static_cast<long long>(width) * scale;
    long long h = static_cast<long long>(height) * scale;
    if (w <= 0 || h <= 0 || w * h > kMaxPixels) {
        error = "a capture of " + std::to_string(w) + " x " + std::to_string(h) +
                " pixels is out of range";
        return false;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * 3));
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = kEmptyScreen[i % 3];
    // Bytes in a row; the pixel limit keeps this at or below 3 * 2^28, which fits an int.
    int stride = static_cast<int>(w * 3);
    if (!stbi_write_png(file.string().c_str(), static_cast<int>(w), static_cast<int>(h), 3,
                        pixels.data(), stride)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace pw
