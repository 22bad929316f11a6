/*
 * Moves the arrow along its facing and ends its flight on a touch, or at the edge of the field.
 */
#include "Script/combat/projectiles/ArrowObject.h"

#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Script/tables/rows/SkillTables.h"

namespace VOzizevode {

void ArrowObject::OnFixedUpdate() {
    const float step = static_cast<float>(Row().m_nMoveSpeed) * Time::Delta();
    const Vec3 next = GetPosition() + Forward() * step;
    // The height is pinned to that of the shot, so a tilted facing cannot make it climb or sink.
    SetPosition({next.x, FirePos.y, next.z});
}

void ArrowObject::OnTriggerEnter(Collider& other) {
    // Read first, because CheckOutLine may remove the arrow and the added projectile starts from
    // here.
    const Vec3 position = GetPosition();
    if (CheckOutLine(other)) return FireAddedProjectile(position);
    Touch(other, position);
}

}  // namespace VOzizevode
