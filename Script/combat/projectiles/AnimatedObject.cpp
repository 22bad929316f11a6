/*
 * Marks the spot when placed, counts fixed steps up to the row's delay, then strikes once and
 * removes itself.
 */
#include "Script/combat/projectiles/AnimatedObject.h"

#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Script/framework/resources/EffectMgr.h"
#include "Script/tables/rows/SkillTables.h"

namespace VOzizevode {

void AnimatedObject::UpdateTransform(Vec3 firePos) {
    ObjectActor::UpdateTransform(firePos);
    MarkGround(firePos, EffectMgr::kMeasured);
}

void AnimatedObject::OnFixedUpdate() {
    // Tested before the step is added, so even a delay of 0 strikes on the second step, not the
    // first.
    if (attackTime > Row().m_fReadyDelay) return OnDamage();
    attackTime += Time::Delta();
}

void AnimatedObject::OnDamage() {
    Blast(FirePos);
    ShowEndEffect(FirePos);
    FireAddedProjectile(FirePos);
    Remove();
}

}  // namespace VOzizevode
