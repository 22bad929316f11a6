// How skills, status effects and the avatar's abilities change a unit's stats.

#include "Script/units/stats/UnitInfo.h"
#include "Engine/core/Log.h"
#include "Script/combat/Rates.h"
#include "Script/combat/skills/Skill_Attribute.h"
#include "Script/stage/InGameMgr.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode {

using enum eStatAttr;

// Turns one attribute into a change of a stat. Taking off mostly runs the same path with the sign
// reversed, so the negated amount lands on the entry of the same layer and `id` and cancels it.
void UnitInfo::SetSkillAttribute(const Skill_Attribute& attribute, eStatusType statusAttr, bool add, int id) {
    const int sign = add ? 1 : -1;
    const int whole = sign * attribute.GetIntValue();
    const float value = static_cast<float>(sign) * attribute.GetFloatValue();
    // The share is taken of the CURRENT layer, not of the effective value. Bonuses in other layers
    // therefore do not compound, and do not alter the share that is computed when one of them is
    // taken off.
    const auto shareOf = [&](eStatAttr attr) {
        const auto current = static_cast<float>(status.GetStat_Int(eStatusType::CURRENT, attr));
        return static_cast<int>(ShareOf(current, static_cast<float>(whole)));
    };
    // The speeds go to the SKILL layer whoever asks, so that a status effect and a skill supersede each other.
    const auto setSpeed = [&](eStatAttr attr, float amount) {
        if (!add && id > 0) return status.RemoveStat(eStatusType::SKILL, id);
        // Overwrites the entry of this source, so applying the same source again renews its amount
        // and does not stack it. A slowdown is a negative amount that lowers the effective sum.
        status.SetStat(eStatusType::SKILL, attr, amount, id);
    };
    const auto scaleSpeed = [&](eStatAttr attr, float rate) {
        setSpeed(attr, ShareOf(status.GetStat_Float(eStatusType::CURRENT, attr), rate));
    };

    switch (attribute.type) {
        case SKILL_ATTRIBUTE::DEFAULT_DAMAGE: return status.AddStat(statusAttr, ATK, shareOf(ATK), id);
        case SKILL_ATTRIBUTE::CRITICAL: return status.AddStat(statusAttr, CRICHANCE, value, id);
        case SKILL_ATTRIBUTE::CRITICAL_DAMAGE: return status.AddStat(statusAttr, CRI, value, id);
        case SKILL_ATTRIBUTE::ATTACK_RANGE: return status.AddStat(statusAttr, RANGE, whole, id);
        // A flat number of points, not a share. It goes straight into CURRENT, without `id`.
        case SKILL_ATTRIBUTE::HP_UP: return AddHealth(whole);
        case SKILL_ATTRIBUTE::HEAL_PERCENT:
            if (shareOf(MAX_HP) < 0) Log::Warning("AAAA");
            return Heal(shareOf(MAX_HP));
        // The value is itself the amount to add to the playback speed, unlike the delay and
        // movement cases, which scale the unit's own value.
        case SKILL_ATTRIBUTE::ATTACK_MOTION_SEC: return setSpeed(ATK_MOTION_SPEED, value);
        // The stat is a pause in seconds, so a higher value means slower attacks.
        case SKILL_ATTRIBUTE::ATK_DELAY_UP: return scaleSpeed(ATK_DELAY, value);
        case SKILL_ATTRIBUTE::ATK_DELAY_DOWN: return scaleSpeed(ATK_DELAY, -value);
        case SKILL_ATTRIBUTE::MOVE_SPEED_UP: return scaleSpeed(MOVE_SPEED, value);
        case SKILL_ATTRIBUTE::MOVE_SPEED_DOWN: return scaleSpeed(MOVE_SPEED, -value);
        case SKILL_ATTRIBUTE::SHIELD: return SetShield(shareOf(MAX_HP));
        case SKILL_ATTRIBUTE::REVIVAL:
            // The limit is kept on the unit and not among its stats; `UnitProc_Base::OnLateUpdate`
            // compares the revivals already used with it.
            if (Unit* unit = PlayerMgr::Instance().GetPlayer(status.unitID)) {
                unit->m_nMaxRevivalCount = attribute.GetIntValue();
            }
            return;
        default: return;
    }
}

// All effects share one `id`, so two that raise the same stat through `AddStat` end up summed in
// one entry.
void UnitInfo::SetSkillStatus(std::span<const Avatar_Ability> info, bool add, int id) {
    for (const Avatar_Ability& ability : info) SetAbility(ability, add, id);
}

