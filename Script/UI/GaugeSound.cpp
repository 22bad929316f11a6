/*
 * Remembers the key of the sound it started, so that starting another unloads it first.
 */
#include "Script/UI/GaugeSound.h"

#include "Script/framework/sound/SoundMgr.h"

namespace VOzizevode {

void GaugeSound::Play(int soundId) {
    Stop();
    m_key = SoundMgr::Instance().PlaySFXUI(soundId);
}

void GaugeSound::Stop() {
    if (m_key) SoundMgr::Instance().UnLoadSFX(*m_key);
    m_key.reset();
}

}  // namespace VOzizevode
