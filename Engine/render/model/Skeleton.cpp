/*
 * Reads a model's bones and turns a pose and a time into one matrix for each bone. Read resolves
 * starred names into right and left bones and insists that a parent is listed before its children.
 * Solve depends on that order: it goes through the list once and finds the parent's matrix already
 * finished.
 */
#include "Engine/render/model/Skeleton.h"

#include <numbers>

#include "Engine/core/Json.h"

namespace Engine {
namespace {

constexpr std::string_view kRoot = "root";
// Keeps the height above 0 for a squash of -1 or less, so that the girth stays finite.
constexpr float kFlattest = 0.01F;

}  // namespace

// The right side comes first and the mirrored left last; ReadBone picks a parent's side by that
// order.
std::vector<BoneSide> BoneSide::Of(std::string_view pattern) {
    if (!pattern.ends_with('*')) return {{std::string(pattern)}};
    const std::string stem(pattern.substr(0, pattern.size() - 1));
    return {{stem + 'R', false}, {stem + 'L', true}};
}

Skeleton::Skeleton() : m_bones{{.name = std::string(kRoot)}} {}

Skeleton Skeleton::Read(const Json& json) {
    Skeleton skeleton;
    for (const auto& [pattern, bone] : json.Members()) {
        for (const BoneSide& side : BoneSide::Of(pattern)) skeleton.ReadBone(bone, side);
    }
    // Poses and matrices are arrays of kMaxBones entries, and the root takes one of them.
    if (skeleton.Count() > kMaxBones) json.Fail("too many bones");
    return skeleton;
}

void Skeleton::ReadBone(const Json& json, const BoneSide& side) {
    Bone bone{.name = side.name};
    // An entry called "root" replaces the root that the constructor made instead of adding a bone.
    if (side.name != kRoot) {
        const auto parents = BoneSide::Of(json.Get("parent", std::string(kRoot)));
        // With "hand*" on "arm*", handR goes to armR and handL to armL. A parent without a star is
        // both front and back, so both sides share it.
        bone.parent = Find((side.mirrored ? parents.back() : parents.front()).name).value_or(-1);
        if (bone.parent < 0) json.Fail("its parent must be listed before it");
        if (Find(side.name)) json.Fail("there is already a bone \"" + side.name + '"');
    }
    json.Read("at", bone.position);
    json.Read("turn", bone.angles);
    json.Read("scale", bone.scale);
    json.Read("spin", bone.spin);
    json.Read("sway", bone.sway);
    json.Read("bob", bone.bob);
    if (json.Read("period", bone.period) && bone.period <= 0) json.Fail("a period must be above 0");
    // The root is bone 0 and has no parent, so a level bone on it would leave Solve without a
    // grandparent's matrix.
    if (json.Read("level", bone.level) && bone.level && bone.parent <= 0) json.Fail("a level bone needs a grandparent");
    if (side.mirrored) {
        // Mirroring in x flips the offset's x and the turns about y and z, but not the one about
        // x: (10, 20, 30) becomes (10, -20, -30).
        bone.position.x = -bone.position.x;
        for (Vec3* angles : {&bone.angles, &bone.spin, &bone.sway}) *angles *= Vec3(1, -1, -1);
    }
    (bone.parent < 0 ? m_bones.front() : m_bones.emplace_back()) = std::move(bone);
}

std::optional<int> Skeleton::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_bones, name, &Bone::name);
    return found != m_bones.end() ? std::optional<int>(found - m_bones.begin()) : std::nullopt;
}

BoneMatrices Skeleton::Solve(const Pose& pose, double time) const {
    BoneMatrices matrices{};
    for (int i = 0; i < Count(); ++i) {
        const Bone& bone = m_bones[i];
        const auto [x, y, z, pitch, yaw, roll, scaleX, scaleY, scaleZ, scale, squash] = pose[i];
        // One wave drives both bob and sway. With a period of 2 it peaks at time 0.5.
        const auto wave = static_cast<float>(std::sin(time * 2 * std::numbers::pi / bone.period));
        // The remainder is taken in double precision, before the angle becomes a float, so a spin
        // stays smooth at large times. 90 degrees a second at time 5 gives 450, hence 90.
        const Vec3 spun = glm::mod(glm::dvec3(bone.spin) * time, 360.0);
        // Height times girth squared stays 1: a squash of 3 makes the height 4 and the girth 0.5.
        const float height = std::max(1 + squash, kFlattest), girth = 1 / std::sqrt(height);
        const Vec3 position = bone.position + Vec3(x, y + bone.bob * wave, z);

        Mat4& matrix = matrices[i];
        matrix = ComposeMatrix(
            position, Euler(bone.angles + Vec3(pitch, yaw, roll) + spun + bone.sway * wave),
            bone.scale * (1.0F + Vec3(scaleX, scaleY, scaleZ)) * Vec3(girth, height, girth) * (1 + scale));
        if (bone.parent < 0) continue;
        // A level bone takes turn and scale from its grandparent; the next line then puts its
        // origin where the parent carries it.
        matrix = matrices[bone.level ? m_bones[bone.parent].parent : bone.parent] * matrix;
        if (bone.level) matrix[3] = matrices[bone.parent] * Vec4(position, 1);
    }
    return matrices;
}

}  // namespace Engine
