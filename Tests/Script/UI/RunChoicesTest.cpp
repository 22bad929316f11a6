// The popups between two stages that cost no currency: the reels, the crossroads, the camp fire and the fallen angel.

#include "Engine/core/Random.h"
#include "Engine/ui/controls/Button.h"
#include "Script/UI/Popup/run/ReelPopup.h"
#include "Script/UI/Popup/run/UIPopup_StageSelect.h"
#include "Script/stage/WorldMgr.h"
#include "Tests/support/RunScreenTest.h"

namespace Testing {
namespace {

using namespace VOzizevode;
using enum SceneMsgID;

// Tries each cell with 0 to 45 free frames, so that braking begins at many points of the turn; 120
// braking frames must be enough to stop.
TEST(Reel, StopsOnItsCellWheneverItIsAllowedToSlow) {
    for (int cell = 0; cell < Reel::kCells; ++cell) {
        for (int freeFrames = 0; freeFrames <= 45; ++freeFrames) {
            Reel reel(cell);
            for (int frame = 0; frame < freeFrames; ++frame) reel.Step(false);
            for (int frame = 0; frame < 120; ++frame) reel.Step(true);
            ASSERT_TRUE(reel.IsStopped()) << cell << " after " << freeFrames;
            // Cells are 180 apart on a turn of 900, and the offset runs against their order: cell
            // 1 rests at 900 - 180 = 720, cell 4 at 900 - 720 = 180.
            ASSERT_EQ(reel.Offset(), (std::array{0, 720, 540, 360, 180}[cell]));
        }
    }
}

// Takes most of the chance out of the events between two stages: apart from the first reel, which
// draws from the deck, the rows offer a single outcome. Tests that need a choice or a certain roll
// replace a row.
class RunChoices : public RunScreenTest {
protected:
    static constexpr int kEvent = 1;
    static constexpr int kMissing = 404;
    /// All that the second and the third reel hold.
    static constexpr std::array kStrangers{31, 32};
    static constexpr int kAbility = 7;
    static constexpr int kOtherAbility = 8;

    RunChoices() {
        InGame().BattlePlay(false);
        for (const int id : kStrangers) {
            GiveVarur(id);
            GiveRow(UnitDropGroupTable{.m_nindex = id, .m_nUnitIdx = {id}});
            // What the one small weight leaves over goes to the first group.
            GiveRow(SlotGroupTable{.m_nindex = id, .m_nUnitGroupIdx = {id}, .m_nUnitGroupRate = {100}});
        }
        GiveRow(LevelUpVarurTable{kEvent, kStrangers[0], kStrangers[1]});
        GiveRow(CharacterGrowTable{.m_nindex = kAbility, .m_szIconName = "skill_fire"});
        GiveRow(SkillListTable{.m_nindex = kAbility, .m_nCharacterGrowIdx = {kAbility}});
        GiveRow(CharacterGrowTable{.m_nindex = kOtherAbility, .m_szIconName = "skill_ice"});
        GiveRow(SkillListTable{.m_nindex = kOtherAbility, .m_nCharacterGrowIdx = {kOtherAbility}});
        GiveRow(AbilityGroupTable{kEvent, {kAbility}, {kRateScale}});
        GiveRow(DwarfTable{kEvent, {kEvent, kEvent, kEvent}});
        // Rates count ten-thousandths: 1500 takes 15 percent of the maximum health, and the 5000
        // of the camp fire gives back half of it.
        GiveRow(FallenAngleTable{kEvent, 1500, kEvent});
        GiveRow(AngleTable{.m_nindex = kEvent, .m_nAbilityGroupIdx = kEvent, .m_nAbilityGroupRate = kRateScale});
        GiveRow(CampFireTable{kEvent, 5000, kEvent});
    }

