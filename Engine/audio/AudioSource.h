#pragma once

#include <memory>
#include <vector>

#include "Engine/audio/AudioClip.h"
#include "Engine/audio/Voice.h"
#include "Engine/scene/Component.h"

namespace Engine {

/// Plays clips from its node's place. Sounds run on frame time, so they last as long as their clips whether or not
/// there is a device to hear them on. Deactivating or destroying the source stops them.
class AudioSource final : public Component {
public:
    /// What `Play` plays, and whether it then starts over at its end.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    // These may change while it plays.

    float volume = 1;
    /// Changes the speed too: at 2 a clip is over in half the time.
    float pitch = 1;
    bool mute = false;
    /// When voices run out, the highest number gives way.
    int priority = 128;
    /// Degrees: at 0 the sound comes from the node's side, at 360 from all round.
    float spread = 0;
    /// The volume falls in a straight line from full at `minDistance` to nothing at `maxDistance`.
    float minDistance = 1;
    float maxDistance = 500;

    /// Stops what plays and starts `clip` from its beginning.
    void Play();
    /// Plays a clip once, beside whatever plays already.
    void PlayOneShot(std::shared_ptr<AudioClip> shot);
    void Stop();
    void SetPaused(bool paused) { m_paused = paused; }

    /// False while it is paused.
    bool IsPlaying() const { return !m_paused && !m_sounds.empty(); }
    /// Seconds into the oldest clip that is under way; 0 when there is none.
    float PlayTime() const;

private:
    friend class Mixer;

    struct Sound {
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        bool begun = false;  ///< A sound begins at the end of the frame that asks for it.
        double time = 0;
        std::unique_ptr<Voice> voice{};
    };

    /// How the source reaches the listener.
    struct Heard {
        float gain;
        float pan;
    };

    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void Start(std::shared_ptr<AudioClip> started, bool looping);
    void Advance(float seconds);
    Heard AsHeard() const;

    std::vector<Sound> m_sounds;
    bool m_paused = false;
};

}  // namespace Engine
