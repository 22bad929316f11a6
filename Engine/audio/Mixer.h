#pragma once

#include <memory>

#include "Engine/audio/AudioDevice.h"
#include "Engine/core/LiveList.h"

namespace Engine {

class AudioSource;

/// Moves all sounds on, once a frame, and shares the device's voices among them: `System<Mixer>()`. A sound that finds
/// no voice runs on silently, and is heard from where it has got to once one is free.
class Mixer {
public:
    static constexpr int kVoices = 32;

    Mixer();

    /// For the host, once. Without a device nothing is decoded or heard.
    void SetDevice(std::unique_ptr<AudioDevice> device) { m_device = std::move(device); }
    AudioDevice* Device() const { return m_device.get(); }

private:
    friend class AudioSource;

    void Add(AudioSource* source);
    void Step();
    void ShareVoices();

    std::unique_ptr<AudioDevice> m_device;
    LiveList<AudioSource> m_sources;
};

}  // namespace Engine
