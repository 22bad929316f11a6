/*
 * Streams one clip through an OpenAL source with a small ring of buffers. Each update sets gain,
 * pitch and position, takes back the buffers that have been played, refills them from the clip and
 * starts the source if it is not playing. Updates must come often enough that the queue does not
 * run dry.
 */
#include "Engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cmath>

#include "Engine/audio/AudioClip.h"

namespace Engine {
namespace {

int Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

// The remainder keeps the start inside the clip. `m_clip` must be declared before `m_nextFrame`,
// which is worked out from it.
Voice::Voice(std::shared_ptr<AudioClip> clip, double fromSeconds, bool loop)
    : m_clip(std::move(clip)),
      m_nextFrame(static_cast<std::int64_t>(fromSeconds * m_clip->Rate()) % m_clip->Frames()),
      m_loop(loop) {
    alGenSources(1, &m_source);
    alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, m_clip->Channels() == 2);
    alGenBuffers(kBufferCount, m_buffers.data());
    m_freeBuffers.assign(m_buffers.begin(), m_buffers.end());
}

Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete buffers that are still queued on
    // one.
    alDeleteSources(1, &m_source);
    alDeleteBuffers(kBufferCount, m_buffers.data());
}

void Voice::Update(float gain, float pitch, float pan) {
    alSourcef(m_source, AL_GAIN, gain);
    alSourcef(m_source, AL_PITCH, pitch);
    // A point on the half circle in front of the listener, always at distance 1: a pan of 0.6
    // gives a z of -0.8. Beyond -1 to 1 the root would not be a number.
    alSource3f(m_source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));

    // Asked before reclaiming: a source that ran dry in between would start again with buffers it has played.
    const bool playing = Query(m_source, AL_SOURCE_STATE) == AL_PLAYING;
    ReclaimPlayedBuffers();
    for (; !m_freeBuffers.empty() && m_nextFrame < m_clip->Frames(); m_freeBuffers.pop_back()) {
        Queue(m_freeBuffers.back());
    }
    // Once a clip that does not loop has played out, all buffers are free and it is not started
    // again.
    if (!playing && m_freeBuffers.size() < kBufferCount) alSourcePlay(m_source);
}

void Voice::ReclaimPlayedBuffers() {
    for (int played = Query(m_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(m_source, 1, &m_freeBuffers.emplace_back());
    }
}

void Voice::Queue(unsigned buffer) {
    const AudioClip::Samples samples = m_clip->Read(m_nextFrame, m_clip->Rate() / kBuffersPerSecond);
    m_nextFrame += std::ssize(samples) / m_clip->Channels();
    // At 44100 a buffer takes 11025 frames, so a loop of 30000 queues 11025, 11025 and 7950, then
    // starts over at 0.
    if (m_loop) m_nextFrame %= m_clip->Frames();
    alBufferData(buffer, m_clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), m_clip->Rate());
    alSourceQueueBuffers(m_source, 1, &buffer);
}

}  // namespace Engine
