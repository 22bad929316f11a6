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
constexpr float kReach = 0.62F;

/// The scale at which a model stands at most one unit tall, and stays over its pedestal.
float FittingScale(const Model& model) {
    float extent = 1;
    for (const Vec3 point : model.Data().RestingPoints()) {
        extent = std::max({extent, point.y, glm::length(Vec2(point.x, point.z)) / kReach});
    }
    return 1 / extent;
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
    if (const auto* model = body->GetComponentInChildren<Model>()) body->SetLocalScale(Vec3(FittingScale(*model)));

    m_animation = body->GetComponent<Animation>();
    if (m_animation && m_animation->Play("appear")) m_animation->CrossFadeQueued("idle", kClipFade);
}

void VarurShowcase::Celebrate() {
    for (auto* particles : GetNode().Find("Burst")->GetComponentsInChildren<ParticleSystem>()) particles->Play();
    if (m_animation) m_animation->CrossFade("cheer", kClipFade);
}

}  // namespace VOzizevode
