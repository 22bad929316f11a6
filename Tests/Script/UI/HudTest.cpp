/*
 * Plays the battle screen of a run through scene messages, taps, the back key and direct calls,
 * and reads the result off its nodes, the state of the run or the messages sent. The helpers of
 * BattleHud change the state or a table row; for mana they also send the message that makes the
 * screen read it again. Cooldowns, gauges and timers move on as the host runs its frames, so tests
 * advance it before they look.
 */
#include "Engine/ui/Label.h"
#include "Engine/ui/controls/ProgressBar.h"
#include "Script/UI/Popup/run/UIPopup_Timer.h"
#include "Script/UI/SignalColors.h"
#include "Script/UI/UI_Shake.h"
#include "Script/framework/camera/CameraMgr.h"
#include "Script/framework/input/UIJoystick.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/stage/WorldMgr.h"
#include "Tests/support/RunScreenTest.h"

namespace Testing {
namespace {

using namespace VOzizevode;
using enum SceneMsgID;

class BattleHud : public RunScreenTest {
protected:
    static BattleStateInfo& Mana() { return *InGame().GetBattleStateInfo(eTeamType::PLAYER); }
    // The fresh struct puts whatever is not named here back to its default, so no earlier charge
    // is left over. The message then makes the screen show the new values.
    static void SetMana(int mana, int points = 0) {
        Mana() = {.Mana = mana, .ManachargePoint = points};
        Send(UI_INGAME_MANA_SETTING);
    }
    /// A level for every 100 experience.
    static void GiveThresholds() {
        auto& thresholds = GiveRow<CharacterLevelTable>(1).m_nNeedExpLevel;
        // The entries are running totals, not the cost of one level: entry 0 is 100, where level 2
        // begins, and entry 2 is 300, where level 4 begins.
        for (int level = 0; level < std::ssize(thresholds); ++level) thresholds[level] = 100 * (level + 1);
        Edit<ChapterTable>(kChapter).m_nCharacterExpIdx = 1;
    }
    // Returns whether the callback came with true before the limit of 30 ran out. It must not come
    // during the send itself, hence the check before any frame.
    bool AnimateExperience(int exp) {
        bool done = false;
        Send(UI_INGAME_ANI_EXP_SETTING, exp, InGameMgr::OnExpAni([&done](bool end) { done = end; }));
        EXPECT_FALSE(done);
        return host.RunUntil([&] { return done; }, 30);
    }
    Node& Bar(int index) const { return *Named("HP_Info").Child(index); }
};

TEST_F(BattleHud, ASummonTakesItsManaAndThenCoolsDown) {
    EXPECT_EQ(SpriteOf("img_VarurIcon1"), "portrait22");
    EXPECT_FALSE(Shows("btn_Varur2"));
    SetMana(3);
    EXPECT_FALSE(Shows("img_VarurLock1"));

    TapOn("btn_Varur1");
    EXPECT_EQ(LastSent<int>(BATTLE_SUMMON_STAR), 22);
    EXPECT_EQ(TextOf("txt_Mana"), "0");
    EXPECT_TRUE(Shows("img_VarurLock0"));
    // The readings fall at about 0, 1.01, 2.02, 3.03 and 4.04 seconds after the summon. The extra
    // hundredth puts each later one just past a full second, not on the change itself.
    for (const char* seconds : {"4", "3", "2", "1", ""}) {
        EXPECT_EQ(TextOf("txt_VarurCool1"), seconds);
        host.RunSeconds(1.01);
    }
}

// Each case clears away the obstacle of the one before, so that a refusal comes from the reason it
// names. SummonStar must then return false, take no mana and send nothing.
TEST_F(BattleHud, ARefusedSummonChangesNothing) {
    const auto expectRefused = [this](const char* why) {
        const int before = Mana().Mana;
        EXPECT_FALSE(Hud().SummonStar(0)) << why;
        EXPECT_EQ(Mana().Mana, before) << why;
        EXPECT_EQ(CountOf(BATTLE_SUMMON_STAR), 0) << why;
    };
    SetMana(2);
    expectRefused("too little mana");
    SetMana(9);
    InGame().BattlePlay(false);
    expectRefused("no battle");
    InGame().BattlePlay(true);
    InGame().PlayDeckCoolTime(0);
    expectRefused("cooling down");
    InGame().ClearDeckCoolTime();
    Avatar().SetGlobalActionID(ActionID::ACTION_STUN);
    expectRefused("stunned");
}

// Charge points alone light nothing: 9 mana with 99 points stays dark. The 7 follows two full
// gauges to show that the glow also goes out again.
TEST_F(BattleHud, TheManaIconGlowsOnlyOverAFullGauge) {
    for (const auto& [mana, points, glows] : {std::tuple{9, 99, false}, {10, 0, true}, {10, 50, true}, {7, 0, false}}) {
        SetMana(mana, points);
        host.RunSeconds(0.9);
        EXPECT_EQ(Shows("ManaEff"), glows) << mana << " and " << points;
    }
}

TEST_F(BattleHud, TheExperienceGaugeEndsAtTheTopLevelAndAlwaysCallsBack) {
    EXPECT_TRUE(AnimateExperience(50)) << "without thresholds";
    GiveThresholds();
    // 325 has passed the threshold of 300 and stands 25 into the next 100, hence level 4 and 0.25.
    // By the same sum 2000 would begin level 21, but 20 is the top, where the gauge stays full.
    for (const auto& [exp, level, fill] :
         {std::tuple{99, "Lv1", 0.99F}, {100, "Lv2", 0.0F}, {325, "Lv4", 0.25F}, {2000, "Lv20", 1.0F}}) {
        SCOPED_TRACE(exp);
        for (const bool animated : {false, true}) {
            Send(UI_INGAME_EXP_SETTING, animated ? 50 : exp);
            if (animated) {
                EXPECT_TRUE(AnimateExperience(exp));
            }
            EXPECT_EQ(Hud().GetLabelTxt("txt_Level")->Text(), level);
            EXPECT_FLOAT_EQ(ValueOf("img_ExpBg"), fill);
        }
    }
}

TEST_F(BattleHud, LeavingWhileTheGaugeFillsEndsItsSound) {
    GiveThresholds();
    Hud().ExpGaugeAnimation(900, {});
    // Without this check the last one would also pass if the sound had never started.
    ASSERT_NE(SoundMgr::Instance().GetSFX(0), nullptr);
    UIMgr::Instance().UnLoadUI();
    EXPECT_EQ(SoundMgr::Instance().GetSFX(0), nullptr);
}

TEST_F(BattleHud, CountsOnlyWhatHasBeenWon) {
    Edit<UnitBaseTable>(21).m_nGrade = 4;
    Edit<UnitBaseTable>(22).m_nGrade = 5;
    InGame().chapterReward.listCurIngameGetVarurIds = {21, 22, 21};
    InGame().chapterReward.curIngameGetPiece[0] = 7;
    Hud().ChapterRewardUISetting();

    std::string shown;
    for (int counter = 0; counter <= 10; ++counter) {
        const std::string name = fmt::format("txt_DropItem{}", counter);
        shown += Shows(name) ? TextOf(name) : ".";
    }
    EXPECT_EQ(shown, "......72...");
}

TEST_F(BattleHud, TheBackKeyPausesAndResumesAndTheDialogLeaves) {
    for (const bool paused : {true, false, true}) {
        PressBack();
        EXPECT_EQ(InGame().IsPause(), paused);
        EXPECT_EQ(PopupCount(), paused ? 1 : 0);
    }
    TapOn("btn_One");
    EXPECT_FALSE(InGame().IsPause());

    TapOn("btn_Pause");
    TapOn("btn_Two");
    EXPECT_EQ(CountOf(INGAME_EXIT), 1);
}

TEST_F(BattleHud, AnEventStageCanBePausedUntilItIsLeft) {
    WorldMgr::Instance().GameStageData.curStageInfo->stageType = eStageEventType::CAMPFIRE;
    InGame().IsEvent = true;
    PressBack();
    TapOn("btn_One");
    InGame().ExitReset();
    PressBack();
    EXPECT_EQ(PopupCount(), 0);
}

TEST_F(BattleHud, BarsFollowTheirUnitsAndTheAvatarKeepsItsOwn) {
    CameraMgr::Instance().SetActiveCamera(eCameraType::GAME, &Avatar());
    CameraMgr::Instance().SetStayCamera(eCameraType::GAME, true);
    Unit& enemy = Enemy({-2, 0, 0});
    Hud().AddHPInfoUI(&enemy, true);
    ASSERT_EQ(Named("HP_Info").ChildCount(), 2);
    host.RunFrames();
    const float before = Bar(1).LocalPosition().x;

    enemy.SetPosition({2, 0, 0});
    enemy.SetHealth(250);
    enemy.ReportHealth();
    host.RunFrames();
    EXPECT_GT(Bar(1).LocalPosition().x, before + 200);
    EXPECT_FLOAT_EQ(Bar(1).GetComponentInChildren<ProgressBar>()->Value(), 0.25F);
    EXPECT_EQ(Bar(1).LocalScale().x, 0.5F);

    // The repeat must not add a second shield, so the count below stays at 2. The Hp part of the
    // avatar's bar is hidden until the shield is removed.
    for (int twice = 0; twice < 2; ++twice) Hud().AddShieldHPInfoUI(&Avatar(), true);
    Hud().ClearHPInfo(true);
    EXPECT_EQ(Named("HP_Info").ChildCount(), 2);
    EXPECT_FALSE(Bar(0).Find("Hp")->IsActiveSelf());
    Hud().RemoveShieldHPInfoUI(Avatar().ID());
    EXPECT_TRUE(Bar(0).Find("Hp")->IsActiveSelf());
}

TEST_F(BattleHud, DamageNumbersGoByThemselvesAlsoInAPause) {
    InGame().Pause();
    for (const auto& [damage, text] : {std::pair{37.0F, "37"}, {37.5F, "37.5"}, {0.0F, "MISS"}}) {
        Hud().AddDamgeUI(&Avatar(), {eDamageType::CRITICAL, damage});
        EXPECT_EQ(TextOf("Number"), text);
        EXPECT_EQ(Get<Label>("Number").color, kSignalRed);
        host.RunSeconds(1);
        EXPECT_EQ(root->FindDescendant("Damage"), nullptr);
    }
}

TEST_F(BattleHud, OfTwoLabelsForOneDropTheNewerGoesFirst) {
    for (const char* name : {"older", "newer"}) Hud().AddDropInfoUI({{}, name, 1, 7});
    // No label carries the key 8, so both must stay; the next call matches both and may take away
    // just one.
    Hud().RemoveDropItemInfo(8);
    Hud().RemoveDropItemInfo(7);
    ASSERT_EQ(Named("Drop_Info").ChildCount(), 1);
    EXPECT_EQ(Named("Drop_Info").GetComponentInChildren<Label>()->Text(), "older");
}

TEST_F(BattleHud, TheTimerLeavesTheStickAndTheButtonsFree) {
    Send(UI_INGAME_TIMER, 75.5F);
    // 75.5 seconds is 1 minute, 15 seconds and 50 hundredths; the reading ends in 48 because the
    // timer has already run on a little.
    EXPECT_EQ(TextOf("txt_TimerValue"), "01:15:48");
    SetMana(3);
    TapOn("btn_Varur0");
    EXPECT_EQ(CountOf(BATTLE_SUMMON_STAR), 1);

    Press(PlaceOf("txt_TimerValue"));
    MoveTo(PlaceOf("txt_TimerValue") + Vec2(150, 0), 3);
    EXPECT_NEAR(UIMgr::Instance().JOY_STICK->GetX(), 1, 0.01);
}

TEST_F(BattleHud, TheTimerStandsStillWithTheBattleAndEndsAtZero) {
    Send(UI_INGAME_TIMER, 1.005F);
    Send(UI_INGAME_TIMER_WARNING);
    PressBack();
    const std::string paused = TextOf("txt_TimerValue");
    host.RunSeconds(3);
    EXPECT_EQ(TextOf("txt_TimerValue"), paused);

    PressBack();
    // This popup lies above the timer, which must remove itself at zero and not whatever is on
    // top. One popup is left at the end.
    UIMgr::Instance().AddUIPopup("UIPopup_Empty");
    std::string last;
    // The text is read before each frame runs, since the label goes with its popup; last therefore
    // keeps the final reading.
    for (int frame = 0; frame < 70 && Open<UIPopup_Timer>(); ++frame, host.RunFrames()) last = TextOf("txt_TimerValue");
    EXPECT_EQ(last, "00:00:00");
    EXPECT_EQ(Open<UIPopup_Timer>(), nullptr);
    EXPECT_EQ(PopupCount(), 1);
}

using Shake = EngineTest;

TEST_F(Shake, KeepsToItsAxesAndReturnsToItsPlace) {
    constexpr Vec3 kPlace{10, 20, 0};
    for (const auto& [direction, axes] : {std::pair{UIShakeDir::All, Vec3(1, 1, 0)},
                                          {UIShakeDir::HORIZON, Vec3(1, 0, 0)},
                                          {UIShakeDir::VERTICAL, Vec3(0, 1, 0)}}) {
        Node& icon = *Node::Create("Icon");
        icon.SetLocalPosition(kPlace);
        icon.AddComponent<UI_Shake>()->ShakeRandom_Count(9, 4, 0, direction);
        // The first check runs before any frame, so the icon has to be shifted at once. The sign
        // of the absolute offset is 1 on an axis that moves and 0 on one that does not: (-3, 2, 0)
        // gives (1, 1, 0). The bound of 6 leaves room for 4 on both axes, about 5.66.
        for (int step = 0; step < 10; ++step, host.RunFrames()) {
            EXPECT_EQ(glm::sign(glm::abs(icon.LocalPosition() - kPlace)), axes);
            EXPECT_LE(glm::distance(icon.LocalPosition(), kPlace), 6);
        }
        EXPECT_EQ(icon.LocalPosition(), kPlace);
    }
}

}  // namespace
}  // namespace Testing
