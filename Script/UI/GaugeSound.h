#pragma once

#include <optional>

#include "Script/framework/sound/SoundIds.h"

namespace VOzizevode {

/// The sound of a gauge that is filling or draining. Its owner stops it, also when it is cut short.
class GaugeSound {
public:
    void Play(int soundId = Sfx::ExpGauge);
    void Stop();

private:
    std::optional<int> m_key;
};

}  // namespace VOzizevode
