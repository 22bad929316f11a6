/*
 * Advances every source once a frame and then decides which sounds get one of the limited voices.
 * Each sound puts in a claim, the claims are ranked, and the best are granted. Advancing comes
 * first, so that finished sounds are gone before the ranking.
 */
#include "Engine/audio/Mixer.h"

#include <algorithm>
#include <tuple>

#include "Engine/audio/AudioSource.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Runtime.h"

namespace Engine {

Mixer::Mixer() {
    OnStage(FrameStage::Audio, [this] { Step(); });
}

void Mixer::Add(AudioSource* source) {
    m_sources.Add(source);
}

void Mixer::Step() {
    m_sources.ForEach([](AudioSource& source) { source.Advance(Time::Delta()); });
    if (m_device) ShareVoices();
}

void Mixer::ShareVoices() {
    struct Claim {
        AudioSource* source;
        AudioSource::Sound* sound;
        AudioSource::Heard heard;

        // Smallest first: the lower priority number, then the louder sound, then the one that
        // started more recently.
        auto Rank() const { return std::tuple(source->priority, -heard.gain, sound->time); }
        /// Ten arrows that land in one frame would otherwise be one arrow, ten times as loud.
        bool Doubles(const Claim& other) const {
            return sound->clip == other.sound->clip && sound->time == other.sound->time &&
                   source->pitch == other.source->pitch;
        }
    };

    std::vector<Claim> claims;
    m_sources.ForEach([&](AudioSource& source) {
        // Claims point into the sources' own lists, so no sound may be added or removed until this
        // method ends.
        for (auto& sound : source.m_sounds) claims.push_back({&source, &sound, source.AsHeard()});
    });
    std::ranges::stable_sort(claims, {}, &Claim::Rank);

    std::vector<Claim> granted;
    for (const Claim& claim : claims) {
        const bool doubled = std::ranges::any_of(granted, [&](const Claim& other) { return claim.Doubles(other); });
        if (claim.heard.gain > 0 && !doubled && granted.size() < kVoices) {
            granted.push_back(claim);
        } else {
            // Losers give up their voices before the loop below makes new ones, so there are never
            // more than `kVoices` at once.
            claim.sound->voice.reset();
        }
    }
    for (const auto& [source, sound, heard] : granted) {
        if (!sound->voice) sound->voice = std::make_unique<Voice>(sound->clip, sound->time, sound->loop);
        sound->voice->Update(heard.gain, source->pitch, heard.pan);
    }
}

}  // namespace Engine
