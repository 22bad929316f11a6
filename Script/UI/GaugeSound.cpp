#include "Script/UI/GaugeSound.h"

#include "Script/framework/sound/SoundIds.h"
#include "Script/framework/sound/SoundMgr.h"

namespace VOzizevode {

void GaugeSound::Play() {
    Stop();
    m_key = SoundMgr::Instance().PlaySFXUI(Sfx::ExpGauge);
}

void GaugeSound::Stop() {
    if (m_key) SoundMgr::Instance().UnLoadSFX(*m_key);
    m_key.reset();
}

}  // namespace VOzizevode
