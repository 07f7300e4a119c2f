#pragma once
#include <string>

#include "platform/render/Gl.h"

namespace pw {

// A linked shader program. Sources are GLSL ES 3.00 bodies without the version line, which is
// chosen for the context: "#version 300 es" on OpenGL ES, "#version 330 core" on desktop GL.
class GlProgram {
  public:
    // Throws std::runtime_error with the compiler's log when a stage does not build.
    GlProgram(bool gles, const std::string& vertexBody, const std::string& fragmentBody);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

  private:
    GLuint id_ = 0;
};

}  // namespace pw
