/*
 * Builds a framebuffer with renderbuffer colour and depth storage and leaves it bound, so drawing
 * lands there until the destructor rebinds the one saved at the start.
 */
#include "platform/render/OffscreenTarget.h"

namespace pw {

OffscreenTarget::OffscreenTarget(int width, int height) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenRenderbuffers(2, buffers_);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers_[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers_[1]);
}

OffscreenTarget::~OffscreenTarget() {
    // Rebinds first: deleting the framebuffer while bound would leave framebuffer 0 bound instead.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
    glDeleteRenderbuffers(2, buffers_);
    glDeleteFramebuffers(1, &fbo_);
}

// Asks about whichever framebuffer is bound at the call, so call it before binding another.
bool OffscreenTarget::complete() const {
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace pw
