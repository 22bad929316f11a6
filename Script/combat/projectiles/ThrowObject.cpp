/*
 * Flies a bomb along an arc: Fire fixes the arc and restarts its clock, OnFixedUpdate moves along
 * it until the arrival time, and OnTriggerEnter settles what the bomb meets.
 */
#include "Script/combat/projectiles/ThrowObject.h"

#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Script/framework/resources/EffectMgr.h"
#include "Script/tables/rows/SkillTables.h"

namespace VOzizevode {

void ThrowObject::Fire(Vec3 fire, Vec3 target, float gravity, float maxHeight) {
    MarkGround(target, EffectMgr::kMeasured);
    UpdateTransform(fire);
    targetPos = target;
    m_arc = Arc(fire, target, gravity, maxHeight);
    throwTime = 0;
    isMove = true;
}

void ThrowObject::OnFixedUpdate() {
    constexpr float kSpeedPerPoint = 0.01F;

    if (!isMove) return;
    throwTime += Time::Delta() * (static_cast<float>(Row().m_nArcSpeed) * kSpeedPerPoint);
    const Vec3 next = m_arc.At(throwTime);
    // Turn before moving: afterwards the bomb would stand on the very point it should face.
    RootTransform()->LookAt(next);
    SetPosition(next);
    isMove = throwTime < m_arc.ArrivalTime();
}

void ThrowObject::OnTriggerEnter(Collider& other) {
    // Read first, since CheckOutLine may remove the body.
    const Vec3 position = GetPosition();
    if (CheckOutLine(other)) return Land(position, targetPos);
    Touch(other, targetPos);
}

}  // namespace VOzizevode
