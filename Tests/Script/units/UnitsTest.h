#pragma once

#include "Script/framework/messages/EventMgr.h"
#include "Tests/support/BattleTest.h"

namespace VOzizevode {

/// A running battle with the avatar in its corner, in which the units' attack clip lands its blow.
class UnitsTest : public Testing::BattleTest {
protected:
    static constexpr int kAttackClip = 3;
    static constexpr int kSkill = 50;
    static constexpr int kOther = 9;

    UnitsTest() {
        Edit<AnimationTable>(kAttackClip).m_szTextEventKey[0] = "Attack";
        Edit<AnimationTable>(kAttackClip).m_fEventKeyTime[0] = 0.2F;
        GiveUnit(kOther);
        AddAvatar();
        StartEndlessBattle();
    }

    /// The stats of a kind of unit, to change before one is placed.
    static UnitLevelUpTable& Stats(int kind = kOther) { return Edit<UnitLevelUpTable>(kind); }
    static UnitBaseTable& Base(int kind = kOther) { return Edit<UnitBaseTable>(kind); }
    static UnitGradeTable& Grade(int kind = kOther) { return Edit<UnitGradeTable>(kind); }

    /// Gives a kind of unit one active skill that is ready at once, with the clips of those names.
    static SkillTable& GiveSkill(SKILL_TYPE type, const char* start = nullptr, const char* end = nullptr,
                                 int kind = kOther) {
        const auto clip = [](int id, const char* name) {
            return name ? Testing::GiveRow(AnimationTable{.m_nindex = id, .m_szAnimID = name}).m_nindex : 0;
        };
        Grade(kind).m_nSkillTableIdx = {kSkill};
        return Testing::GiveRow(SkillTable{.m_nindex = kSkill,
                                           .m_nSkillUseType = SKILL_USING_TYPE::VARUR,
                                           .m_nSkillType = type,
                                           .m_nCoolTime = 100,
                                           .m_fOptionRange = 3,
                                           .m_nAniStartName = clip(kSkill, start),
                                           .m_nAniEndName = clip(kSkill + 1, end)});
    }

    static void Tell(const Unit& unit, Msg_Type msg, std::any extra = {}) {
        EventMgr::Instance().SendMsg(unit.ID(), unit.ID(), msg, std::move(extra));
    }
    static void Strike(const Unit& unit, BattleInfo info) {
        info.defenderID = unit.ID();
        Tell(unit, Msg_Type::UNIT_HIT, std::make_shared<BattleInfo>(info));
    }
    static void Strike(const Unit& unit, float atk) { Strike(unit, {.attackerID = -1, .atk = atk, .criChance = -1}); }

    bool RunUntilAction(const Unit& unit, ActionID action, double seconds = 3) {
        return host.RunUntil([&] { return unit.GetGlobalActionID() == action; }, seconds);
    }
};

}  // namespace VOzizevode
