// One clip on one body: how it is to be played, and how far it has got.
#pragma once

#include "Engine/animation/AnimationClip.h"

namespace Engine {

enum class AnimationBlendMode { Blend = 0, Additive = 1 };

class AnimationState {
public:
    explicit AnimationState(AnimationClip ownCopy) : clip(std::move(ownCopy)) {}

    /// The body's own copy: events that are added to it fire for this body alone.
    AnimationClip clip;
    WrapMode wrapMode = WrapMode::Default;
    AnimationBlendMode blendMode = AnimationBlendMode::Blend;
    /// A higher layer covers the lower ones in the channels that it moves. Each layer plays one clip at a time.
    int layer = 0;
    /// How much of it shows once it has faded in.
    float weight = 1;
    /// Clips do not run backwards: below 0 counts as 0.
    float speed = 1;

    bool IsPlaying() const { return m_playing; }
    /// True when it repeats, forwards or to and fro.
    bool Loops() const;
    /// Lengths of the clip that were played since it started.
    float NormalizedTime() const { return static_cast<float>(m_time) / clip.Length(); }

private:
    friend class Animation;

    WrapMode EffectiveWrapMode() const { return wrapMode != WrapMode::Default ? wrapMode : clip.wrapMode; }
    /// The place in the clip, in seconds.
    float ClipTime() const;
    /// Moves on, and adds the events that were passed to `passed`. False when that ends the clip.
    bool Advance(float seconds, std::vector<AnimationEvent>& passed);
    void FadeTo(float target, float seconds);

    double m_time = 0;
    /// Not yet advanced since it started, so events at time 0 are still to come.
    bool m_fresh = false;
    bool m_playing = false;
    float m_fade = 0;
    float m_fadePerSecond = 0;
};

}  // namespace Engine
