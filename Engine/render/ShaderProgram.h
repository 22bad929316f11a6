#pragma once

#include <span>
#include <string_view>

#include "Engine/core/Math.h"

namespace Engine {

/// A vertex and a fragment shader, linked. Made and used only while drawing.
class ShaderProgram {
public:
    /// The sources are GLSL ES 3.00 without the version and precision lines. Throws with the compiler's message.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;

    // These set a uniform of the program in use. An unknown name is ignored.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, const Mat4& value) const;
    void Set(const char* name, std::span<const Mat4> values) const;

private:
    int Location(const char* name) const;

    unsigned m_id;
};

}  // namespace Engine
