/*
 * Gives projectiles and area strikes their common parts: loading from a table row, sorting out
 * what was touched, and delivering the damage. Initialize must succeed first, as the rest reads
 * the row, and battleInfo must be set before anything hits. Touch attacks one unit with an avoid
 * roll, while Blast hits all around a point without one; Land adds effect and sound to a blast. An
 * added projectile is handed the same record.
 */
#include "Script/combat/projectiles/ObjectActor.h"

#include "Engine/core/Random.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/Layer.h"
#include "Script/combat/BattleMgr.h"
#include "Script/framework/resources/EffectMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/SkillTables.h"
#include "Script/tables/rows/SoundTables.h"
#include "Script/units/FieldLayers.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode {
namespace {

constexpr std::string_view kTemplateFolder = "Prefabs/Object/";
constexpr float kMarkerHeight = 0.1F;
constexpr float kVolume = 0.5F;

}  // namespace

bool ObjectActor::Initialize(Node* parent, int idx, eTeamType teamType) {
    m_row = JTableHelper::GetObjectActorTable(idx);
    // The row has to be set before LoadObject, which takes the resource name from it.
    if (!m_row || !LoadObject()) return false;
    m_teamType = teamType;
    m_tableID = idx;
    AttachToParent(parent);
    // Puts the object's id on its node, in the component that EntityOf looks for on whatever is
    // touched.
    GameActorMono::AddTo(*Root(), ID(), {this, *this});
    EffectMgr::SetParticleRenderQueue(RootTransform(), EFFECT_RENDERQUEUETYPE::TOP);
    return true;
}

bool ObjectActor::LoadObject() {
    return LoadActor(std::string(kTemplateFolder) + m_row->m_szResourceName);
}

void ObjectActor::UpdateTransform(Vec3 firePos) {
    FirePos = firePos;
    SetPosition(firePos);
}

// Empty for a collider whose node has no GameActorMono.
std::optional<int> ObjectActor::EntityOf(const Collider& other) {
    const auto* bridge = other.GetNode().GetComponent<GameActorMono>();
    return bridge ? std::optional(bridge->ID) : std::nullopt;
}

bool ObjectActor::CheckOutLine(const Collider& other) {
    if (!(MaskOf(other.GetNode().layer) & MaskOf({FieldLayer::kOutLine, FieldLayer::kField}))) return false;
    Remove();
    return true;
}

void ObjectActor::Touch(const Collider& other, Vec3 effectPos) {
    if (other.GetNode().tag == FieldTag::kProjectile) return;
    const std::optional<int> id = EntityOf(other);
    Unit* unit = id ? PlayerMgr::Instance().GetPlayer(*id) : nullptr;
    if (!CanHit(unit)) return;

    // Taken before Remove, for the added projectile to start from.
    const Vec3 position = GetPosition();
    // Set again at each hit, since an added projectile shares the record and writes its own effect
    // there. An index below 0 counts as none.
    battleInfo->conditionID = std::max(Row().m_nConditionIdx, 0);
    // An avoided projectile is not used up: it shows no effect and flies on.
    if (BattleMgr::Attack(battleInfo, *unit) == eAttackResult::AVOID) return;
    ShowEndEffect(effectPos);
    if (Row().m_nPenetrationYN == 0) Remove();
    FireAddedProjectile(position);
}

// The null test comes first, as the others read the unit. A unit refused here does not stop the
// projectile.
bool ObjectActor::CanHit(const Unit* unit) const {
    return unit && unit->ID() != battleInfo->attackerID && !unit->IsDead() && !unit->GetInvincibility() &&
           unit->TeamType() != TeamType() && battleInfo->CanHit(unit->GetUnitInfo().MoveType);
}

void ObjectActor::Blast(Vec3 point) {
    battleInfo->conditionID = std::max(Row().m_nConditionIdx, 0);
    BattleMgr::TargetEmptyAttack(battleInfo, TeamType(), point);
}

void ObjectActor::Land(Vec3 point, Vec3 effectPos) {
    // Without an end effect there is no hit sound either; the added projectile and the blast come
    // in both cases.
    if (!Row().m_szEndEffectName.empty()) {
        ShowEndEffect(effectPos);
        PlaySound();
    }
    FireAddedProjectile(point);
    Blast(point);
}

void ObjectActor::FireAddedProjectile(Vec3 from) const {
    if (Row().m_nAddProjectile <= 0) return;
    // Passing the record on keeps the stats of the first shot, instead of reading the attacker's
    // again.
    PlayerMgr::Instance().ProjectileFire(battleInfo->attackerID, Row().m_nAddProjectile, 0, from, std::nullopt,
                                         battleInfo);
}

void ObjectActor::MarkGround(Vec3 point, float seconds) const {
    // The marker lies at a fixed height in the world, whatever the height of the point.
    EffectMgr::Instance().LoadEffect(Row().m_szStartEffectName, Vec3(point.x, kMarkerHeight, point.z), true, seconds);
}

void ObjectActor::ShowEndEffect(Vec3 point) const {
    EffectMgr::Instance().LoadEffect(Row().m_szEndEffectName, point);
}

void ObjectActor::Remove() {
    PlayerMgr::Instance().RemoveObjectActor(ID());
}

void ObjectActor::PlaySound() const {
    const SoundGroupTable* group = JTableHelper::GetSoundGroupTable(Row().m_nSoundGroupIdx);
    if (!group) return;
    const auto& sounds = group->m_nWeaponHitSound;
    // Counts the sounds before the first 0. Of 12, 15, 0, 7 the count is 2, so 12 or 15 plays and
    // 7 is not reached; a 0 in front means silence.
    const auto filled = static_cast<int>(std::ranges::find(sounds, 0) - sounds.begin());
    if (filled > 0) SoundMgr::Instance().PlaySFX(sounds[CosmeticRandom().Range(0, filled)], kVolume);
}

}  // namespace VOzizevode
