// The named bones of a model. They are not nodes: they cost nothing until a pose is wanted.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

class Json;

inline constexpr int kMaxBones = 24;

/// The ways in which a bone can leave its rest. `Squash` stretches along y and keeps the volume.
enum class Channel { X, Y, Z, Pitch, Yaw, Roll, ScaleX, ScaleY, ScaleZ, Scale, Squash, Count };

/// How far each bone is from its rest in each channel; all zeros is the rest itself, for the scales too.
using Pose = std::array<std::array<float, static_cast<int>(Channel::Count)>, kMaxBones>;
/// From each bone's space to the model's.
using BoneMatrices = std::array<Mat4, kMaxBones>;

/// One of the bones that a name in a file stands for: "arm*" is "armR" as written and "armL" mirrored.
struct BoneSide {
    std::string name;
    bool mirrored = false;

    static std::vector<BoneSide> Of(std::string_view pattern);
};

class Skeleton {
public:
    /// Just "root", which every skeleton has.
    Skeleton();
    static Skeleton Read(const Json& json);

    int Count() const { return static_cast<int>(m_bones.size()); }
    std::optional<int> Find(std::string_view name) const;

    /// `time` drives the bones that spin, bob or sway by themselves.
    BoneMatrices Solve(const Pose& pose, double time) const;

private:
    struct Bone {
        std::string name;
        int parent = -1;
        Vec3 position = kZero;
        Vec3 angles = kZero;
        Vec3 scale = kOne;
        /// Goes where its parent takes it, but does not turn with it.
        bool level = false;
        Vec3 spin = kZero;
        Vec3 sway = kZero;
        float bob = 0;
        float period = 2;
    };

    void ReadBone(const Json& json, const BoneSide& side);

    /// Parents come before their children.
    std::vector<Bone> m_bones;
};

}  // namespace Engine
