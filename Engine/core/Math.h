#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

/// Space is left-handed: x right, y up, z forward. Angles are degrees; a yaw of 90 faces +x, one of 180 faces -z.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Color = glm::vec4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// From `from` to `to` as `t` goes from 0 to 1; `t` is clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// The direction of `vector`, or zero when it is too short to have one.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
/// A step of at most `maxDistance` from `from` that does not overshoot `to`.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
/// The angle between two vectors, 0 to 180; 0 when one of them is zero.
float Angle(Vec3 a, Vec3 b);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The angles that `Euler` takes, each from 0 up to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points +z along `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Along the shorter arc; `t` is clamped.
Quat Slerp(Quat from, Quat to, float t);

/// Scales, then turns, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// Reads "RRGGBB" or "RRGGBBAA", with or without a leading "#".
std::optional<Color> ParseColor(std::string_view hex);

}  // namespace Engine
