#pragma once
#include "platform/render/Gl.h"

namespace pw {

// An off-screen colour and depth target of a size, bound while it lives; the framebuffer bound
// before comes back after.
class OffscreenTarget {
  public:
    OffscreenTarget(int width, int height);
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget();

    bool complete() const;

  private:
    GLint previous_ = 0;
    GLuint fbo_ = 0;
    GLuint buffers_[2] = {0, 0};
};

}  // namespace pw
