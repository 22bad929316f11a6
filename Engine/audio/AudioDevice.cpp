/*
 * Opens an OpenAL device, either the speakers or a loopback that renders on request, and makes its
 * context current. Both ways go through one start routine and differ in the device and attributes
 * they pass to it. The object owns the device and the context and releases them when it goes.
 */
#include "Engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "Engine/core/Log.h"

namespace Engine {

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    // Left to itself, OpenAL colours the sound with a model of the head whenever it finds headphones.
    constexpr int kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return Start(alcOpenDevice(nullptr), kAttributes);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // Pairs of name and value, ended by 0. Stereo floats make each frame the two floats of a
    // `Vec2`, which `Render` relies on.
    constexpr int kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY,
                                   kLoopbackRate,
                                   0};
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
}

std::unique_ptr<AudioDevice> AudioDevice::Start(void* device, const int* attributes) {
    std::unique_ptr<AudioDevice> started(new AudioDevice());
    ALCcontext* context = device ? alcCreateContext(static_cast<ALCdevice*>(device), attributes) : nullptr;
    // Both are stored before the check, so that on failure the destructor of `started` releases
    // whatever was opened.
    started->m_device = device;
    started->m_context = context;
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("There is no sound device: going on silently");
        return nullptr;
    }
    alDistanceModel(AL_NONE);  // the mixer works out the roll-off, since it ranks sounds by it
    return started;
}

AudioDevice::~AudioDevice() {
    if (m_context) {
        // The context must not be current when it is destroyed, and it must be gone before its
        // device closes.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(m_context));
    }
    if (m_device) alcCloseDevice(static_cast<ALCdevice*>(m_device));
}

std::vector<Vec2> AudioDevice::Render(int frames) {
    std::vector<Vec2> mix(static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(m_device), mix.data(), frames);
    return mix;
}

}  // namespace Engine
