/*
 * Checks the lookups that turn action numbers into groups, names and design codes, and unit types
 * into prefab paths. They are plain functions without a battle or tables behind them, so each test
 * just calls them with known and unknown values.
 */
#include <gtest/gtest.h>

#include "Script/units/UnitDefine.h"

namespace VOzizevode {
namespace {

using enum ActionID;

TEST(UnitDefine, GroupsActionsByTheirHighBits) {
    EXPECT_TRUE(UnitDefine::IsEqualActionCategory(ACTION_IDLE, ActionID{0x13F}));
    // 0x13F and 0x140 are neighbours, yet a new group begins at 0x140, where the low six bits
    // return to zero.
    EXPECT_FALSE(UnitDefine::IsEqualActionCategory(ACTION_IDLE, ActionID{0x140}));
    EXPECT_TRUE(UnitDefine::IsEqualActionCategory(ACTION_MOVE, ACTION_RANDOM_MOVE));
    EXPECT_EQ(UnitDefine::GetActionCategory(ACTION_SHAKE), 80);
    EXPECT_EQ(UnitDefine::GetActionCategory(ACTION_SKILL_BUFF), 76);
}

TEST(UnitDefine, ReadsTheCodesOfTheDesignData) {
    struct Case {
        int code;
        ActionID action;
    };
    // A code has to match exactly. Numbers that lie close to known ones, such as 2 beside 1, give
    // ACTION_NONE and are not cast to an action.
    for (const Case c : {Case{802, ACTION_RECALL_END},
                         {1, ACTION_IDLE},
                         {1401, ACTION_SHAKE},
                         {2, ACTION_NONE},
                         {0, ACTION_NONE},
                         {1003, ACTION_NONE}}) {
        EXPECT_EQ(UnitDefine::GetActionEnumValue(c.code), c.action) << c.code;
    }
}

TEST(UnitDefine, NamesActionsAndTemplates) {
    EXPECT_EQ(UnitDefine::ActionName(ACTION_SKILL_READY), "ACTION_SKILL_READY");
    // A value without a name is shown in hexadecimal.
    EXPECT_EQ(UnitDefine::ActionName(ActionID{0x140}), "0x140");
    EXPECT_EQ(UnitDefine::GetUnitObjectPath(CHARACTER_TYPE::NEXUS, "N", false), "Prefabs/Player/N");
    EXPECT_EQ(UnitDefine::GetUnitObjectPath(CHARACTER_TYPE::GOLD_STONE, "N", true), "Prefabs/Animation/Varur/N");
    EXPECT_EQ(UnitDefine::GetUnitObjectPath(CHARACTER_TYPE::NPC, "N", false), "Prefabs/Npc/N");
}

}  // namespace
}  // namespace VOzizevode
