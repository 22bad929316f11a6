// Every shipped unit fights at each of its in-run grades: once with its plain attack, and once with each skill alone.

#include "Script/combat/BattleMgr.h"
#include "Script/combat/skills/Skill.h"
#include "Script/framework/resources/EffectMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/units/kinds/Star.h"
#include "Tests/support/BattleTest.h"

namespace Testing {
namespace {

using namespace VOzizevode;
using enum SKILL_TYPE;

// The limit given to each RunUntil in the fixture.
constexpr double kPatience = 25;

// Looks only at the part of the stats kept for skills, so base values do not count. A negative
// bonus counts as well as a positive one.
bool HasSkillBonus(const Unit& unit) {
    for (int attr = 0; attr < ToInt(eStatAttr::MAX); ++attr) {
        if (unit.GetStatus().GetStat_Float(eStatusType::SKILL, eStatAttr{attr}) != 0) return true;
    }
    return false;
}

// Counts the keys from 0 to 255 that hold a sound. A sound under a higher key would go unseen.
int PlayingSounds() {
    constexpr int kKeys = 256;
    int playing = 0;
    for (int key = 0; key < kKeys; ++key) playing += SoundMgr::Instance().GetSFX(key) ? 1 : 0;
    return playing;
}

// Each fight goes through Open, a wait for its result, and Close, which clears the field and
// starts a new battle for the next one. A single fixture serves all the fights, so whatever Close
// left behind would leak into the following fight.
class CastFight : public BattleTest {
protected:
    static constexpr int kWounded = 500'000;

    CastFight() {
        JDataTableMgr::Instance().Initialize(nullptr);
        JDataTableMgr::Instance().LoadAll();
        // Both kinds get 1,000,000 health in their rows before any of them is made, so a friend
        // set to 500,000 has room to be healed.
        for (const int kind : {kSoldier, kFlyer}) Edit<UnitLevelUpTable>(kind).m_nHp = 2 * kWounded;
        AddAvatar().SetInvincibility(true);
        StartEndlessBattle();
    }

    /// Puts the unit, with that one skill or none, between two wounded friends and before four harmless enemies.
    void Open(const UnitBaseTable& kind, int grade, int skillId) {
        // The skills are swapped in the shared table row just while the unit is initialized. An id
        // of 0 leaves it with none.
        auto& skills = Edit<UnitGradeTable>(UnitInfo::GradeRow(kind, grade)->m_nindex).m_nSkillTableIdx;
        const auto shipped = std::exchange(skills, {skillId});
        InGame().SetDeckData(0, kind.m_nindex, 1);
        unit = Players().AddStar(kind.m_nindex);
        const bool placed = unit->Initialize(Players().RootTransform(), kind.m_nindex, eTeamType::PLAYER, 1, grade);
        // Put back before the assertion, which returns from Open when it fails and would otherwise
        // leave the row changed for later fights.
        skills = shipped;
        ASSERT_TRUE(placed);

        for (const float x : {-1.5F, 1.5F}) {
            // The second pass overwrites the first, so `ally` ends as the friend at x 1.5, the
            // only one TookEffect examines.
            ally = &Friend({x, 0, -1});
            ally->SetHealth(kWounded);
            Enemy({x, 0, 3.5});
        }
        flyer = &Enemy({0, 0, 4}, kFlyer);
        Enemy({0, 0, 2.5});
        *InGame().GetBattleStateInfo(eTeamType::PLAYER) = {};
        // Drops the hits noted so far. With the battle state reset above, this keeps leftovers of
        // the set-up from passing as the skill's effect.
        TakeHits();
        sent.clear();
    }

    // Judges each type of skill by the trace it leaves, measured against the state that Open and
    // FightWith set up. It is asked again and again during the wait, so one moment in which the
    // trace shows is enough.
    bool TookEffect(const SkillTable& skill, int plainHealth) {
        const auto& roster = Players().GetPlayerList();
        switch (skill.m_nSkillType) {
            // The ally starts at exactly kWounded, so any gain in health shows.
            case SKILL_HEAL: return ally->Health() > kWounded;
            case SKILL_HP_UP: return unit->MaxHealth() > plainHealth;
            case SKILL_SHIELD: return unit->GetUnitInfo().IsShield();
            // FightWith lowered the unit to a fifth of its health, so full health together with
            // the loss of this skill shows the change.
            case SKILL_TRANSFORM: return !unit->GetSkill(SKILL_TRANSFORM) && unit->Health() == unit->MaxHealth();
            case SKILL_TARGET_TRANSFORM: return std::ranges::any_of(roster, &Unit::IsTransformed);
            // Only the last unit in the list is compared, so the summoned one must be found at the
            // end.
            case SKILL_SUMMON: return roster.back()->TableID() == skill.m_nUnitBaseIdx;
            case SKILL_ADD_MANA: return InGame().GetBattleStateInfo(eTeamType::PLAYER)->ManachargePoint > 0;
            case SKILL_REVIVAL: return unit->GetGlobalActionID() == ActionID::ACTION_SKILL_REVIVAL;
            case SKILL_TYPE_ADD_DAMAGE: return BattleMgr::GetAddDamageToType(unit->ID(), flyer->ID()) > 0;
            case SKILL_CROUCH:
            // For these two, it is enough that the skill is running.
            case SKILL_PROVOKE: return unit->GetSkill() != nullptr;
            case SKILL_RANGEUP:
            case SKILL_CRITICAL_UP:
            case SKILL_BLITZ:
            case SKILL_BERSERKER:
            case SKILL_HASTE:
            // The bonus may go to the caster or to a friend, so either will do.
            case SKILL_ATKUP: return HasSkillBonus(*unit) || HasSkillBonus(*ally);
            default: return !TakeHits().empty() || (unit->GetSkill() && unit->GetSkill()->GetJustMove());
        }
    }

