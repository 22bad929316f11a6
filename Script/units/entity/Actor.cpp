/*
 * Wraps one spawned node and passes pose, parenting, clip and texture requests on to it.
 * `LoadActor` fills in the body and its clip player; the pose and parenting calls test for the
 * body first, so before loading they change nothing on screen. `InitHitPos` has to follow
 * `LoadActor`, because it searches below the body for the markers. Until it has found them, hit
 * and fire points are derived from the actor's own position.
 */
#include "Script/units/entity/Actor.h"

#include <stdexcept>

#include "Engine/animation/Animation.h"
#include "Engine/core/Log.h"
#include "Engine/core/Resources.h"
#include "Script/framework/resources/ResourceMgr.h"

namespace VOzizevode {
namespace {

constexpr float kFireMarkerHeight = 0.5F;
constexpr float kFireHeight = 1;
constexpr float kHeadingTurnShare = 0.3F;
constexpr float kQueuedFade = 0.3F;

// Logs the reason and returns false, so that each refusal in `ChangeTexture` is a single return
// statement.
bool RefuseTexture(std::string_view why) {
    Log::Error("ChangeTexture() - {}", why);
    return false;
}

}  // namespace

bool Actor::LoadActor(std::string_view path) {
    m_GameObject = ResourceMgr::Instance().SpawnGameObject(path);
    if (!m_GameObject) return false;
    m_Animation = m_GameObject->GetComponent<Animation>();
    return true;
}

void Actor::UnLoad() {
    // Read before the body is destroyed, because afterwards `GetPosition` can only answer with
    // this stored value.
    m_lastPosition = GetPosition();
    Destroy(m_GameObject);
}

void Actor::AttachToParent(Node* parent) {
    if (!parent) throw std::invalid_argument("Actor - AttachToParent() - parent is null");
    if (m_GameObject) m_GameObject->SetParent(parent);
}

void Actor::AttachChild(Node* child) {
    if (!child) throw std::invalid_argument("Actor - AttachChild() - child is null");
    if (m_GameObject) child->SetParent(m_GameObject);
}

void Actor::DetachFromParent() {
    if (m_GameObject) m_GameObject->SetParent(nullptr);
}

void Actor::SetPosition(Vec3 position) {
    if (m_GameObject) m_GameObject->SetPosition(position);
}

Vec3 Actor::GetLocalPosition() const {
    return m_GameObject ? m_GameObject->LocalPosition() : m_lastPosition;
}

void Actor::SetLocalPosition(Vec3 position) {
    if (m_GameObject) m_GameObject->SetLocalPosition(position);
}

Quat Actor::GetRotation() const {
    return m_GameObject ? m_GameObject->Rotation() : kNoRotation;
}

void Actor::SetRotation(Quat rotation) {
    if (m_GameObject) m_GameObject->SetRotation(rotation);
}

Vec3 Actor::GetScale() const {
    return m_GameObject ? m_GameObject->LocalScale() : kOne;
}

void Actor::SetScale(Vec3 scale) {
    if (m_GameObject) m_GameObject->SetLocalScale(scale);
}

void Actor::Face(Vec3 point) {
    // The target takes the actor's own height, which keeps the line of sight level however high or
    // low the point lies.
    if (m_GameObject) m_GameObject->LookAt({point.x, GetPosition().y, point.z});
}

void Actor::SetHeadingDir(Vec3 dir, bool bRotator) {
    m_HeadingDir = Normalized(dir);
    const Quat heading = LookRotation(m_HeadingDir);
    // The partial turn covers 30% of what is left at each call: a difference of 90 degrees shrinks
    // to 63, then to about 44. Its speed therefore depends on how often it is called, not on
    // elapsed time.
    SetRotation(bRotator ? Slerp(GetRotation(), heading, kHeadingTurnShare) : heading);
}

void Actor::InitHitPos() {
    if (!m_GameObject) return;
    if (Node* marker = m_GameObject->Find("HitPos")) m_HitPos = marker;
    if (Node* marker = m_GameObject->Find("FirePos")) {
        m_FirePos = marker;
        // Only the height changes. A marker at (2, 1.7, 3) moves to (2, 0.5, 3), while
        // `GetFirePosition` reports (2, 1, 3) for it.
        marker->SetPosition({marker->Position().x, kFireMarkerHeight, marker->Position().z});
    }
}

Vec3 Actor::GetHitPosition() const {
    return m_HitPos ? m_HitPos->Position() : GetPosition();
}

Vec3 Actor::GetFirePosition() const {
    const Vec3 point = m_FirePos ? m_FirePos->Position() : GetPosition();
    return {point.x, kFireHeight, point.z};
}

bool Actor::ChangeAnimation(std::string_view name, bool bForce, float fadeLength) {
    // `IsValid` is virtual, so a subclass can ask for more than a body here. A forced call skips
    // the playing test and can queue a clip behind itself.
    if (!IsValid() || !m_Animation || (!bForce && m_Animation->IsPlaying(name))) return false;
    // The forced branch uses the fixed fade of 0.3 and ignores `fadeLength`.
    bForce ? m_Animation->CrossFadeQueued(name, kQueuedFade) : m_Animation->CrossFade(name, fadeLength);
    return true;
}

bool Actor::IsAnimationEnd(std::string_view name) const {
    return m_Animation && !m_Animation->IsPlaying(name);
}

bool Actor::ChangeTexture(Node* obj, std::string_view path) {
    if (!obj) return RefuseTexture("object is null");
    const std::vector<Model*> models = obj->GetComponentsInChildren<Model>();
    if (models.empty()) return RefuseTexture("object has no model");
    // All checks come before the loop, so a refusal leaves every model as it was.
    if (!Resources::Exists(path, ".png")) return RefuseTexture("texture load fail");
    for (Model* model : models) model->material.mainTexture = path;
    return true;
}

}  // namespace VOzizevode
