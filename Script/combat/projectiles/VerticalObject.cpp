/*
 * Holds a falling object hidden until its ready delay has passed, then moves it down each fixed
 * step until it meets something. Initialize hides it, UpdateTransform marks the ground, and
 * OnFixedUpdate releases it.
 */
#include "Script/combat/projectiles/VerticalObject.h"

#include "Engine/core/Time.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/Node.h"
#include "Script/tables/rows/SkillTables.h"

namespace VOzizevode {

bool VerticalObject::Initialize(Node* parent, int idx, eTeamType teamType) {
    constexpr float kNoseDown = 90;

    if (!ObjectActor::Initialize(parent, idx, teamType)) return false;
    if (Node* model = RootTransform()->Child(0))
        model->SetLocalRotation(model->LocalRotation() * AngleAxis(kNoseDown, kRight));
    // Comes after the base has loaded the body, whose model and collider it switches off, so that
    // nothing can be hit during the wait.
    SetFalling(false);
    return true;
}

void VerticalObject::UpdateTransform(Vec3 firePos) {
    ObjectActor::UpdateTransform(firePos);
    MarkGround(firePos, Row().m_fReadyDelay);
}

void VerticalObject::OnFixedUpdate() {
    if (attackTime > Row().m_fReadyDelay) {
        if (!isFire) SetFalling(true);
        // Falls along the body's own axis. The nose-down turn was given to the child model only,
        // so it does not bend the path.
        SetPosition(GetPosition() - RootTransform()->Up() * (static_cast<float>(Row().m_nMoveSpeed) * Time::Delta()));
    }
    attackTime += Time::Delta();
}

void VerticalObject::OnTriggerEnter(Collider& other) {
    const Vec3 position = GetPosition();
    if (CheckOutLine(other)) return Land(position, position);
    Touch(other, position);
}

void VerticalObject::SetFalling(bool falling) {
    isFire = falling;
    if (Node* model = RootTransform()->Child(0)) model->SetActive(falling);
    if (auto* collider = RootTransform()->GetComponent<Collider>()) collider->SetEnabled(falling);
}

}  // namespace VOzizevode
