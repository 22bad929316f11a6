#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class VorbisReader;

/// A recorded sound, mono or stereo. Nothing is decoded until it is heard: then a short clip is decoded once and kept,
/// and a long one, such as music, piece by piece as it plays.
class AudioClip {
public:
    /// 16-bit samples, the channels interleaved.
    using Samples = std::vector<std::int16_t>;

    /// The resource `path` (".ogg"), shared by all who ask. Null when it is missing or no Vorbis file.
    static std::shared_ptr<AudioClip> Load(std::string_view path);

    /// `samples` holds at least one frame.
    AudioClip(Samples samples, int channels, int rate);
    ~AudioClip();

    int Channels() const { return m_channels; }
    /// Frames a second. A frame is one sample of each channel.
    int Rate() const { return m_rate; }
    std::int64_t Frames() const { return m_frames; }
    float Length() const { return static_cast<float>(m_frames) / static_cast<float>(m_rate); }

    /// `count` frames from `first` on, or as many as there are.
    Samples Read(std::int64_t first, std::int64_t count);

private:
    AudioClip();

    Samples Decode(std::int64_t first, std::int64_t count);

    int m_channels = 0;
    int m_rate = 0;
    std::int64_t m_frames = 0;
    std::string m_file;
    std::unique_ptr<VorbisReader> m_reader;  ///< Null once all of the clip is in `m_samples`.
    Samples m_samples;
};

}  // namespace Engine