void UnitInfo::SetAbility(const Avatar_Ability& ability, bool add, int id) {
    const float value = add ? ability.skillValue : -ability.skillValue;
    // The cast cuts toward zero for both signs, so adding and removing match: 2.9 gives 2 and -2.9
    // gives -2.
    const int whole = static_cast<int>(value);
    const auto addMana = [&](eStatAttr attr) {
        status.AddStat(eStatusType::ABILITY, attr, whole, id);
        // Called after the stat has changed, so that the battle info is set from the new mana
        // values.
        InGameMgr::Instance().SetBattleInfo(eTeamType::PLAYER, *this);
    };

    switch (ability.abilityType) {
        case SKILL_AVATAR_ABILITY::DAMAGE_UP: return status.AddStat(eStatusType::ABILITY, ATK, whole, id);
        case SKILL_AVATAR_ABILITY::DEF_UP: return status.AddStat(eStatusType::ABILITY, DEF, whole, id);
        case SKILL_AVATAR_ABILITY::ATTACK_SPEED:
            return status.AddStat(eStatusType::ABILITY, ATK_MOTION_SPEED, value, id);
        case SKILL_AVATAR_ABILITY::MOVE_SPEED: return status.AddStat(eStatusType::ABILITY, MOVE_SPEED, value, id);
        case SKILL_AVATAR_ABILITY::START_MANA: return addMana(START_MANA);
        // Raises AUTO_MANA and not the stat named CHARGE_MANA, just as the account ability
        // BASE_MANA_CHAGE does.
        case SKILL_AVATAR_ABILITY::CHARGE_MANA: return addMana(AUTO_MANA);
        case SKILL_AVATAR_ABILITY::CRITICAL: return status.AddStat(eStatusType::ABILITY, CRICHANCE, whole, id);
        case SKILL_AVATAR_ABILITY::CRITICAL_DAMAGE: return status.AddStat(eStatusType::ABILITY, CRI, whole, id);
        case SKILL_AVATAR_ABILITY::KNOCK_BACK_DISTANCE:
            return status.AddStat(eStatusType::ABILITY, ATK_OPTION_DISTANCE, value, id);
        case SKILL_AVATAR_ABILITY::SHIELD: return SetShield(whole);
        case SKILL_AVATAR_ABILITY::REVIVAL_COUNT:
            // Stored in CURRENT because `TryAutoRevival` reads and spends the count there.
            return status.SetStat(eStatusType::CURRENT, AUTO_REVIVAL_COUNT, static_cast<int>(ability.skillValue), id);
        case SKILL_AVATAR_ABILITY::MAX_HP:
            AddHealth(whole);
            // Reported once both health and maximum have changed.
            if (const Unit* avatar = PlayerMgr::Instance().GetFistPlayer()) avatar->ReportHealth();
            return;
        default: return;
    }
}

void UnitInfo::Heal(int amount) {
    // At 90 of 100, healing 5 gives 95, while healing 20 takes the other branch and stops at 100.
    // Both sides are CURRENT sums, so a maximum raised during the run counts.
    if (status.GetStat_Int(eStatusType::CURRENT, HP) + amount < status.GetStat_Int(eStatusType::CURRENT, MAX_HP)) {
        status.AddStat(eStatusType::CURRENT, HP, amount, 0);
    } else {
        status.SetCurValueToMaxValue(HP);
    }
}

/// Taking a bonus off does not kill: a wounded unit keeps one point.
void UnitInfo::AddHealth(int amount) {
    const int health = status.GetStat_Int(eStatusType::CURRENT, HP);
    // With 30 health and an amount of -50 the limit is 1 - 30 = -29, so health ends at 1 while the
    // maximum still drops by 50. At 0 health the limit is 0, so a removal does not bring the unit
    // back.
    status.AddStat(eStatusType::CURRENT, HP, std::max(amount, std::min(1 - health, 0)), 0);
    status.AddStat(eStatusType::CURRENT, MAX_HP, amount, 0);
}

// Replaces what is left of the shield and does not add to it: 50 followed by 30 gives 30. The
// maximum follows the new amount.
void UnitInfo::SetShield(int amount) {
    status.SetStat(eStatusType::CURRENT, SHILED_HP, amount, 0);
    status.SetStat(eStatusType::CURRENT, SHILED_MAX_HP, amount, 0);
}

}  // namespace VOzizevode
