// The rules of skills, projectiles and status effects.

#include "Tests/content/ContentCheck.h"
#include "Tests/content/UnitLinks.h"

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

TEST_F(Content, FallingAndAreaObjectsDoNotFollow) {
    using enum eObjectActorFormType;
    for (const auto& object : AllRows<ObjectActorTable>()) {
        // The remaining forms are free to follow or not.
        if (object.m_nObjectFormType != VERTICAL && object.m_nObjectFormType != ANIMATED) continue;
        check.Expect(object.m_nObjectFollow == 0, object, "ObjectFollow", "must be 0 for this form");
    }
}

TEST_F(Content, AbilitiesOutlastAnyBattle) {
    // Stands for a time longer than a battle: 3600 seconds pass, 3599 do not.
    constexpr float kHour = 3600;
    for (const auto& ability : AllRows<CharacterGrowTable>()) {
        // Goes from the abilities to their skills, so that skills used otherwise may be short. The
        // fault is put on the skill, where the duration is written.
        const auto* skill = JTableHelper::GetSkillTable(ability.m_nSkillTableIdx);
        if (skill) check.Expect(skill->m_fDurationSec >= kHour, *skill, "DurationSec", "may end during a battle");
    }
}

TEST_F(Content, SkillsHaveTheClipsThatMakeThemActAndEnd) {
    using enum SKILL_TYPE;
    for (const auto& skill : AllRows<SkillTable>()) {
        // Avatar skills and passive ones are left out of the rules for clips.
        if (skill.m_nSkillUseType == SKILL_USING_TYPE::AVATAR || skill.m_nAPSkillType == SKILL_AP_TYPE::PASSIVE)
            continue;
        // Either clip may carry the event. HasEvent is false for an id without a row, so a clip
        // that is not set raises nothing.
        const auto raises = [&](std::string_view event) {
            return HasEvent(skill.m_nAniStartName, event) || HasEvent(skill.m_nAniEndName, event);
        };
        // A projectile in the row is not enough: without the event in a clip nothing fires it.
        const bool launches = skill.m_nObjectActorIdx > 0 && raises("Projectile_Fire");
        const bool hasBothClips = skill.m_nAniStartName > 0 && skill.m_nAniEndName > 0;
        switch (skill.m_nSkillType) {
            case SKILL_STRIK:
            case SKILL_JUMPATTACK:
            case SKILL_RANGEATTACK:
                // Such a skill may land by its projectile or by an Attack event, but it needs both
                // clips in either case. With both clips, no projectile and no Attack event it
                // fails.
                check.Expect(hasBothClips && (launches || raises("Attack")), skill, "AniEndName", "never lands");
                break;
            // One clip is enough here, and a projectile does not make up for a lacking Attack
            // event.
            case SKILL_CONTINUOUS_ATTACK: check.Expect(raises("Attack"), skill, "AniStartName", "never lands"); break;
            case SKILL_CROUCH:
            case SKILL_PROVOKE:
            case SKILL_STURN:
            case SKILL_SLOW:
                // An Attack event does not help these types; only a launched projectile satisfies
                // the rule.
                check.Expect(hasBothClips && launches, skill, "AniEndName",
                             "must launch something: the type has no effect of its own");
                break;
            case SKILL_TARGET_TRANSFORM: {
                const auto* shot = JTableHelper::GetObjectActorTable(skill.m_nObjectActorIdx);
                // A skill without a projectile row fails here as well, since shot is then null.
                check.Expect(shot && shot->m_nObjectFormType == eObjectActorFormType::TRACE, skill, "ObjectActorIdx",
                             "must be a TRACE");
                break;
            }
            // The types not named above have no rule about clips or projectiles here.
            default: break;
        }
    }
}

}  // namespace
}  // namespace VOzizevode
