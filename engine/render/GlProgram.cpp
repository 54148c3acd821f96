/*
 * Compiles a vertex and a fragment shader and links them into a program that the object owns and
 * deletes. Build must succeed before Use or Uniform is of any use, and all of it needs a current
 * GL context. Failures are logged with the driver's text.
 */
#include "engine/render/GlProgram.h"

#include <string>

#include <epoxy/gl.h>

#include "engine/core/Log.h"

namespace dv {

namespace {

GLuint Compile(std::string_view name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    // GL writes at most 1024 bytes including the terminator, so longer logs are cut. Passing
    // c_str() to the logger stops the text at that terminator instead of printing the zero
    // padding.
    std::string log(1024, '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    spdlog::error("Shader '{}' ({}) does not compile: {}", name,
                  stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.c_str());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program != 0) glDeleteProgram(program);
}

bool GlProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    // Both stages compile before either result is checked, so one run logs the errors of both.
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex == 0 || fragment == 0) {
        if (vertex != 0) glDeleteShader(vertex);
        if (fragment != 0) glDeleteShader(fragment);
        return false;
    }
    const GLuint linked = glCreateProgram();
    glAttachShader(linked, vertex);
    glAttachShader(linked, fragment);
    glLinkProgram(linked);
    // Attached shaders are only marked for deletion here; GL frees them once the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint status = GL_FALSE;
    glGetProgramiv(linked, GL_LINK_STATUS, &status);
    if (status != GL_TRUE) {
        std::string log(1024, '\0');
        glGetProgramInfoLog(linked, static_cast<GLsizei>(log.size()), nullptr, log.data());
        spdlog::error("Shader '{}' does not link: {}", name, log.c_str());
        glDeleteProgram(linked);
        return false;
    }
    // Stored only after a successful link, so a failed first Build leaves IsValid false.
    program = linked;
    return true;
}

void GlProgram::Use() const {
    glUseProgram(program);
}

int GlProgram::Uniform(const char* name) const {
    return glGetUniformLocation(program, name);
}

}  // namespace dv
