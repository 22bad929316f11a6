#include "Script/combat/HeldSound.h"

#include "Engine/audio/AudioSource.h"
#include "Script/framework/sound/SoundMgr.h"

namespace VOzizevode {
namespace {

/// Skills and status effects play at half the volume of the screens.
constexpr float kVolume = 0.5F;

}  // namespace

void HeldSound::Play(int soundID) {
    if (soundID <= 0) return;
    SoundMgr& sounds = SoundMgr::Instance();
    m_key = sounds.PlaySFX(soundID, kVolume);
    m_source = sounds.GetSFX(m_key);
}

void HeldSound::Stop() {
    if (std::exchange(m_source, nullptr)) SoundMgr::Instance().UnLoadSFX(m_key);
}

}  // namespace VOzizevode
