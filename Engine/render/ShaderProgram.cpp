/*
 * Builds a GL program from two sources and sets its uniforms by name. Compiling is not checked by
 * itself: both compiler logs are kept, and are thrown with the linker's log if linking fails. The
 * setters look the name up at each call and write to the program in use, so Use has to come before
 * them.
 */
#include "Engine/render/ShaderProgram.h"

#include <array>
#include <stdexcept>
#include <string>

#include "Engine/render/Gl.h"

namespace Engine {
namespace {

// GLSL ES wants the version line before everything else, so it is put in front of each source.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

/// Returns the compiler's message, which matters only if linking fails.
std::string AttachShader(GLuint program, GLenum kind, std::string_view source) {
    // The null lengths below tell GL that the text ends in a zero, which a string_view does not
    // promise; the copy does.
    const std::string text = std::string(kPreamble).append(source);
    const char* chars = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &chars, nullptr);
    glCompileShader(shader);
    // Filled with zeros, so an empty log reads as an empty string. A longer one is cut to fit.
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // Only marks the shader while it is attached; it goes when the program does.
    glDeleteShader(shader);
    return message.data();
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource) : m_id(glCreateProgram()) {
    std::string messages = AttachShader(m_id, GL_VERTEX_SHADER, vertexSource);
    messages += AttachShader(m_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(m_id, message.size(), nullptr, message.data());
    // A constructor that throws gets no destructor call, so the program has to go here, after its
    // log was read.
    glDeleteProgram(m_id);
    throw std::runtime_error("shader: " + messages + message.data());
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(m_id);
}

void ShaderProgram::Use() const {
    glUseProgram(m_id);
}

int ShaderProgram::Location(const char* name) const {
    // Gives -1 for an unknown name, which the glUniform calls ignore.
    return glGetUniformLocation(m_id, name);
}

void ShaderProgram::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}

void ShaderProgram::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void ShaderProgram::Set(const char* name, Vec2 value) const {
    glUniform2fv(Location(name), 1, &value.x);
}

void ShaderProgram::Set(const char* name, Vec3 value) const {
    glUniform3fv(Location(name), 1, &value.x);
}

void ShaderProgram::Set(const char* name, Vec4 value) const {
    glUniform4fv(Location(name), 1, &value.x);
}

void ShaderProgram::Set(const char* name, const Mat4& value) const {
    Set(name, std::span(&value, 1));
}

void ShaderProgram::Set(const char* name, std::span<const Mat4> values) const {
    // An empty span has no first matrix whose address could be taken.
    if (!values.empty())
        glUniformMatrix4fv(Location(name), static_cast<GLsizei>(values.size()), GL_FALSE, &values[0][0].x);
}

}  // namespace Engine
