/*
 * Reads clips from JSON into keyframe tracks that copies can share. A clip may begin as a copy of
 * an earlier one, and its own keys then replace single tracks. The settings for wrap, length and
 * times are read before the tracks, because each track is turned into a finished curve at once.
 * Whole sets and single clips in resources go through the resource cache, while a set written
 * inside an asset is read on the spot.
 */
#include "Engine/animation/AnimationClip.h"

#include "Engine/core/Resources.h"
#include "Engine/render/Palette.h"
#include "Engine/scene/TemplateSource.h"

namespace Engine {
namespace {

// The place in this list is cast to Channel, so the order must match the enum. The assertion below
// checks only the count.
constexpr std::string_view kChannelNames[] = {"x",  "y",  "z",  "pitch", "yaw",   "roll",
                                              "sx", "sy", "sz", "scale", "squash"};
static_assert(std::size(kChannelNames) == static_cast<std::size_t>(Channel::Count));

// Mirroring left to right turns round movement along x and the turns about the other two axes;
// pitch, y, z and the scales stay.
bool FlipsInMirror(Channel channel) {
    return channel == Channel::X || channel == Channel::Yaw || channel == Channel::Roll;
}

const AnimationClip* FindClip(std::span<const AnimationClip> clips, std::string_view name) {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found != clips.end() ? &*found : nullptr;
}

std::shared_ptr<const std::vector<AnimationClip>> ReadClips(const Json& json) {
    auto clips = std::make_shared<std::vector<AnimationClip>>();
    // The list holds only the clips read so far, so "like" cannot name the clip itself or a later
    // one.
    for (const auto& [name, clip] : json.Members()) clips->push_back(AnimationClip::Read(clip, name, *clips));
    return clips;
}

}  // namespace

std::optional<AnimationClip> AnimationClip::Load(std::string_view path) {
    if (!Resources::Exists(path, ".json")) return std::nullopt;
    // Returns a copy, so events that a caller adds do not reach the cached clip.
    return *Resources::Cached<const AnimationClip>(path, [path] {
        const std::string clipName(path.substr(path.rfind('/') + 1));
        return std::make_shared<const AnimationClip>(Read(LoadWithIncludes(path), clipName));
    });
}

AnimationClip AnimationClip::Read(const Json& json, std::string clipName, std::span<const AnimationClip> earlier) {
    AnimationClip clip;
    Keys keys;
    if (const auto like = json.Find("like")) {
        const AnimationClip* model = FindClip(earlier, like->As<std::string>());
        if (!model) like->Fail("no such clip before this one");
        keys = *model->m_keys;
        clip.wrapMode = model->wrapMode;
    }
    using enum WrapMode;
    json.Read("wrap", clip.wrapMode, {{"once", Once}, {"loop", Loop}, {"pingPong", PingPong}, {"clamp", ClampForever}});
    if (json.Read("length", keys.length) && keys.length <= 0) json.Fail("the length must be above 0");
    json.Read("times", keys.times);
    // Equal neighbours fail as well, such as 0, 0.5, 0.5: a curve divides by the time between its
    // keys.
    if (std::ranges::adjacent_find(keys.times, std::greater_equal()) != keys.times.end())
        json.Fail("times must ascend");

    for (const auto& [key, value] : json.Members()) {
        if (key != "like" && key != "wrap" && key != "length" && key != "times")
            keys.ReadTrack(key, value, clip.wrapMode);
    }
    clip.name = std::move(clipName);
    clip.m_keys = std::make_shared<const Keys>(std::move(keys));
    return clip;
}

// The listed times count only for a track with as many values. With three times and two values,
// the values go to 0 and to the clip's length instead. A loop whose first and last values differ
// jumps at the seam, so its ends keep their speed and are not joined. `values` must not be empty.
Curve AnimationClip::Keys::MakeCurve(std::span<const float> values, WrapMode wrap) const {
    Curve::Ends ends = Curve::Ends::Resting;
    if (wrap == WrapMode::Loop) ends = values.front() == values.back() ? Curve::Ends::Joined : Curve::Ends::Moving;
    return values.size() == times.size() ? Curve(times, values, ends) : Curve::Even(values, length, ends);
}

void AnimationClip::Keys::ReadTrack(const std::string& target, const Json& json, WrapMode wrap) {
    if (target.starts_with('_')) {
        // Replaces the track that came from the "like" clip, if there is one.
        std::erase_if(properties, [&](const PropertyTrack& track) { return track.property == target; });
        const auto makeCurve = [&](std::span<const float> values) { return MakeCurve(values, wrap); };
        properties.push_back({target, ColorCurve(Palette::Shared().ReadList(json), makeCurve)});
        return;
    }

    const std::size_t dot = target.find('.');
    // Without a dot, npos + 1 wraps to 0 and the whole key is looked up. The check below then
    // rejects it, even if it is a channel's name.
    const auto named = std::ranges::find(kChannelNames, target.substr(dot + 1));
    if (dot == std::string::npos || named == std::end(kChannelNames)) json.Fail("expected \"bone.channel\" as the key");
    const auto channel = static_cast<Channel>(named - kChannelNames);
    std::vector<float> values = Curve::ReadValues(json);
    // Scales are written with 1 as the rest but kept as the distance from it: 1.2 becomes 0.2.
    // This covers every channel from ScaleX on.
    for (float& value : values) value -= channel >= Channel::ScaleX ? 1 : 0;

    for (const BoneSide& side : BoneSide::Of(target.substr(0, dot))) {
        // Changes the values in place, so an unmirrored side has to come before its mirrored one.
        if (side.mirrored && FlipsInMirror(channel)) std::ranges::transform(values, values.begin(), std::negate());
        std::erase_if(bones,
                      [&](const BoneTrack& track) { return track.bone == side.name && track.channel == channel; });
        bones.push_back({side.name, channel, MakeCurve(values, wrap)});
    }
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Clamped before the search for duplicates. On a clip of 2 seconds, events at 3 and at 5 that
    // are otherwise equal both become 2, and the second is dropped.
    event.time = std::clamp(event.time, 0.0F, Length());
    if (std::ranges::find(m_events, event) != m_events.end()) return;
    // Events of the same time stay in the order in which they were added.
    const auto place = std::ranges::upper_bound(m_events, event.time, {}, &AnimationEvent::time);
    m_events.insert(place, std::move(event));
}

ClipSet ClipSet::Read(const Json& json) {
    ClipSet set;
    if (json.IsString()) {
        const auto path = json.As<std::string>();
        set.m_clips = Resources::Cached<const std::vector<AnimationClip>>(
            path, [&] { return ReadClips(LoadWithIncludes(path)); });
    } else {
        set.m_clips = ReadClips(json);
    }
    return set;
}

const AnimationClip* ClipSet::Find(std::string_view name) const {
    return FindClip(Clips(), name);
}

}  // namespace Engine