    // The retry button appears once the reels have stopped. A failed assertion here ends only this
    // helper, so after a timeout the test is marked as failed but runs on.
    void AwaitReels() {
        ASSERT_TRUE(host.RunUntil([this] { return Shows("btn_Retry"); }, 15));
    }
    // A video that is closed at once does not count as watched, hence the 3.1 seconds before the
    // tap.
    void WatchVideo() {
        host.RunSeconds(3.1);
        TapOn("btn_AdClose");
        host.RunFrames(2);
    }
    static bool IsAtCrossroads() { return PopupCount() == 1 && Open<UIPopup_StageSelect>(); }
    static void Reset() { UIMgr::Instance().PopAllUIPopup(); }
};

TEST_F(RunChoices, TheReelShowsTheVarurThatItGives) {
    for (int spin = 0; spin < 8; ++spin, Reset()) {
        Send(INGAME_OPEN_VARUR_LEVELUP, kEvent, 1);
        EXPECT_FALSE(Shows("btn_SelectButton0"));
        AwaitReels();
        std::vector<std::string> inWindow;
        for (int cell = 0; cell < Reel::kCells; ++cell) {
            // The cell that lies exactly on the slot is the one in the window. Collecting every
            // such cell makes the comparison fail for none or two, not only for a wrong icon.
            if (PlaceOf(fmt::format("img_Item0_{}", cell)) != PlaceOf("img_Slot0")) continue;
            inWindow.push_back(SpriteOf(fmt::format("img_Icon0_{}", cell)));
        }
        EXPECT_EQ(inWindow, std::vector{fmt::format("portrait{}", Open<ReelPopup>()->Pick(0))});
    }
}

TEST_F(RunChoices, EachLevelGivesOnePickThatAddsOrStrengthens) {
    Send(INGAME_OPEN_VARUR_LEVELUP, kEvent, 4);
    // The state is what the reel promises before the pick, the mark what the deck shows after it.
    // The third reel always holds 32, so the first pick adds it, the next two raise it to its
    // maximum and the fourth changes nothing.
    for (const auto& [state, mark] : {std::pair{"NEW", ""}, {"+1", "+1"}, {"+2", "MAX"}, {"MAX", "MAX"}}) {
        AwaitReels();
        EXPECT_EQ(TextOf("txt_SlotState2"), state);
        TapOn("btn_SelectButton2");
        EXPECT_EQ(SpriteOf("img_VarurIcon2"), "portrait32");
        EXPECT_EQ(TextOf("txt_VarurUpgrade2"), mark);
    }
    EXPECT_TRUE(IsAtCrossroads());
}

TEST_F(RunChoices, ANewVarurReplacesOneOfAFullDeck) {
    for (int slot = 2; slot < InGameMgr::kDeckSlots; ++slot) InGame().SetDeckData(slot, kSoldier, 1);
    // The upgrade on the unit to be replaced shows whether the newcomer inherits it; it has to
    // start from 0.
    InGame().GetCurrDeck()[1].InGameUpgradeLevel = 2;
    Send(INGAME_OPEN_VARUR_LEVELUP, kEvent, 1);
    TapOn("btn_SelectButton1");
    EXPECT_FALSE(Shows("btn_Retry"));
    TapOn("btn_MyDeck1");
    EXPECT_EQ(InGame().GetCurrDeck()[1].unitId, 31);
    EXPECT_EQ(InGame().GetCurrDeck()[1].InGameUpgradeLevel, 0);
    EXPECT_TRUE(IsAtCrossroads());
}

TEST_F(RunChoices, ARetryGivesAnotherSpinButNeverAnotherPick) {
    Send(INGAME_OPEN_VARUR_LEVELUP, kEvent, 2);
    const Ref<ReelPopup> first = Open<ReelPopup>();
    TapOn("btn_Retry");
    Control("btn_SelectButton1").GetComponent<Button>()->onClick.Emit();  // A second finger, in the same frame.
    WatchVideo();
    EXPECT_FALSE(first);
    TapOn("btn_SelectButton1");
    TapOn("btn_SelectButton1");
    // Two levels allow two picks: the first adds 31 at level 0 and the second raises it to 1. A
    // click during the retry that counted on top of these would make it 2.
    EXPECT_EQ(InGame().GetDeckData_ID(31)->InGameUpgradeLevel, 1);

    // An answer to a retry that arrives after the reels have gone must open nothing over the
    // crossroads.
    for (const SceneMsgID late : {INGAME_RETRY_VARUR_LEVELUP_SUCCESS, INGAME_RETRY_DWARF_SHOP_SUCCESS}) Send(late);
    EXPECT_TRUE(IsAtCrossroads());
}

TEST_F(RunChoices, TheDwarfCountsWhatWasTakenBefore) {
    for (const char* state : {"NEW", "+1"}) {
        Reset();
        Send(INGAME_OPEN_DWARF_SHOP, kEvent);
        TapOn("btn_Retry");
        WatchVideo();
        EXPECT_FALSE(Shows("btn_Retry")) << "the reels spin again";
        AwaitReels();
        EXPECT_EQ(TextOf("txt_SlotState0"), state);
        TapOn("btn_SelectButton0");
        EXPECT_TRUE(IsAtCrossroads());
    }
    EXPECT_EQ(InGame().GetAbility(kAbility), 2);
}

TEST_F(RunChoices, TheAngelTakesHealthOnlyForAnAbility) {
    Send(INGAME_OPEN_FALLENANGEL, kEvent);
    EXPECT_EQ(TextOf("txt_Status"), "MAX HP -15");
    TapOn("btn_Yes");
    EXPECT_EQ(InGame().GetAbility(kAbility), 1);
    // 1000 less 15 percent is 850. The value is kept to show that turning down the second angel
    // costs no health.
    const int health = Avatar().MaxHealth();
    EXPECT_NEAR(health, 850, 1);

    Reset();
    Edit<AngleTable>(kEvent).m_nLevelUpVarurRate = kRateScale;
    Send(INGAME_OPEN_FALLENANGEL, kEvent);
    EXPECT_FALSE(Shows("btn_Yes"));
    TapOn("btn_No");
    EXPECT_EQ(Avatar().MaxHealth(), health);
    EXPECT_TRUE(IsAtCrossroads());
}

TEST_F(RunChoices, TheSecondReelRollsFromZeroToJustBelowTheFullScaleOverWeightsAboveZero) {
    struct Case {
        int firstRate, roll, expected;
    };
    // The first reel draws five times from the deck before the second rolls. A weight of 0 takes no part, and the
    // highest roll is still the first group's.
    for (const auto c : {Case{0, 0, kStrangers[1]}, {kRateScale - 1, kRateScale - 1, kStrangers[0]}}) {
        SCOPED_TRACE(testing::Message() << c.firstRate << " roll " << c.roll);
        Reset();
        GiveRow(SlotGroupTable{.m_nindex = kStrangers[0],
                               .m_nUnitGroupIdx = {kStrangers[0], kStrangers[1]},
                               .m_nUnitGroupRate = {c.firstRate, kRateScale - c.firstRate}});
        // The seed is chosen so that the roll after the first reel's five draws is c.roll. Roll 0
        // must pass over group 31 when its weight is 0 and give 32; roll kRateScale - 1 equals the
        // first sum in the other case and still gives 31.
        Engine::Random().Seed(SeedRolling(0, kRateScale - 1, c.roll, Reel::kCells));
        Send(INGAME_OPEN_VARUR_LEVELUP, kEvent, 1);
        EXPECT_EQ(Open<ReelPopup>()->Pick(1), c.expected);  // the reel's first draw is the one it stops on
    }
}

TEST_F(RunChoices, TheDwarfsRollStopsShortOfItsTotal) {
    // With sums of 1 and 2 the rolls 0 and 1 both fall to the first.
    GiveRow(AbilityGroupTable{kEvent, {kAbility, kOtherAbility}, {1, 1}});
    // The second ability would need a roll of 2, which is the total and must not come up.
    // Twenty-four picks, three in each of eight spins, make a stray 2 hard to miss.
    for (int spin = 0; spin < 8; ++spin, Reset()) {
        Send(INGAME_OPEN_DWARF_SHOP, kEvent);
        for (int reel = 0; reel < 3; ++reel) ASSERT_EQ(Open<ReelPopup>()->Pick(reel), kAbility) << spin;
    }
}

TEST_F(RunChoices, TheAngelsRollRunsFromZeroToTheFullScale) {
    struct Case {
        int firstRate, roll, expected;
    };
    // The first roll picks the angel's band, the second the ability.
    for (const auto c : {Case{0, 0, kAbility},
                         {0, 1, kOtherAbility},
                         {kRateScale - 1, kRateScale - 1, kAbility},
                         {kRateScale - 1, kRateScale, kOtherAbility}}) {
        SCOPED_TRACE(testing::Message() << c.firstRate << " roll " << c.roll);
        Reset();
        GiveRow(AbilityGroupTable{kEvent, {kAbility, kOtherAbility}, {c.firstRate, kRateScale - c.firstRate}});
        // The one draw passed over is the one for the band. An ability wins if the roll is at most
        // its running sum, and unlike on the second reel a weight of 0 stays in play: roll 0 gives
        // the first ability, roll 1 the other. Here the roll can also be kRateScale itself, just
        // above a first sum of kRateScale - 1.
        Engine::Random().Seed(SeedRolling(0, kRateScale, c.roll, 1));
        Send(INGAME_OPEN_FALLENANGEL, kEvent);
        EXPECT_EQ(SpriteOf("img_icon_Ability"), c.expected == kAbility ? "skill_fire" : "skill_ice");
    }
}

TEST_F(RunChoices, TheCampFireHealsOrSpinsTheReelsOnce) {
    Avatar().SetHealth(100);
    Send(INGAME_OPEN_CAMPFIRE, kEvent);
    TapOn("btn_Sleep");
    EXPECT_NEAR(Avatar().Health(), 600, 1);
    EXPECT_TRUE(IsAtCrossroads());

    Reset();
    Send(INGAME_OPEN_CAMPFIRE, kEvent);
    TapOn("btn_VarurUpgrade");
    TapOn("btn_SelectButton0");
    EXPECT_TRUE(IsAtCrossroads());
}

TEST_F(RunChoices, TheRunGoesOnWhenAnEventHasNoRow) {
    // Each popup has to open even without its row and offer a button that leads on to the
    // crossroads, or the run would be stuck there.
    for (const auto& [open, button] : {std::pair{INGAME_OPEN_CAMPFIRE, "btn_VarurUpgrade"},
                                       {INGAME_OPEN_CAMPFIRE, "btn_RepairNexus"},
                                       {INGAME_OPEN_FALLENANGEL, "btn_No"},
                                       {INGAME_OPEN_DWARF_SHOP, "btn_SelectButton1"},
                                       {INGAME_OPEN_VARUR_LEVELUP, "btn_SelectButton2"}}) {
        Reset();
        Send(open, kMissing, 1);
        TapOn(button);
        EXPECT_TRUE(IsAtCrossroads()) << button;
    }
}

TEST_F(RunChoices, AMessageWithoutItsSubjectIsIgnored) {
    for (const SceneMsgID msg : {INGAME_OPEN_DWARF_SHOP, INGAME_DWARF_SHOP_SKILL_SELECT, UI_INGAME_TIMER}) Send(msg);
    EXPECT_EQ(PopupCount(), 0);
    // Unlike the messages above, this one moves the run on to the crossroads even without a
    // subject.
    Send(INGAME_BLACKMARKET_BUY);
    EXPECT_TRUE(IsAtCrossroads());
}

TEST_F(RunChoices, ACrossroadsTakesOneChoiceAndThenAsksForTheStage) {
    StageData& tree = WorldMgr::Instance().GameStageData;
    tree.curStageInfo->rightStageInfo->leftStageInfo->img_icon = "Crossroads_CampFire_icon";
    tree.curStageInfo->rightStageInfo->rightStageInfo = nullptr;
    Send(INGAME_STAGE_SELECT_POPUP_OPEN);
    EXPECT_EQ(SpriteOf("img_RightLeft"), "Crossroads_CampFire_icon");
    EXPECT_EQ(SpriteOf("img_RightRight"), "Crossroads_None_icon");
    Reset();
    // The lock hides what lies beyond a way, even the camp fire that was shown just before.
    InGame().isSelectStageViewLock = true;
    Send(INGAME_STAGE_SELECT_POPUP_OPEN);
    EXPECT_EQ(SpriteOf("img_RightLeft"), "Crossroads_None_icon");

    TapOn("btn_Right");
    // This taps the place of the button, whether or not it still answers. The second choice must
    // not count, so selectStageCount stays at {0, 1}.
    Tap(PlaceOf("btn_Left"));
    EXPECT_EQ(tree.currentFloor, 2);
    EXPECT_EQ(User().selectStageCount, (std::array{0, 1}));
    ASSERT_TRUE(host.RunUntil([] { return PopupCount() == 0; }, 3));
    // INGAME_NEXT follows about half a second after the popup has closed: not within the first
    // 0.45, but within the 0.1 after that.
    EXPECT_FALSE(RunUntilSent(INGAME_NEXT, 0.45));
    EXPECT_TRUE(RunUntilSent(INGAME_NEXT, 0.1));
}

TEST_F(RunChoices, BeforeTheLastFloorThereIsOneWay) {
    WorldMgr::Instance().GameStageData.curStageInfo->leftStageInfo->stageType = eStageEventType::BATTLE_BOSS;
    Send(INGAME_STAGE_SELECT_POPUP_OPEN);
    TapOn("btn_FinalBoss");
    EXPECT_FALSE(Shows("btn_Left"));
    EXPECT_TRUE(RunUntilSent(INGAME_NEXT));
    EXPECT_EQ(WorldMgr::Instance().GetCurrnetStageType(), eStageEventType::BATTLE_BOSS);
}

}  // namespace
}  // namespace Testing
