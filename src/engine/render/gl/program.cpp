/*
 * Compiles one source text into a program and lists its active uniforms, so that values can be set
 * by name without asking OpenGL again. `Build` must succeed before `Use`, and the setters act on
 * the program bound at that moment, which `Set` does not check.
 */
#include "engine/render/gl/program.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

constexpr int LONGEST_TEXT = 2048;

/// Returns the compiler's complaints, if it failed.
std::string Attach(GLuint program, GLenum stage, const std::string& code) {
    // GLSL wants the version directive before anything else, so callers' code must not bring its
    // own.
    const std::string text = "#version 300 es\nprecision highp float;\n" + code;
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[LONGEST_TEXT] = "";
    if (!compiled) glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // The shader is merely marked here; it lives on while attached to the program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

void Program::Build(const std::string& code, const std::string& defines) {
    const GLuint program = _name.Get();
    // Both stages share the code and tell themselves apart by `VERTEX`. Non-empty `defines` must
    // end with a line break, or `#line` would not start its own line. `#line` makes messages count
    // from the code's first line.
    std::string problems = Attach(program, GL_VERTEX_SHADER, "#define VERTEX\n" + defines + "#line 1\n" + code);
    problems += Attach(program, GL_FRAGMENT_SHADER, defines + "#line 1\n" + code);
    glLinkProgram(program);

    char text[LONGEST_TEXT] = "";
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that failed to compile makes linking fail as well, so this one check covers both.
    if (!linked) {
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        // Makes `IsBuilt` false again after a failure.
        _name.Reset();
        throw std::runtime_error(problems + text);
    }

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    _uniforms.clear();
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof text, nullptr, &size, &type, text);
        _uniforms.push_back({text, glGetUniformLocation(program, text), type});
    }
}

void Program::Use() {
    glUseProgram(_name.Get());
}

void Program::Set(const Uniform& uniform, glm::vec4 value) {
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1f(uniform.location, value.x);
        // Passes the address of x, from which OpenGL reads as many floats as the type holds.
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &value.x);
        case GL_SAMPLER_2D:
        case GL_SAMPLER_2D_SHADOW: return glUniform1i(uniform.location, static_cast<int>(value.x));
        // Matrices and other types are skipped, since a vec4 cannot fill them.
        default: return;
    }
}

void Program::Set(std::string_view name, glm::vec4 value) const {
    if (const Uniform* uniform = Find(name)) Set(*uniform, value);
}

void Program::Set(std::string_view name, const glm::mat4& value) const {
    // No transposing: glm stores columns one after another, as OpenGL expects.
    if (const Uniform* uniform = Find(name)) glUniformMatrix4fv(uniform->location, 1, GL_FALSE, &value[0].x);
}

const Program::Uniform* Program::Find(std::string_view name) const {
    const auto found = std::ranges::find(_uniforms, name, &Uniform::name);
    return found == _uniforms.end() ? nullptr : &*found;
}

}  // namespace engine::gl
