// Named keyframes for a model's bones and its material's properties, and the events along them. A clip is a value:
// a copy shares the keyframes and has a name, a wrap mode and events of its own. docs/models.md gives the format.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/animation/Curve.h"
#include "Engine/render/model/Skeleton.h"

namespace Engine {

enum class WrapMode {
    Default = 0,  ///< For a state: as its clip says. For a clip: once.
    Once = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,  ///< Stays at its end, and still counts as playing.
};

struct AnimationEvent {
    /// In seconds. One beyond the clip's end fires at the end.
    float time = 0;
    std::string functionName;
    std::string stringParameter;

    bool operator==(const AnimationEvent&) const = default;
};

class AnimationClip {
public:
    struct BoneTrack {
        std::string bone;
        Channel channel;
        /// The distance from the rest, as a `Pose` holds it.
        Curve curve;
    };
    struct PropertyTrack {
        std::string property;
        ColorCurve curve;
    };

    /// The clip in a resource of its own, named after its file; nothing, without a log line, when there is none.
    static std::optional<AnimationClip> Load(std::string_view path);
    /// `earlier` holds the clips that it may be "like".
    static AnimationClip Read(const Json& json, std::string clipName, std::span<const AnimationClip> earlier = {});

    std::string name;
    WrapMode wrapMode = WrapMode::Default;

    float Length() const { return m_keys->length; }
    std::span<const BoneTrack> BoneTracks() const { return m_keys->bones; }
    std::span<const PropertyTrack> PropertyTracks() const { return m_keys->properties; }

    /// An event that the clip already has is not added again, so that it never fires twice.
    void AddEvent(AnimationEvent event);
    /// By time.
    std::span<const AnimationEvent> Events() const { return m_events; }

private:
    struct Keys {
        float length = 1;
        std::vector<float> times;
        std::vector<BoneTrack> bones;
        std::vector<PropertyTrack> properties;

        void ReadTrack(const std::string& target, const Json& json, WrapMode wrap);
        Curve MakeCurve(std::span<const float> values, WrapMode wrap) const;
    };

    AnimationClip() = default;

    std::shared_ptr<const Keys> m_keys;
    std::vector<AnimationEvent> m_events;
};

/// Clips that are read once and shared. In an asset: the resource path of an object of clips by name, or that object.
class ClipSet {
public:
    static ClipSet Read(const Json& json);

    std::span<const AnimationClip> Clips() const { return m_clips ? *m_clips : std::span<const AnimationClip>(); }
    /// Null when there is none of that name.
    const AnimationClip* Find(std::string_view name) const;

private:
    std::shared_ptr<const std::vector<AnimationClip>> m_clips;
};

}  // namespace Engine
