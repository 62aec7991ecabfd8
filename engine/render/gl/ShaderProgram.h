#pragma once
// A linked vertex + fragment program with its uniform locations looked up once by name.
// Compile and link errors go to the log with the shader's name and the driver's message.
#include <string>
#include <unordered_map>

#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/gl/Gl.h"

namespace fp::gl {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False (with the reason in the log and in `error`) when either stage or the link fails.
    bool Build(const std::string& name, const std::string& vertexSource,
               const std::string& fragmentSource, std::string* error = nullptr);
    bool valid() const { return program_ != 0; }
    void Use() const { glUseProgram(program_); }
    GLuint id() const { return program_; }

    // -1 when the program has no such active uniform; setting it is then a no-op.
    GLint Location(const char* name);
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vector2 value);
    void Set(const char* name, Vector3 value);
    void Set(const char* name, Vector4 value);
    void Set(const char* name, Color value);
    void Set(const char* name, const Matrix4x4& value);

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

// Compiles one stage; 0 with the driver's log in `error` on failure.
GLuint CompileShader(GLenum stage, const std::string& source, std::string& error);

}  // namespace fp::gl
