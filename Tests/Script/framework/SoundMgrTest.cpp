/*
 * Plays table rows through SoundMgr and checks the keys it returns, the settings of its sources
 * and what faulty rows log. An effect takes the lowest free key; a one-shot gives its key back
 * when it ends, a loop only when UnLoadSFX is called with it. Music has a single source of its
 * own, without a key. The fixture supplies the rows before it initialises the manager.
 */
#include "Script/framework/sound/SoundMgr.h"

#include "Engine/audio/AudioSource.h"
#include "Script/tables/rows/SoundTables.h"
#include "Tests/support/EngineTest.h"
#include "Tests/support/TableRows.h"

namespace VOzizevode {
namespace {

using Testing::GiveRow;

// Ids start at 1, because 0 is played below as an id that stays silent; kNoRow is never given a
// row.
enum Row { kTitle = 1, kLobby, kHit, kBomb, kLoop, kClick, kSilence, kNoClip, kNoRow };

class Sound : public Testing::EngineTest {
protected:
    Sound() {
        const auto give = [](Row id, std::string clip, bool loop = false) {
            GiveRow(
                SoundTable{.m_nindex = id, .m_szResourceName = std::move(clip), .m_fVolume = 0.8F, .m_nLoop = loop});
        };
        give(kTitle, "bgm_title", true);
        give(kLobby, "bgm_lobby", true);
        give(kHit, "slash_1");
        give(kBomb, "bomb_big");
        give(kLoop, "whirlwind", true);
        give(kClick, "ui_click");
        give(kSilence, "0");
        give(kNoClip, "nothing");
        sound.Initialize(Node::Create("root"));
    }

