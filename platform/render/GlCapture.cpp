/*
 * Renders the frame again at a multiple of its size into an off-screen target, reads it back,
 * flips it and writes a PNG. Failures it detects return false with a reason in `error`. The extra
 * draw goes through the shared renderer, so its drawCalls() then reports the capture's count.
 */
#include "platform/render/GlCapture.h"

#include <stb/stb_image_write.h>

#include <vector>

#include "platform/render/FrameRenderer.h"
#include "platform/render/Gl.h"
#include "platform/render/OffscreenTarget.h"

namespace pw {
bool GlCapture::capture(const std::filesystem::path& file, int width, int height, int scale,
                        std::string& error) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &limit);
    // The products are widened before multiplying, so that a large size meets the limit check
    // instead of overflowing an int.
    long long w = static_cast<long long>(width) * scale;
    long long h = static_cast<long long>(height) * scale;
    // The scale is tested on its own because two negatives would pass: -10 times -2 is 20.
    if (scale < 1 || w <= 0 || h <= 0 || w > limit || h > limit) {
        error = "a capture of " + std::to_string(w) + " x " + std::to_string(h) +
                " pixels is beyond what the graphics card draws (" + std::to_string(limit) + ")";
        return false;
    }
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w * h * 4));
    {
        OffscreenTarget target(static_cast<int>(w), static_cast<int>(h));
        if (!target.complete()) {
            error = "no off-screen target of " + std::to_string(w) + " x " + std::to_string(h);
            return false;
        }
        renderer_.draw({static_cast<int>(w), static_cast<int>(h)}, static_cast<float>(scale));
        // Rows must follow one another without padding, as the index arithmetic below assumes.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, static_cast<GLsizei>(w), static_cast<GLsizei>(h), GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels.data());
    }
    // OpenGL reads rows from the bottom; a PNG starts at the top. Alpha is dropped.
    std::vector<unsigned char> rgb(static_cast<std::size_t>(w * h * 3));
    for (long long y = 0; y < h; ++y) {
        // With a height of 3, output row 0 comes from row 2 and output row 2 from row 0.
        const unsigned char* src = &pixels[static_cast<std::size_t>((h - 1 - y) * w * 4)];
        unsigned char* dst = &rgb[static_cast<std::size_t>(y * w * 3)];
        for (long long x = 0; x < w; ++x) {
            dst[x * 3] = src[x * 4];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    if (!stbi_write_png(file.string().c_str(), static_cast<int>(w), static_cast<int>(h), 3,
                        rgb.data(), static_cast<int>(w * 3))) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace pw
