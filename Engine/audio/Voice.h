#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

/// One clip sounding on the open device, for as long as this lives.
class Voice {
public:
    Voice(std::shared_ptr<AudioClip> clip, double fromSeconds, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Called every frame, to keep the device supplied. `pan` runs from -1, left, to 1; a stereo clip ignores it.
    void Update(float gain, float pitch, float pan);

private:
    /// Two seconds in all, so that music plays on while a scene loads.
    static constexpr int kBufferCount = 8;
    static constexpr int kBuffersPerSecond = 4;

    void ReclaimPlayedBuffers();
    void Queue(unsigned buffer);

    std::shared_ptr<AudioClip> m_clip;
    std::int64_t m_nextFrame;
    bool m_loop;
    unsigned m_source = 0;
    std::array<unsigned, kBufferCount> m_buffers{};
    std::vector<unsigned> m_freeBuffers;
};

}  // namespace Engine
