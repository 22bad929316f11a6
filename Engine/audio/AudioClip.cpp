/*
 * Loads Ogg Vorbis sounds and hands out their samples by frame range. Loading opens a decoder on
 * the file's bytes and notes only the channels, rate and length. The first read of a clip of up to
 * five seconds decodes it whole and drops the decoder, while a longer clip keeps the decoder and
 * decodes each requested range afresh.
 */
#include "Engine/audio/AudioClip.h"

#include <algorithm>

#include "Engine/audio/VorbisReader.h"
#include "Engine/core/Resources.h"

namespace Engine {
namespace {

constexpr float kLongestKeptSeconds = 5;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    return Resources::Cached<AudioClip>(path, [path]() -> std::shared_ptr<AudioClip> {
        std::shared_ptr<AudioClip> clip(new AudioClip());
        // The reader decodes straight from these bytes, so they are stored in the clip before it
        // opens and must stay unchanged while it lives.
        clip->m_file = Resources::ReadText(path, ".ogg").value_or("");
        clip->m_reader = VorbisReader::Open(clip->m_file);
        if (!clip->m_reader) return nullptr;
        clip->m_channels = clip->m_reader->Channels();
        clip->m_rate = clip->m_reader->Rate();
        clip->m_frames = clip->m_reader->Frames();
        return clip;
    });
}

AudioClip::AudioClip() = default;

AudioClip::AudioClip(Samples samples, int channels, int rate)
    : m_channels(channels), m_rate(rate), m_frames(std::ssize(samples) / channels), m_samples(std::move(samples)) {}

AudioClip::~AudioClip() = default;

AudioClip::Samples AudioClip::Read(std::int64_t first, std::int64_t count) {
    first = std::clamp<std::int64_t>(first, 0, m_frames);
    // Of 1000 frames, a request for 200 from 900 on gives 100, and one that starts past the end
    // gives none.
    count = std::clamp<std::int64_t>(count, 0, m_frames - first);
    if (m_reader && Length() <= kLongestKeptSeconds) {
        m_samples = Decode(0, m_frames);
        m_reader.reset();
    }
    if (m_reader) return Decode(first, count);
    const auto begin = m_samples.begin() + first * m_channels;
    return {begin, begin + count * m_channels};
}

AudioClip::Samples AudioClip::Decode(std::int64_t first, std::int64_t count) {
    Samples samples(static_cast<std::size_t>(count * m_channels));
    m_reader->Seek(first);
    m_reader->Read(samples);
    return samples;
}

}  // namespace Engine
