#pragma once

#include <memory>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

/// Where the mix goes: the speakers, or a loopback that hands it to the program. There is one at a time.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    /// Null, with a warning, when the computer has none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// The next frames of a loopback's mix, as left and right.
    std::vector<Vec2> Render(int frames);

private:
    AudioDevice() = default;

    static std::unique_ptr<AudioDevice> Start(void* device, const int* attributes);

    void* m_device = nullptr;
    void* m_context = nullptr;
};

}  // namespace Engine
