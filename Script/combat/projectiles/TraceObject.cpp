/*
 * Steers a projectile towards the defender named in its record and lets the skill strike on
 * arrival. SetInfo must run before the first OnUpdate, which removes an object that has no target.
 */
#include "Script/combat/projectiles/TraceObject.h"

#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Script/combat/skills/Skill.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/rows/SkillTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode {

void TraceObject::SetInfo(BattleInfoPtr info) {
    traceTarget = PlayerMgr::Instance().GetPlayer(info->defenderID);
    ObjectActor::SetInfo(std::move(info));
}

void TraceObject::OnUpdate() {
    // Without a target it would hang in the air for the rest of the stage.
    if (!traceTarget) return Remove();

    const Vec3 target = traceTarget->GetPosition();
    const float step = static_cast<float>(Row().m_nMoveSpeed) * Time::Delta();
    const Vec3 next = GetPosition() + Normalized(target - GetPosition()) * step;
    // Keeps the height it was fired at, whatever the target's height.
    SetPosition({next.x, FirePos.y, next.z});
    RootTransform()->LookAt(target);
}

void TraceObject::OnTriggerEnter(Collider& other) {
    // Other colliders are ignored, so neither the ground nor other units stop it.
    if (!traceTarget || EntityOf(other) != traceTarget->ID()) return;
    // A target that died meanwhile still ends the chase, but the skill does not act.
    if (!traceTarget->IsDead()) SkillAttack();
    Remove();
}

void TraceObject::SkillAttack() const {
    Skill* skill = InGameMgr::Instance().SkillMgr().GetSkill(battleInfo->attackerID, battleInfo->skillID);
    if (skill) skill->Attack_Projectile();
}

}  // namespace VOzizevode