    void FightPlainly(const UnitBaseTable& kind, int grade) {
        ASSERT_NO_FATAL_FAILURE(Open(kind, grade, 0));
        // Buildings and units without attack are not expected to hit, and pass below without any
        // wait.
        const bool fights = !unit->IsBuilding() && unit->Stat(eStatAttr::ATK) > 0;
        EXPECT_TRUE(!fights || host.RunUntil([&] { return !TakeHits().empty(); }, kPatience)) << "It deals no damage.";
        Close();
    }

    void FightWith(const SkillTable& skill, const UnitBaseTable& kind, int grade) {
        SCOPED_TRACE(testing::Message() << "skill " << skill.m_nindex << " of type " << ToInt(skill.m_nSkillType));
        // An assertion that fails in Open returns only from Open. This wrapper ends the fight here
        // too, before `unit` is used.
        ASSERT_NO_FATAL_FAILURE(Open(kind, grade, skill.m_nindex));
        // Its plain attack now fires nothing, so that all damage is the skill's.
        unit->GetUnitInfo().ATK_TYPE = eAttackType::LONG_ATTACK;
        unit->GetUnitInfo().PROJECTILETYPE = 0;
        // A revival is tried at 0 health. Other skills start at a fifth, 200 of 1,000 for
        // instance, which leaves room for health to rise.
        unit->SetHealth(skill.m_nSkillType == SKILL_REVIVAL ? 0 : unit->MaxHealth() / 5);

        // Read from the default part of the stats, so a health bonus that the skill has already
        // given does not raise the bar.
        const int plainHealth = unit->GetStatus().GetStat_Int(eStatusType::DEFAULT, eStatAttr::MAX_HP);
        EXPECT_TRUE(host.RunUntil([&] { return unit && TookEffect(skill, plainHealth); }, kPatience))
            << "It has no effect.";
        Close();
    }

    /// The enemies die, then the rest.
    void Close() {
        Players().AllDieVarur(eTeamType::ENEMY);
        // A unit that is gone counts as at ease. The message below may therefore use `unit`
        // freely: it is built only on failure, when the unit still exists.
        const auto atEase = [&] { return !unit || ((unit->IsIdle() || unit->IsMove()) && !unit->GetSkill()); };
        EXPECT_TRUE(host.RunUntil(atEase, kPatience)) << "It is stuck in action " << ToInt(unit->GetGlobalActionID());

        Players().AllDieVarur(eTeamType::PLAYER);
        InGame().SkillMgr().BattleEnd();
        InGame().isBossKill = false;
        const auto isShown = [](const Node* node) { return node->IsActiveSelf(); };
        const auto effects = [&] { return std::ranges::count_if(EffectMgr::Instance().GetNode().Children(), isShown); };
        const auto bodies = [] { return Players().RootTransform()->ChildCount() - 1; };  // Without the avatar's.
        // The result is ignored on purpose, since the three checks below tell which kind of
        // leftover remains.
        host.RunUntil([&] { return bodies() + effects() + PlayingSounds() == 0; }, kPatience);
        EXPECT_EQ(bodies(), 0);
        EXPECT_EQ(effects(), 0);
        EXPECT_EQ(PlayingSounds(), 0);
        Players().ResetPlayers();
        Players().ResetObjects();
        StartEndlessBattle();
    }

    Ref<Unit> unit;
    Ref<Unit> ally;
    Ref<Unit> flyer;
};

TEST_F(CastFight, EveryUnitFightsUsesItsSkillsAndLeavesNothingBehind) {
    using enum CHARACTER_TYPE;
    int fights = 0;
    for (const UnitBaseTable& kind : AllRows<UnitBaseTable>()) {
        // The id divided by kIdsPerBand gives its band. If a band held 1,000 ids, 12,345 would lie
        // in band 12. Rows outside the table's own band are skipped.
        const bool isShipped = kind.m_nindex / TableInfo::kIdsPerBand == UnitBaseTable::kTable.band;
        const CHARACTER_TYPE type = kind.m_nCharacterType;
        if (!isShipped || type == PLAYER || type == NEXUS || type == NPC) continue;

        for (int grade = 0; grade < std::ssize(kind.m_nGradeIndex); ++grade) {
            // A grade of 0 has no row, and a higher grade that shares the first one's row would
            // only repeat its fights. With {7, 7, 9, 0}, the unit fights at grades 0 and 2.
            if (kind.m_nGradeIndex[grade] == 0 || (grade > 0 && kind.m_nGradeIndex[grade] == kind.m_nGradeIndex[0]))
                continue;
            SCOPED_TRACE(testing::Message() << kind.m_szResourceName << " at grade " << grade);
            FightPlainly(kind, grade);
            for (const int id : UnitInfo::GradeRow(kind, grade)->m_nSkillTableIdx) {
                if (const SkillTable* skill = JTableHelper::GetSkillTable(id)) FightWith(*skill, kind, grade);
            }
            ++fights;
        }
    }
    // Guards against a loop that skips nearly everything and passes without testing. It counts
    // pairs of unit and grade, not single skills.
    EXPECT_GE(fights, 60);
}

}  // namespace
}  // namespace Testing
