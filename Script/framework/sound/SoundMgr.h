#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Script/framework/Singleton.h"
#include "Script/framework/sound/SoundIds.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace VOzizevode {

/// One playing sound.
struct SoundInfo {
    Ref<AudioSource> source;
    /// Tells apart the effects that hold one key after another.
    int serial = 0;
    /// The volume of the sound's row, which the volume factors multiply.
    float defaultVol = 1;
};

/// Plays the rows of `SoundTable`: one piece of music at a time, and any number of effects, each known by a small key.
/// A row says how loud it plays; the `volume` arguments have no effect.
class SoundMgr final : public JMonoSingleton<SoundMgr>, public ICommonMgr {
public:
    /// The key of an effect that did not play.
    static constexpr int kNoSound = -1;

    /// The player's options. They only gate new sounds: whoever switches one off also stops what plays.
    bool BGM_SOUND = true;
    bool EFFECT_SOUND = true;

    bool Initialize(Node* refParent) override;
    void Terminate() override;

    // Music, from "Sound/BGM".

    /// Starts the row from its beginning, also when it plays already. True as well when music is off.
    bool PlayBgm(int soundTbIdx, float volume = 1);
    void StopBgm();
    void PauseBgm(bool isPause);
    void MuteBgm(bool isMute);
    void ChangeVolumeBgm(float vol);
    AudioSource* GetBgm() const { return bgmSound.source; }

    // Effects. A one-shot frees its key when it ends, and the key then goes to another sound; a looping one holds its
    // key until `UnLoadSFX`.

    /// Plays from "Sound/Effect". Returns the key, or `kNoSound`.
    int PlaySFX(int soundTbIdx, float volume = 1);
    /// The same from "Sound/UI".
    int PlaySFXUI(int soundTbIdx, float volume = 1);
    /// Plays rows from "Sound/Effect", each when the one before has ended.
    void ContinuousPlaySFX(std::vector<int> list);
    /// Null when the key is free or its sound was stopped.
    AudioSource* GetSFX(int key) const;
    /// Stops the sound and frees its key. Any key is fine.
    void UnLoadSFX(int key);
    /// Silences every effect; their keys stay taken until they are unloaded as usual.
    void AllStopSFX();
    void AllMuteSFX(bool isMute);
    void ChangeVolumeSFX(float vol);

    void ChangeAllVolume(float vol);

private:
    void CreateBGM();
    AudioSource* CreateSFX(bool isLoop);
    AudioSource* CreateSFX(Vec3 pos);
    std::shared_ptr<AudioClip> LoadSound(const std::string& name, std::string_view folder);
    int PlaySFXFrom(int id, std::string_view folder);
    /// The lowest free key.
    int AssignSFX();
    bool IsTaken(int key) const;
    Routine AutoRealese(int key);
    Routine CoContinuousPlaySFX(std::vector<int> list);

    /// By name alone, whatever the folder; kept for good.
    std::map<std::string, std::shared_ptr<AudioClip>> dic_soundPool;
    SoundInfo bgmSound;
    /// By key; an empty slot is free.
    std::vector<std::optional<SoundInfo>> dic_sfxSounds;
    float curBgmVolume = 1;
    float curSfxVolume = 1;
    int m_soundsPlayed = 0;
};

}  // namespace VOzizevode
