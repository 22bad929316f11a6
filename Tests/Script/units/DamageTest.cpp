/*
 * Checks what a hit does, from the damage formula over shields, mana and flinching to death and
 * revival, and how a curse that swaps a unit's body is undone. Blows are struck directly or told
 * to the unit as a message, and the recorded hits, the health and the messages sent show the
 * outcome. A unit whose health is used up does not die on the spot but when a frame runs during a
 * battle, so those tests run the host before they look.
 */
#include "Engine/core/Random.h"
#include "Engine/render/model/Model.h"
#include "Engine/scene/Layer.h"
#include "Script/combat/skills/Skill.h"
#include "Script/combat/skills/Skill_Buff.h"
#include "Script/units/kinds/Star.h"
#include "Tests/Script/units/UnitsTest.h"

namespace VOzizevode {
namespace {

using enum ActionID;
using enum SceneMsgID;
using Damage = UnitsTest;

TEST_F(Damage, FollowsTheFormula) {
    struct Case {
        float atk;
        int def;
        float criChance, shown;
        int lost;
    };
    // Defence is taken off the attack, and at least 1 remains. Of 90.6 the unit loses the whole
    // 90. A critical hit with 5000 of 10000 adds half, which gives 135 without a fraction. A hit
    // of 5000 is shown in full although just 1000 health can be lost.
    for (const Case c : {Case{10, 15, -1, 1, 1},
                         {100.6F, 10, -1, 90.6F, 90},
                         {100.6F, 10, 10000, 135, 135},
                         {5000, 0, -1, 5000, 1000}}) {
        SCOPED_TRACE(c.shown);
        Stats().m_nDef = c.def;
        Unit& unit = Friend(kZero, kOther);
        // Rolls begin at 0, so a chance of -1 rules out a critical hit and 10000 makes it certain.
        Strike(unit, {.atk = c.atk, .cri = 5000, .criChance = c.criChance});
        EXPECT_EQ(TakeHits(), (Hits{{&unit, c.shown}}));
        EXPECT_EQ(unit.Health(), 1000 - c.lost);
    }
}

TEST_F(Damage, AShieldTakesItFirstAndPassesOnTheRest) {
    Avatar().GetStatus().SetStat(eStatusType::CURRENT, eStatAttr::SHILED_HP, 30, 0);
    Strike(Avatar(), 20);
    EXPECT_EQ(Avatar().Health(), 1000);
    EXPECT_EQ(CountOf(UI_UNIT_SHIELD_HP_INFO_DAMAGE), 1);

    // The first hit left 10 of the shield's 30. This one uses them up, and the other 20 go through
    // to the health: 1000 - 20 = 980.
    Tell(Avatar(), Msg_Type::UNIT_DOT_HIT, DamageInfo{eDamageType::DOT_FIRE, 30});
    EXPECT_EQ(Avatar().Health(), 980);
    EXPECT_FALSE(Avatar().GetUnitInfo().IsShield());
    EXPECT_EQ(CountOf(UI_UNIT_SHIELD_HP_INFO_REMOVE), 1);
}

TEST_F(Damage, PassesTheInvincibleAndEveryoneOutsideABattle) {
    Unit& unit = Enemy(kZero);
    // Invincibility is taken back before the battle is stopped, so each of the two reasons has to
    // keep a hit away by itself.
    unit.SetInvincibility(true);
    Strike(unit, 50);
    unit.SetInvincibility(false);
    InGame().BattlePlay(false);
    Strike(unit, 50);
    EXPECT_EQ(TakeHits(), Hits{});
}

TEST_F(Damage, ChargesTheAttackersManaAndIsCarriedByThePlayersNexus) {
    Stats().m_nChargeMana = 40;
    Strike(Friend(kZero, kNexus), {.attackerID = Enemy(kForward, kOther).ID(), .atk = 150, .criChance = -1});
    // The mana goes to the team of the attacker, found by the id in the damage, and not to the
    // team that was hit.
    EXPECT_EQ(InGame().GetBattleStateInfo(eTeamType::ENEMY)->ManachargePoint, 40);
    EXPECT_EQ(InGame().MyNexusCurHP, 850);
}

TEST_F(Damage, ACriticalHitMakesTheAvatarFlinchButNoStar) {
    Unit& star = Friend(kZero);
    Strike(Avatar(), 10);
    EXPECT_TRUE(Avatar().IsIdle());
    // The first player in the list is the avatar here, so the same certain critical hit meets both
    // kinds.
    for (const Unit* unit : {&star, Players().GetFistPlayer()}) Strike(*unit, {.atk = 10, .criChance = 10000});
    EXPECT_TRUE(star.IsIdle());
    EXPECT_TRUE(Avatar().IsDamage());
    EXPECT_TRUE(RunUntilAction(Avatar(), ACTION_IDLE));
}

/// Only the kinds that flinch roll a second time, so a hit on a nexus leaves the next roll where it was.
TEST_F(Damage, OnlyAvatarAndStarsRollAgainForTheirReaction) {
    struct Case {
        int kind;
        int rolls;
    };
    for (const Case c : {Case{kNexus, 1}, {kOther, 2}}) {
        SCOPED_TRACE(c.kind);
        Unit& unit = Enemy(kZero, c.kind);
        Engine::Random().Seed(7);
        Strike(unit, 10);
        // A second generator with the same seed replays the expected number of rolls. The next
        // values agree if the hit has drawn just as many from the shared one.
        Engine::RandomGenerator reference(7);
        for (int i = 0; i < c.rolls; ++i) reference.Range(0, 10001);
        EXPECT_EQ(Engine::Random().Range(0, 10001), reference.Range(0, 10001));
    }
}

TEST_F(Damage, AFlashLastsFromTheLatestHitAndMasksStack) {
    // The flash and the masks are switches on the model's material, so the unit needs a body with
    // a real model.
    AddTemplate("Prefabs/Varur/Figure", R"({"use": "Rigs/Biped", "model": {"shapes": {"body": [{"sphere": 1}]}}})");
    AddTemplate("Prefabs/Animation/Mask/A", R"({"use": "Prefabs/Animation/Mask/FX_RedRange_Fire"})");
    Base().m_szResourceName = "Figure";
    Unit& unit = Friend(kZero, kOther);
    const Material& material = unit.Root()->GetComponentInChildren<Model>()->material;
    for (int hit = 0; hit < 2; ++hit) {
        Strike(unit, 1);
        host.RunSeconds(0.15);
    }
    // It is now 0.3 seconds since the first hit and 0.15 since the second. A flash timed from the
    // first would be over, as the next check shows that it lasts less than 0.25.
    EXPECT_EQ(material.GetFloat(Property::kDamageOnOff), 1);
    host.RunSeconds(0.1);
    EXPECT_EQ(material.GetFloat(Property::kDamageOnOff), 0);

    unit.PushShaderMask(1, "A");
    unit.PushShaderMask(2, "FX_RedRange_Fire");
    // Taking off the upper mask brings back the one below, and the switch stays on until the last
    // is gone.
    unit.PopShaderMask(2, "FX_RedRange_Fire");
    EXPECT_EQ(unit.GetLastShaderMaskAniName(), "A");
    EXPECT_EQ(material.GetFloat(Property::kMaskOnOff), 1);
    unit.PopShaderMask(1, "A");
    EXPECT_EQ(material.GetFloat(Property::kMaskOnOff), 0);
}

TEST_F(Damage, ASecondKnockBackReplacesTheFirst) {
    Unit& unit = Friend(kZero);
    Unit& nexus = Friend({3, 0, 3}, kNexus);
    nexus.Knockback(2, kForward);
    unit.Knockback(1.5F, kForward);
    host.RunFrames(6);
    // A knock-back pushes against the given direction. Six frames have carried the unit to z = -1;
    // the rest of the 1.5 is dropped, and 2 to the side follow from there, which ends at (-2, 0,
    // -1). The nexus does not move at all.
    unit.Knockback(2, kRight);
    host.RunSeconds(0.5);
    EXPECT_LT(glm::distance(unit.GetPosition(), Vec3(-2, 0, -1)), 0.01F);
    EXPECT_EQ(nexus.GetPosition(), Vec3(3, 0, 3));
}

using Death = UnitsTest;

TEST_F(Death, AUnitPlaysItsClipLeavesTheRosterAndIsDestroyed) {
    const Ref<Unit> unit = &Enemy(kZero);
    const Ref<Node> body = unit->Root();
    const int id = unit->ID();
    InGame().BattlePlay(false);
    unit->SetHealth(0);
    host.RunFrames(2);
    // Outside a battle even a unit without health is not yet dead.
    EXPECT_FALSE(unit->IsDead());

    InGame().BattlePlay(true);
    host.RunFrames();
    EXPECT_EQ(unit->GetGlobalActionID(), ACTION_DIE);
    ASSERT_TRUE(RunUntilSent(UI_UNIT_HP_INFO_REMOVE));
    // The unit leaves the list first but can still be found by its id until it is destroyed about
    // half a second later.
    EXPECT_TRUE(Players().GetPlayerList().empty());
    EXPECT_EQ(Players().GetPlayer(id), unit);

    host.RunSeconds(0.55);
    EXPECT_FALSE(unit || body || Players().GetPlayer(id));
    // The id of the destroyed unit is not given out again, so an old id cannot point to a
    // newcomer.
    EXPECT_EQ(Enemy(kZero).ID(), id + 1);
}

TEST_F(Death, TheRunHearsOfGoldStonesAndOfBombersKilledInTime) {
    Base().m_nCharacterType = CHARACTER_TYPE::GOLD_STONE;
    Unit& stone = Enemy(kZero, kOther);
    Players().DieVarur(stone.ID());
    // Unlike a unit that plays its dying clip, the stone leaves at once.
    EXPECT_TRUE(stone.IsNone() && stone.IsLeaving());
    EXPECT_EQ(InGame().MaxGoldStoneHP, 1000);
    EXPECT_NE(InGame().isBossKill, InGame().isLastStageClear);

    Base().m_nCharacterType = CHARACTER_TYPE::BIG_BOMBER;
    // With 0 seconds to clear the stage the kill comes too late, with 30 it is in time.
    for (const int seconds : {0, 30}) {
        Edit<WaveTable>(kStage).m_nModeClearSec = seconds;
        InGame().stageMode = eStageGameMode::BIG_BOMBER;
        InGame().BattleStart();
        InGame().isFirstAttack_Event = false;
        Unit& bomber = Enemy(kZero, kOther);
        Strike(bomber, 1);
        Players().DieVarur(bomber.ID());
        EXPECT_EQ(InGame().isStrikeBomberKill, seconds > 0);
    }
}

TEST_F(Death, ARevivalSkillWorksOnceAndProtectsWhileItPlays) {
    SkillTable& skill = GiveSkill(SKILL_TYPE::SKILL_REVIVAL, "revive");
    skill.m_nAPSkillType = SKILL_AP_TYPE::PASSIVE;
    skill.m_nCount = 1;
    skill.m_nHealPer = 5000;
    Unit& unit = Enemy(kZero, kOther);
    Strike(unit, 5000);
    host.RunFrames();
    // The unit has to be protected while the clip plays, or a hit in that time could kill it
    // again.
    EXPECT_TRUE(unit.IsRevival() && unit.GetInvincibility());
    ASSERT_TRUE(host.RunUntil([&] { return !unit.GetInvincibility(); }, 3));
    // Healing 5000 of 10000 means half of the 1000.
    EXPECT_NEAR(unit.Health(), 500, 1);

    Strike(unit, 5000);
    host.RunFrames();
    // The count of 1 is spent, so the second blow is final.
    EXPECT_TRUE(unit.IsDead());
}

TEST_F(Death, TheAvatarSpendsItsRevivalsAndThenLosesWithItsNexus) {
    Avatar().GetStatus().SetStat(eStatusType::CURRENT, eStatAttr::AUTO_REVIVAL_COUNT, 1, kSkill);
    Strike(Avatar(), 5000);
    host.RunFrames();
    // This revival restores the full health, in contrast to the skill above with its share.
    EXPECT_EQ(Avatar().Health(), 1000);
    EXPECT_TRUE(InGame().IsPlay());

    Unit& nexus = Friend(kZero, kNexus);
    Strike(Avatar(), 5000);
    host.RunFrames();
    EXPECT_TRUE(Avatar().IsDead() && nexus.IsDead());
    EXPECT_EQ(InGame().BattleResult, eStageResult::FAIL);
}

TEST_F(Death, AUnitThatLeavesWithoutDyingIsCountedOut) {
    Grade(kSoldier).m_nAliveSec = 2;
    GiveSkill(SKILL_TYPE::SKILL_SELFBOMB, "skill");
    Enemy({0, 0, 9});
    Enemy(kZero, kOther);
    Friend(kForward, kBoss);
    InGame().CalcEnemyCount();
    // Just the two enemies count, not the friend that the bomb is meant for.
    ASSERT_EQ(InGame().EnemyCount(), 2);

    // The limit of 1.9 lies below the lifetime of 2 seconds, so the first to go must be the
    // bomber. The second then leaves because its time is up.
    ASSERT_TRUE(RunUntilSent(UI_UNIT_HP_INFO_REMOVE, 1.9));
    EXPECT_EQ(InGame().EnemyCount(), 1);
    ASSERT_TRUE(RunUntilSent(UI_UNIT_HP_INFO_REMOVE, 2));
    EXPECT_EQ(InGame().EnemyCount(), 0);
    EXPECT_EQ(TakeHits().size(), 1U);
}

TEST_F(Death, AUnitWithoutRowOrBodyNeverEntersTheField) {
    Base().m_szResourceName = "Nowhere";
    // The first kind has a row but names a body that does not exist; the second has no row at all.
    for (const int kind : {kOther, 404}) {
        const Ref<Star> star = Players().AddStar();
        EXPECT_FALSE(star->Initialize(Players().RootTransform(), kind, eTeamType::ENEMY, 1, 0));
        // A failed start destroys the star as well, which empties the reference, so the caller
        // must not use it any more.
        EXPECT_FALSE(star);
    }
    EXPECT_TRUE(Players().GetPlayerList().empty());
    for (const char* line : {"Proc Init fail", "CreateProc fail", "UnitBaseTable load fail"}) {
        EXPECT_TRUE(log.TakeError(line)) << line;
    }
}

using Transformation = UnitsTest;

TEST_F(Transformation, ACurseSwapsBodyAndStatsUntilItEnds) {
    GiveSkill(SKILL_TYPE::SKILL_TARGET_TRANSFORM).m_nUnitBaseIdx = kFlyer;
    Stats(kFlyer).m_nHp = 5;
    const Ref<Skill> curse = Friend({5, 0, 11}, kOther).GetSkill(SKILL_TYPE::SKILL_TARGET_TRANSFORM);
    Unit& unit = Enemy({1, 0, 2});
    unit.SetHealth(700);
    const Ref<Node> ownBody = unit.Root();

    Tell(unit, Msg_Type::UNIT_SKILL_TRANSFORM, curse);
    // The swap happens within the message: the old body is already destroyed, and references to it
    // are empty.
    EXPECT_TRUE(unit.IsTransformed() && unit.IsValid() && !ownBody);
    EXPECT_EQ(unit.Health(), 5);
    EXPECT_EQ(unit.Root()->layer, LayerNamed("AirUnit"));

    Tell(unit, Msg_Type::UNIT_SKILL_TRANSFORM_RECOVERY);
    // A second recovery must change nothing. The health of 700 from before the curse comes back,
    // not the 5 of the borrowed stats.
    Tell(unit, Msg_Type::UNIT_SKILL_TRANSFORM_RECOVERY);
    EXPECT_EQ(unit.Health(), 700);
    EXPECT_EQ(unit.GetPosition(), Vec3(1, 0, 2));

    Base(kFlyer).m_szResourceName = "Nowhere";
    Tell(unit, Msg_Type::UNIT_SKILL_TRANSFORM, curse);
    // If the new body cannot be made, the unit goes on in its own shape.
    EXPECT_TRUE(unit.IsValid() && !unit.IsTransformed());
    EXPECT_TRUE(log.TakeError("Proc Init fail") && log.TakeError("CreateProc fail"));

    // Now the body can be made but has no controller. The unit cannot live on in it and leaves the
    // field.
    AddTemplate("Prefabs/Varur/Nowhere", "{}");
    Tell(unit, Msg_Type::UNIT_SKILL_TRANSFORM, curse);
    EXPECT_TRUE(unit.IsLeaving());
    EXPECT_TRUE(log.TakeError("CharacterController is null") && log.TakeError("ConfirmComponents fail"));
}

struct Cursed : UnitsTest {
    static constexpr int kCurse = 60;
    static constexpr int kBlessing = 61;

