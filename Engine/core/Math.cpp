/*
 * Builds the vector, rotation and colour helpers on glm, with degrees on the outside and radians
 * only inside. Vectors too short to have a direction become `kZero`, and `LookRotation` tests for
 * exactly that value. `Euler` and `ToEuler` share one order of turns, so a change to one needs the
 * matching change in the other.
 */
#include "Engine/core/Math.h"

#include <charconv>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr float kShortest = 1e-5F;

float Wrapped(float radians) {
    const float degrees = glm::degrees(radians);
    // -90 becomes 270. The `fmod` is for tiny negatives: -0.000001 + 360 rounds to 360 as a float
    // and must come out as 0.
    return degrees < 0 ? std::fmod(degrees + 360, 360.0F) : degrees;
}

}  // namespace

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : kZero;
}

Vec2 Normalized(Vec2 vector) {
    return Normalized(Vec3(vector, 0));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    if (distance == 0 || distance <= maxDistance) return to;
    return from + (to - from) / distance * maxDistance;
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < kShortest * kShortest) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where `acos` gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0F, 1.0F)));
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const float pitch = std::asin(std::clamp(-basis[2].y, -1.0F, 1.0F));
    // Looking straight up or down, yaw and roll are one turn; it is all given to the yaw.
    if (std::abs(basis[2].y) > 1 - kShortest) return {Wrapped(pitch), Wrapped(std::atan2(-basis[0].z, basis[0].x)), 0};
    // `asin` keeps the pitch within 90 degrees of level, so angles may come back as another triple
    // for the same rotation: (120, 0, 0) returns as (60, 180, 180).
    return {Wrapped(pitch), Wrapped(std::atan2(basis[2].x, basis[2].z)), Wrapped(std::atan2(basis[0].y, basis[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == kZero) x = Normalized(glm::cross(std::abs(z.y) > 0.5F ? kForward * -z.y : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

std::optional<Color> ParseColor(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    if (std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16).ptr != hex.data() + hex.size()) {
        return std::nullopt;
    }
    // Six digits get full alpha: "336699" becomes 0x336699FF, and its red, 0x33, is 51 / 255 =
    // 0.2.
    if (hex.size() == 6) bits = bits << 8 | 0xFF;
    return Color(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0F;
}

}  // namespace Engine
