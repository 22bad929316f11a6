/*
 * Turns stick input into movement and attacks without being told to. Stick values are stored in
 * the unit info, and `UpdateInput` translates them into move or idle messages that the unit sends
 * to itself. Separately, each fixed step runs the base step and then tries an attack.
 */
#include "Script/units/kinds/MyAvatar.h"

#include "Script/framework/messages/EventMgr.h"
#include "Script/framework/resources/ResourceMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/SkillTables.h"
#include "Script/units/FieldLayers.h"

namespace VOzizevode {

bool MyAvatar::Initialize(Node* parent, int idx, eTeamType teamType, int level, int upgradeLevel) {
    if (!Unit::Initialize(parent, idx, teamType, level, upgradeLevel)) return false;
    const SkillTable* shield = JTableHelper::GetSkillTable(kAvatarShieldSkillId);
    // The unit info is read only after the base has initialized. A missing skill row merely leaves
    // out the shield; initialization still succeeds.
    if (shield && GetUnitInfo().IsShield()) {
        EventMgr::Instance().SendMsg(ID(), ID(), Msg_Type::UNIT_AVATAR_ABILITY_ADD_SHIELD, shield->m_szEffectName);
    }
    return true;
}

std::string_view MyAvatar::BodyLayer() const {
    return FieldLayer::kPlayer;
}

void MyAvatar::OnFixedUpdate() {
    Unit::OnFixedUpdate();
    AutoAttackProcess();
}

void MyAvatar::OnInputMove(float hori, float vert) {
    if (CanMove()) return SetKeyInputMove(hori, vert);
    // The stick reports only changes, so one that is held still would otherwise never be heard.
    GetUnitInfo().hori = hori;
    GetUnitInfo().vert = vert;
}

void MyAvatar::SetKeyInputMove(float hori, float vert) {
    GetUnitInfo().hori = hori;
    GetUnitInfo().vert = vert;
    UpdateInput();
}

void MyAvatar::SetKeyInputRot(float hori, float vert) {
    GetUnitInfo().rotHori = hori;
    GetUnitInfo().rotVert = vert;
}

void MyAvatar::SetKeyInput(float hori, float vert, float rHori, float rVert) {
    // Rotation goes first because `SetKeyInputMove` ends by sending a message, which should find
    // both sticks up to date.
    SetKeyInputRot(rHori, rVert);
    SetKeyInputMove(hori, vert);
}

void MyAvatar::UpdateInput() {
    const bool held = GetUnitInfo().hori != 0 || GetUnitInfo().vert != 0;
    // Releasing the stick must not cut these states short with an idle message. A stick held while
    // `CanMove` is false does get past this line and sends `UNIT_IDLE`.
    if (!held && (IsAttack() || IsIdle() || IsStun() || IsDead() || IsAppear())) return;
    EventMgr::Instance().SendMsg(ID(), ID(), held && CanMove() ? Msg_Type::UNIT_MOVE : Msg_Type::UNIT_IDLE);
}

bool MyAvatar::AutoAttackProcess() {
    // The order matters: `UpdateAttackDelay` is called only in steps that have a target, but also
    // in those where `CanAttack` then refuses.
    if (!GetTargetActor() || !UpdateAttackDelay() || !CanAttack()) return false;
    if (IsAnimationEnd(GetAnimIDFromActionID(true)) || !CheckAttackDistance()) return false;
    SetGlobalActionID(ActionID::ACTION_ATTACK);
    // Reached only once an attack is set, so an attempt refused for distance does not reset the
    // delay.
    ResetAttckDelay();
    return true;
}

void MyAvatar::ReactToHit(const DamageInfo& damage) {
    // Other hits neither play the sound nor interrupt the current action.
    if (damage.damageType != eDamageType::CRITICAL) return;
    PlaySound(eUnitSoundType::HIT);
    SetGlobalActionID(ActionID::ACTION_HIT);
}

void MyAvatar::Revival() {
    RecoverOwnForm();
    Restore();
}

void MyAvatar::AttackRangeEffSetting() {
    constexpr float kHeight = 3;
    constexpr float kFieldOfView = 100;

    if (attackRangeEff || !Root()) return;
    Node* marker = ResourceMgr::Instance().SpawnGameObject("Prefabs/player/ETC/AttackLine", Root());
    if (!marker) return;
    marker->SetPosition(GetPosition() + kUp * kHeight);
    attackRangeEff = marker->Find("attackgreenline");
    // The template's ring has radius 1 and lies 1 below, so the scale is the cone's radius and height.
    const float radius = kHeight * std::tan(glm::radians(kFieldOfView / 2));
    // Half of 100 degrees is 50, and 3 * tan(50°) is about 3.58, which gives a scale of (3.58, 3,
    // 3.58). The same height of 3 lifts the marker, so the ring ends up level with the body.
    if (attackRangeEff) attackRangeEff->SetLocalScale({radius, kHeight, radius});
}

}  // namespace VOzizevode