    SoundMgr& sound = SoundMgr::Instance();
};

TEST_F(Sound, OneShotsFreeTheirKeysAndLoopsHoldThem) {
    EXPECT_EQ(sound.PlaySFX(kHit), 0);
    EXPECT_EQ(sound.PlaySFX(kLoop), 1);
    EXPECT_EQ(sound.PlaySFXUI(kClick), 2);
    host.RunSeconds(2);
    EXPECT_EQ(sound.Root()->ChildCount(), 2) << "the music's source and the loop's";
    // The hit and the click have ended and freed 0 and 2, while the loop still holds 1. The next
    // two hits therefore get 0 and 2.
    EXPECT_EQ(sound.PlaySFX(kHit), 0);
    EXPECT_EQ(sound.PlaySFX(kHit), 2);

    const Ref<AudioSource> loop = sound.GetSFX(1);
    // None of these keys is in use, and unloading them must not touch the loop.
    for (const int key : {SoundMgr::kNoSound, 3, 99}) sound.UnLoadSFX(key);
    EXPECT_TRUE(loop->IsPlaying());
    sound.UnLoadSFX(1);
    EXPECT_FALSE(loop);
    EXPECT_EQ(sound.PlaySFX(kHit), 1);
}

TEST_F(Sound, StoppingAllKeepsALoopsKeyForItsOwner) {
    sound.UnLoadSFX(sound.PlaySFX(kBomb));
    ASSERT_EQ(sound.PlaySFX(kLoop), 0) << "it follows a one-shot that was unloaded early";
    sound.PlaySFX(kBomb);
    // Both sources go, but only the bomb's key 1 becomes free. Key 0 stays reserved, so that the
    // loop's owner can still unload it without hitting someone else's sound.
    sound.AllStopSFX();
    EXPECT_FALSE(sound.GetSFX(0));
    EXPECT_FALSE(sound.GetSFX(1));
    host.RunFrames();
    EXPECT_EQ(sound.PlaySFX(kHit), 1);
}

TEST_F(Sound, AnEffectPlaysAsItsRowSaysTimesTheVolumeFactor) {
    GiveRow(SoundTable{.m_nindex = kHit,
                       .m_szResourceName = "slash_1",
                       .m_fVolume = 0.5F,
                       .m_nMinDistance = 3,
                       .m_nMaxDistance = 9,
                       .m_nPriority = 7,
                       .m_fSpread = 90,
                       .m_fPitch = 1.5F});
    sound.PlayBgm(kTitle);
    sound.ChangeAllVolume(0.5F);
    const AudioSource& hit = *sound.GetSFX(sound.PlaySFX(kHit, 0.1F));
    // The volume is the row's 0.5 times the factor 0.5. The music below has 0.8 in its row and so
    // comes to 0.4.
    EXPECT_EQ(std::tuple(hit.volume, hit.minDistance, hit.maxDistance, hit.priority, hit.spread, hit.pitch),
              std::tuple(0.25F, 3.0F, 9.0F, 7, 90.0F, 1.5F));
    EXPECT_EQ(sound.GetBgm()->volume, 0.4F);
    sound.ChangeVolumeSFX(1);
    // The new factor also reaches an effect that is already playing.
    EXPECT_EQ(hit.volume, 0.5F);
}

TEST_F(Sound, MusicRestartsSwitchesAndPauses) {
    const AudioSource& music = *sound.GetBgm();
    // Asking for the same title again starts it over from zero instead of letting it run on.
    for (const Row row : {kTitle, kTitle, kLobby}) {
        EXPECT_TRUE(sound.PlayBgm(row));
        EXPECT_EQ(music.PlayTime(), 0);
        host.RunSeconds(1);
    }
    EXPECT_EQ(music.GetNode().name, "bgm_lobby");
    sound.PauseBgm(true);
    host.RunSeconds(1);
    sound.PauseBgm(false);
    // The lobby music ran for one second, and the second spent paused does not count.
    EXPECT_NEAR(music.PlayTime(), 1, 0.05);
    host.RunSeconds(music.clip->Length());
    EXPECT_TRUE(music.IsPlaying());
    sound.StopBgm();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(Sound, TheOptionsGateNewSounds) {
    sound.BGM_SOUND = sound.EFFECT_SOUND = false;
    // Switched off music still counts as a success, unlike an effect, which returns kNoSound.
    EXPECT_TRUE(sound.PlayBgm(kTitle));
    EXPECT_FALSE(sound.GetBgm()->IsPlaying());
    EXPECT_EQ(sound.PlaySFX(kHit), SoundMgr::kNoSound);
}

TEST_F(Sound, AListPlaysInTurnAndSkipsWhatIsMissing) {
    // The missing row is passed over at once, so the bomb gets key 0, and the whirlwind starts
    // only when the bomb's length is up.
    sound.ContinuousPlaySFX({kNoRow, kBomb, kLoop});
    const float length = sound.GetSFX(0)->clip->Length();
    host.RunSeconds(length - 0.05);
    EXPECT_FALSE(sound.Root()->Find("whirlwind"));
    host.RunSeconds(0.1);
    EXPECT_TRUE(sound.Root()->Find("whirlwind"));
}

TEST_F(Sound, FaultyRowsPlayNothingAndSayWhy) {
    // The plus signs turn the enumerators into int, so that the list has one type. Only kNoRow and
    // kNoClip log an error; 0 and the clip named "0" are silent on purpose.
    for (const int id : {0, +kSilence, +kNoRow, +kNoClip}) EXPECT_EQ(sound.PlaySFX(id), SoundMgr::kNoSound);
    EXPECT_EQ(log.Count("PlaySFX() - table load fail"), 1);
    EXPECT_EQ(log.Count("PlaySFX() - play SFX fail"), 1);

    sound.PlayBgm(kTitle);
    EXPECT_FALSE(sound.PlayBgm(kNoRow));
    EXPECT_FALSE(sound.PlayBgm(kNoClip));
    // A request that fails leaves the music that was playing untouched.
    EXPECT_TRUE(sound.GetBgm()->IsPlaying());
    EXPECT_TRUE(log.TakeError("PlayBgm() - table load fail"));
    EXPECT_TRUE(log.TakeError("PlayBgm() - play bgm fail"));
    EXPECT_TRUE(log.TakeError("LoadSound() - sound load fail - nothing"));
}

}  // namespace
}  // namespace VOzizevode
