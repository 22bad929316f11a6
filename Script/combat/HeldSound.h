// The sound of a skill or a status effect, kept so that it can be cut off when its cause ends.
//
// A sound that ends by itself gives its key to the next one that plays. This remembers which sound the key stood for,
// and never stops another's.
#pragma once

#include "Script/framework/Prelude.h"

namespace Engine {
class AudioSource;
}

namespace VOzizevode {

class HeldSound {
public:
    /// Plays a SoundTable row; 0 is silence.
    void Play(int soundID);
    void Stop();

private:
    int m_key = -1;
    Ref<AudioSource> m_source;
};

}  // namespace VOzizevode
