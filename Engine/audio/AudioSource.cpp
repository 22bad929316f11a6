/*
 * Keeps the sounds that a source has under way and moves them on by frame time, without asking any
 * device. The mixer calls `Advance` once a frame and then, if there is a device, takes gain and
 * pan from `AsHeard`.
 */
#include "Engine/audio/AudioSource.h"

#include "Engine/audio/AudioListener.h"
#include "Engine/audio/Mixer.h"
#include "Engine/core/System.h"
#include "Engine/scene/Node.h"

namespace Engine {

void AudioSource::OnCreate() {
    System<Mixer>().Add(this);
}

void AudioSource::Play() {
    Stop();
    Start(clip, loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot) {
    Start(std::move(shot), false);
}

void AudioSource::Start(std::shared_ptr<AudioClip> started, bool looping) {
    if (started && IsActive()) m_sounds.push_back({std::move(started), looping});
}

void AudioSource::Stop() {
    m_sounds.clear();
    m_paused = false;
}

float AudioSource::PlayTime() const {
    return m_sounds.empty() ? 0 : static_cast<float>(m_sounds.front().time);
}

void AudioSource::Advance(float seconds) {
    if (m_paused) return;
    for (Sound& sound : m_sounds) {
        // The first call only marks the sound as begun, so it is first heard from time 0. A
        // negative pitch counts as 0 and holds the time still.
        if (std::exchange(sound.begun, true)) sound.time += seconds * std::max(pitch, 0.0F);
        // A two-second loop at 2.5 goes back to 0.5, which also keeps it from being erased below.
        if (sound.loop) sound.time = std::fmod(sound.time, sound.clip->Length());
    }
    std::erase_if(m_sounds, [](const Sound& sound) { return sound.time >= sound.clip->Length(); });
}

AudioSource::Heard AudioSource::AsHeard() const {
    // With a gain of 0 the mixer takes the voice away, but the sound keeps its place.
    if (mute || !IsPlaying() || pitch <= 0) return {0, 0};
    const Vec3 place = AudioListener::ToEars(GetNode().Position());
    const float distance = glm::length(place);
    float rollOff = 0;
    if (distance <= minDistance) {
        rollOff = 1;
    } else if (distance < maxDistance) {
        // From 1 to 500, a distance of 250.5 gives 0.5.
        rollOff = (maxDistance - distance) / (maxDistance - minDistance);
    }
    const float focus = 1 - std::clamp(spread / 360, 0.0F, 1.0F);
    const float side = distance > 0 ? std::clamp(place.x / distance, -1.0F, 1.0F) : 0;
    return {std::clamp(volume, 0.0F, 1.0F) * rollOff, side * focus};
}

}  // namespace Engine
