#include "Script/lobby/collection/VarurShowcase.h"

#include "Engine/animation/Animation.h"
#include "Engine/particles/ParticleSystem.h"
#include "Engine/physics/CharacterController.h"
#include "Engine/render/model/Model.h"
#include "Engine/render/model/ModelData.h"
#include "Engine/ui/Sprite.h"
#include "Script/framework/resources/ResourceMgr.h"
#include "Script/lobby/collection/GradeLook.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

constexpr float kClipFade = 0.15F;
/// How far a body may reach from its axis, for a height of 1.
constexpr float kReach = 0.7F;
/// How high a flyer hovers over the pedestal, in the model's units.
constexpr float kHover = 0.2F;

/// Scales a body to stand at most one unit tall and to stay over its pedestal, and brings a flyer down to it.
void Fit(Node& body, const Model& model) {
    float foot = std::numeric_limits<float>::max();
    float top = 0;
    float reach = 0;
    for (const Vec3 point : model.Data().RestingPoints()) {
        foot = std::min(foot, point.y);
        top = std::max(top, point.y);
        reach = std::max(reach, glm::length(Vec2(point.x, point.z)));
    }
    const float drop = std::max(foot - kHover, 0.0F);
    const float scale = 1 / std::max({1.0F, top - drop, reach / kReach});
    body.SetLocalScale(Vec3(scale));
    body.SetLocalPosition(-kUp * drop * scale);
}

}  // namespace

void VarurShowcase::Show(const UnitBaseTable& varur) {
    const Color light = LookOf(varur.Grade()).color;
    for (Sprite* sprite : GetNode().Find("Light")->GetComponentsInChildren<Sprite>()) sprite->color = light;
    GetNode().Find("Pedestal/Runes")->GetComponent<Sprite>()->color = light;
    PlaceBody(varur);
}

void VarurShowcase::PlaceBody(const UnitBaseTable& varur) {
    Node* stand = GetNode().Find("Tilt/Stand");
    stand->DestroyChildren();
    Node* body = ResourceMgr::Instance().SpawnGameObject("Prefabs/Varur/" + varur.m_szResourceName, stand);
    if (!body) return;
    Destroy(body->GetComponent<CharacterController>());
    if (const auto* model = body->GetComponentInChildren<Model>()) Fit(*body, *model);

    m_animation = body->GetComponent<Animation>();
    if (m_animation && m_animation->Play("appear")) m_animation->CrossFadeQueued("idle", kClipFade);
}

void VarurShowcase::Celebrate() {
    for (auto* particles : GetNode().Find("Burst")->GetComponentsInChildren<ParticleSystem>()) particles->Play();
    if (m_animation) m_animation->CrossFade("cheer", kClipFade);
}

}  // namespace VOzizevode
