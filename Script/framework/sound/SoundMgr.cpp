/*
 * Plays music through one lasting source and gives each effect a source of its own. Both look up
 * the row, take the clip from a shared cache and copy the row's values to the source in `SetUp`.
 * An effect's key is its index in `dic_sfxSounds`: `PlaySFXFrom` fills the slot, and `AutoRealese`
 * empties it when a one-shot ends, while a loop waits for `UnLoadSFX`.
 */
#include "Script/framework/sound/SoundMgr.h"

#include "Engine/audio/AudioSource.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/SoundTables.h"

namespace VOzizevode {
namespace {

constexpr float kSfxMaxDistance = 80;

// Needs a source in `info`. The row's own volume is kept beside the product, so that factors do
// not pile up: 0.8 with a factor of 0.5 plays at 0.4, and a later factor of 1 gives 0.8 again.
void SetUp(SoundInfo& info, const SoundTable& row, std::shared_ptr<AudioClip> clip, float volumeFactor) {
    AudioSource& source = *info.source;
    source.GetNode().name = row.m_szResourceName;
    source.clip = std::move(clip);
    source.loop = row.m_nLoop > 0;
    source.volume = row.m_fVolume * volumeFactor;
    source.minDistance = static_cast<float>(row.m_nMinDistance);
    source.maxDistance = static_cast<float>(row.m_nMaxDistance);
    source.priority = row.m_nPriority;
    source.spread = row.m_fSpread;
    source.pitch = row.m_fPitch;
    info.defaultVol = row.m_fVolume;
}

// Destroys the whole node, which `CreateSFX` made for this one source. The slot is left to the
// caller.
void Silence(const SoundInfo& info) {
    if (info.source) Destroy(&info.source->GetNode());
}

}  // namespace

bool SoundMgr::Initialize(Node* refParent) {
    if (!Validate(refParent)) return false;
    SetHideFlags(HideFlags::None);
    CreateBGM();
    return true;
}

void SoundMgr::Terminate() {
    Release();
}

bool SoundMgr::PlayBgm(int soundTbIdx, float /*volume*/) {
    if (!BGM_SOUND) return true;
    const SoundTable* row = JTableHelper::GetSoundTable(soundTbIdx);
    if (!row) {
        Log::Error("PlayBgm() - table load fail");
        return false;
    }
    // Loaded before the source is touched, so that a missing clip leaves the present music
    // playing.
    auto clip = LoadSound(row->m_szResourceName, "BGM");
    if (!clip) {
        Log::Error("PlayBgm() - play bgm fail");
        return false;
    }
    CreateBGM();
    SetUp(bgmSound, *row, std::move(clip), 1);
    bgmSound.source->Play();
    return true;
}

void SoundMgr::StopBgm() {
    if (bgmSound.source) bgmSound.source->Stop();
}

void SoundMgr::PauseBgm(bool isPause) {
    if (bgmSound.source) bgmSound.source->SetPaused(isPause);
}

void SoundMgr::MuteBgm(bool isMute) {
    if (bgmSound.source) bgmSound.source->mute = isMute;
}

void SoundMgr::ChangeVolumeBgm(float vol) {
    curBgmVolume = vol;
    if (bgmSound.source) bgmSound.source->volume = bgmSound.defaultVol * curBgmVolume;
}

int SoundMgr::PlaySFX(int soundTbIdx, float /*volume*/) {
    return PlaySFXFrom(soundTbIdx, "Effect");
}

int SoundMgr::PlaySFXUI(int soundTbIdx, float /*volume*/) {
    return PlaySFXFrom(soundTbIdx, "UI");
}

void SoundMgr::ContinuousPlaySFX(std::vector<int> list) {
    StartRoutine(CoContinuousPlaySFX(std::move(list)));
}

AudioSource* SoundMgr::GetSFX(int key) const {
    return IsTaken(key) ? dic_sfxSounds[key]->source.Get() : nullptr;
}

void SoundMgr::UnLoadSFX(int key) {
    if (!IsTaken(key)) return;
    Silence(*dic_sfxSounds[key]);
    // The slot is emptied, not erased: erasing would shift the later effects and make their keys
    // wrong.
    dic_sfxSounds[key].reset();
}

void SoundMgr::AllStopSFX() {
    // For a one-shot, `AutoRealese` notices that the source is gone and frees the key; a loop has
    // no such routine.
    for (const auto& slot : dic_sfxSounds) {
        if (slot) Silence(*slot);
    }
}

void SoundMgr::AllMuteSFX(bool isMute) {
    for (const auto& slot : dic_sfxSounds) {
        if (slot && slot->source) slot->source->mute = isMute;
    }
}

void SoundMgr::ChangeVolumeSFX(float vol) {
    // Also kept for effects that start later, as `PlaySFXFrom` hands it to `SetUp`.
    curSfxVolume = vol;
    for (const auto& slot : dic_sfxSounds) {
        if (slot && slot->source) slot->source->volume = slot->defaultVol * curSfxVolume;
    }
}

void SoundMgr::ChangeAllVolume(float vol) {
    ChangeVolumeBgm(vol);
    ChangeVolumeSFX(vol);
}

void SoundMgr::CreateBGM() {
    if (!bgmSound.source) bgmSound.source = Node::Create("bgmSound", &GetNode())->AddComponent<AudioSource>();
}

AudioSource* SoundMgr::CreateSFX(bool isLoop) {
    auto* source = Node::Create("sfxSound", &GetNode())->AddComponent<AudioSource>();
    source->loop = isLoop;
    source->maxDistance = kSfxMaxDistance;
    return source;
}

AudioSource* SoundMgr::CreateSFX(Vec3 pos) {
    AudioSource* source = CreateSFX(false);
    source->GetNode().SetPosition(pos);
    return source;
}

std::shared_ptr<AudioClip> SoundMgr::LoadSound(const std::string& name, std::string_view folder) {
    if (const auto cached = dic_soundPool.find(name); cached != dic_soundPool.end()) return cached->second;
    auto clip = AudioClip::Load(fmt::format("Sound/{}/{}", folder, name));
    // A failure is not stored, so the next request tries the file again.
    if (!clip) {
        Log::Error("LoadSound() - sound load fail - {}", name);
        return nullptr;
    }
    return dic_soundPool[name] = clip;
}

int SoundMgr::PlaySFXFrom(int id, std::string_view folder) {
    // An ID of 0 means no sound and passes without a log line, unlike an unknown ID, which leaves
    // a warning.
    if (!EFFECT_SOUND || id == 0) return kNoSound;
    const SoundTable* row = JTableHelper::GetSoundTable(id);
    if (!row) {
        Log::Warning("PlaySFX() - table load fail");
        return kNoSound;
    }
    // A row can be silent too, with no name or "0"; this is caught before a load could fail and
    // warn.
    if (row->m_szResourceName.empty() || row->m_szResourceName == "0") return kNoSound;
    auto clip = LoadSound(row->m_szResourceName, folder);
    if (!clip) {
        Log::Warning("PlaySFX() - play SFX fail");
        return kNoSound;
    }
    // Taken only after every check has passed, so a sound that cannot play uses up no key.
    const int key = AssignSFX();
    // The reference holds only until the vector grows, so it must not be used once another effect
    // may have started. The serial rises by one with each effect.
    SoundInfo& info = dic_sfxSounds[key].emplace(CreateSFX(row->m_nLoop > 0), ++m_soundsPlayed);
    SetUp(info, *row, std::move(clip), curSfxVolume);
    info.source->Play();
    // Started after `Play`, because the routine frees the key as soon as it finds the source not
    // playing.
    if (!info.source->loop) StartRoutine(AutoRealese(key));
    return key;
}

// With keys 0 and 2 taken it gives 1; with 0, 1 and 2 taken it adds a slot and gives 3. The key
// counts as taken only when the caller fills the slot, so a second call before that returns the
// same one.
int SoundMgr::AssignSFX() {
    int key = 0;
    while (IsTaken(key)) ++key;
    if (key == std::ssize(dic_sfxSounds)) dic_sfxSounds.emplace_back();
    return key;
}

bool SoundMgr::IsTaken(int key) const {
    // The range is tested first, so `kNoSound` and outdated keys may be passed in.
    return key >= 0 && key < std::ssize(dic_sfxSounds) && dic_sfxSounds[key];
}

Routine SoundMgr::AutoRealese(int key) {
    const Ref<AudioSource> source = GetSFX(key);
    // Say this sound has key 3 and serial 7. If key 3 has passed to serial 8 when the wait ends,
    // the numbers differ and the slot is left alone.
    const int serial = dic_sfxSounds[key]->serial;
    while (source && source->IsPlaying()) co_await NextFrame();
    // The sound may have been unloaded early, and its key given to a loop, which only its owner may free.
    if (IsTaken(key) && dic_sfxSounds[key]->serial == serial) UnLoadSFX(key);
}

// Owns its list, since it runs on long after the caller has returned.
Routine SoundMgr::CoContinuousPlaySFX(std::vector<int> list) {
    for (const int id : list) {
        // A row that did not play gives `kNoSound`, for which `GetSFX` returns null, and the next
        // row follows without a pause.
        const AudioSource* source = GetSFX(PlaySFX(id));
        if (!source) continue;
        // Copied before the wait: `source` is a plain pointer, and the effect may be destroyed in
        // the meantime.
        const float length = source->clip->Length();
        co_await Seconds(length);
    }
}

}  // namespace VOzizevode