    Cursed() {
        Testing::GiveRow(
            SkillTable{.m_nindex = kCurse, .m_nSkillType = SKILL_TYPE::SKILL_TARGET_TRANSFORM, .m_fDurationSec = 1})
            .m_nUnitBaseIdx = kFlyer;
    }

    // Lays the effect on the unit directly, with no caster that would first have to play a clip.
    static void Cast(int skillId, const Unit& on) {
        Skill_Buff* buff = Create<Skill_Buff>();
        buff->Initialize(on.ID(), skillId, 1);
        buff->RegisteSkillPassive();
    }
};

TEST_F(Cursed, AUnitsSkillsStillLandAfterwards) {
    GiveSkill(SKILL_TYPE::SKILL_CONTINUOUS_ATTACK, "skill");
    Edit<AnimationTable>(kSkill).m_szTextEventKey[0] = "Attack";
    // The blow is tied to an event 0.2 seconds into the clip, so it lands only if the clip's
    // events still reach the unit after its body was swapped back.
    Edit<AnimationTable>(kSkill).m_fEventKeyTime[0] = 0.2F;
    Unit& victim = Enemy(kForward);
    Cast(kCurse, Friend(kZero, kOther));

    host.RunSeconds(0.9);
    // The curse lasts 1 second, so at 0.9 the unit is still in the borrowed body and has struck
    // nobody.
    EXPECT_EQ(TakeHits(), Hits{});
    host.RunSeconds(1);
    EXPECT_EQ(TakeHits(), (Hits{{&victim, 100}}));
}

TEST_F(Cursed, ABurnOutlastsItButABuffOfTheBorrowedStatsTakesNothingOffTheOwn) {
    constexpr int kBurn = ToInt(CONDITION_ATTRIBUTE::DOT_FIRE);
    // A rate one above the full scale makes sure that the burn takes hold.
    Testing::GiveRow(ConditionTable{.m_nindex = kBurn, .m_nRate = kRateScale + 1, .m_nDurationSec = 9}).m_fTicSec = 1;
    Testing::GiveRow(SkillTable{.m_nindex = kBlessing, .m_nSkillType = SKILL_TYPE::SKILL_ATKUP, .m_fDurationSec = 2})
        .m_nATK = 5000;
    Unit& unit = Enemy(kZero);
    Cast(kCurse, unit);
    Cast(kBlessing, unit);
    unit.ApplyCondition(kBurn);

    host.RunSeconds(3);
    EXPECT_FALSE(unit.IsTransformed());
    EXPECT_TRUE(unit.HasCondition(kBurn));
    // The curse ends after 1 second and the blessing after 2. What the blessing added went to the
    // borrowed stats, so its end must not be taken off the unit's own attack of 100.
    EXPECT_EQ(unit.Stat(eStatAttr::ATK), 100);
}

TEST_F(Cursed, TheDeadAreLeftAloneAndTheCursedDieForGood) {
    SkillTable& revival = GiveSkill(SKILL_TYPE::SKILL_REVIVAL, "revive");
    revival.m_nAPSkillType = SKILL_AP_TYPE::PASSIVE;
    revival.m_nCount = 1;
    Unit& cursed = Enemy(kZero, kOther);
    Unit& dead = Enemy(kRight);
    Players().DieVarur(dead.ID());
    Cast(kCurse, dead);
    Cast(kCurse, cursed);
    cursed.SetHealth(0);

    host.RunFrames();
    EXPECT_TRUE(dead.IsDead() && !dead.IsTransformed());
    // The unit has an unused revival, but as it died under the curse, the skill must not bring it
    // back.
    EXPECT_TRUE(cursed.IsDead());
}

}  // namespace
}  // namespace VOzizevode
