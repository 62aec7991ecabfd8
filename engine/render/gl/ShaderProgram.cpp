/*
 * Compiles and links GLSL into a program and sets its uniforms by name. Build swaps the new
 * program in only once it has linked, so a failed rebuild leaves the old one and its locations
 * usable. The Set overloads write to whichever program is current in GL, so Use has to come before
 * them.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <vector>

#include "engine/core/Log.h"

namespace fp::gl {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length includes the closing null. At least one zeroed char is kept, so an
    // object without a log gives an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

}  // namespace

// The caller owns the returned shader; `error` is written only on failure.
GLuint CompileShader(GLenum stage, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

ShaderProgram::~ShaderProgram() {
    if (program_ != 0) glDeleteProgram(program_);
}

bool ShaderProgram::Build(const std::string& name, const std::string& vertexSource,
                          const std::string& fragmentSource, std::string* errorOut) {
    std::string error;
    // Reads `error` at the time of the call, so the driver's message must be in it by then.
    auto fail = [&](const std::string& what) {
        Log::Error("shader ", name, ": ", what, ": ", error);
        if (errorOut) *errorOut = what + ": " + error;
        return false;
    };
    GLuint vertex = CompileShader(GL_VERTEX_SHADER, vertexSource, error);
    if (vertex == 0) return fail("vertex stage does not compile");
    GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return fail("fragment stage does not compile");
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes away with the program, so this
    // serves both outcomes of the link.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = InfoLog(program, true);
        glDeleteProgram(program);
        return fail("does not link");
    }
    if (program_ != 0) glDeleteProgram(program_);
    program_ = program;
    // Locations belong to one linked program; the new one may number them differently.
    locations_.clear();
    return true;
}

GLint ShaderProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint location = glGetUniformLocation(program_, name);
    // A -1 is cached as well, so absent uniforms are not looked up again.
    locations_.emplace(name, location);
    return location;
}

void ShaderProgram::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void ShaderProgram::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void ShaderProgram::Set(const char* name, Vector2 v) { glUniform2f(Location(name), v.x, v.y); }
void ShaderProgram::Set(const char* name, Vector3 v) {
    glUniform3f(Location(name), v.x, v.y, v.z);
}
void ShaderProgram::Set(const char* name, Vector4 v) {
    glUniform4f(Location(name), v.x, v.y, v.z, v.w);
}
// Goes out as four floats and so fits a vec4; a vec3 uniform such as uFogColor needs the Vector3
// overload.
void ShaderProgram::Set(const char* name, Color c) {
    glUniform4f(Location(name), c.r, c.g, c.b, c.a);
}
void ShaderProgram::Set(const char* name, const Matrix4x4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, m.m);
}

}  // namespace fp::gl
