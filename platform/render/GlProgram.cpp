/*
 * Builds a program by compiling two stages behind a header that suits the context, then linking
 * them. Failure at either step throws with the driver's log, after deleting the GL objects made so
 * far.
 */
#include "platform/render/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace pw {
namespace {

// The version must come before the shader's code, and ES fragment shaders have no default float
// precision, so one is declared here.
std::string header(bool gles) {
    return gles ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n";
}

GLuint compile(GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte keeps the log a terminated string even when the driver reports no
    // length.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " shader: " + log.data());
}

}  // namespace

GlProgram::GlProgram(bool gles, const std::string& vertexBody, const std::string& fragmentBody) {
    GLuint vs = compile(GL_VERTEX_SHADER, header(gles) + vertexBody);
    GLuint fs = 0;
    try {
        fs = compile(GL_FRAGMENT_SHADER, header(gles) + fragmentBody);
    } catch (...) {
        // A constructor that throws does not run its destructor, so the first shader is deleted by
        // hand.
        glDeleteShader(vs);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Shaders still attached are only marked for deletion and go with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return;
    char log[1024] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    glDeleteProgram(id_);
    throw std::runtime_error(std::string("shader program: ") + log);
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

}  // namespace pw
