// The rules of skills, projectiles and status effects.

#include "Tests/content/ContentCheck.h"

namespace VOzizevode {
namespace {

TEST_F(Content, SkillsAndStatusEffectsHaveTheirAssets) {
    for (const auto& skill : AllRows<SkillTable>()) {
        check.ExpectEffect(skill, "EffectName", skill.m_szEffectName);
        check.ExpectMask(skill, "ShaderColor", skill.m_szShaderColor);
    }
    check.ExpectRows<ConditionTable>(CONDITION_ATTRIBUTE::STUN, CONDITION_ATTRIBUTE::SHOCK);
    for (const auto& condition : AllRows<ConditionTable>()) {
        check.ExpectEffect(condition, "EffectName", condition.m_szEffectName);
        check.ExpectMask(condition, "ShaderColor", condition.m_szShaderColor);
    }
}

TEST_F(Content, ProjectilesHaveTheirAssets) {
    for (const auto& object : AllRows<ObjectActorTable>()) {
        check.ExpectTemplate(object, "ResourceName", "Prefabs/Object/", object.m_szResourceName);
        check.ExpectEffect(object, "StartEffectName", object.m_szStartEffectName);
        check.ExpectEffect(object, "EndEffectName", object.m_szEndEffectName);
    }
}

}  // namespace
}  // namespace VOzizevode
