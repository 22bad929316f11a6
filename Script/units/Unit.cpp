/*
 * Gives a unit its stats and body, replaces both on demand, and passes updates and changes of
 * action to the state object that drives it. First setup, transformation and recovery all go
 * through `ChangeProc`, which checks the row and the template, tears the old body down, stores the
 * new stats and builds again. The stats must be stored before the building, since the layer, the
 * anchoring and the path setup read them. `m_Proc` lives and ends with the body, and while it is
 * null, updates and changes of action have no effect.
 */
#include "Script/units/Unit.h"

#include "Engine/core/Log.h"
#include "Engine/physics/CharacterController.h"
#include "Engine/scene/Layer.h"
#include "Script/framework/input/InputMgr.h"
#include "Script/framework/resources/ResourceMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/FieldLayers.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/states/UnitProc_Base.h"

namespace VOzizevode {

using enum ActionID;

Unit::Unit() = default;
Unit::~Unit() = default;

bool Unit::Initialize(Node* parent, int idx, eTeamType teamType, int level, int upgradeLevel) {
    m_parent = parent;
    m_teamType = teamType;
    // An avatar that gets another body keeps the shares of its abilities, so the new stats start as a copy.
    UnitInfo info = m_unitInfo;
    info.status.unitID = ID();
    const bool hasRow = JTableHelper::GetUnitBaseTable(idx) != nullptr;  // `ChangeProc` reports a missing one
    if ((hasRow && !info.InitUnitInfo(idx, level, upgradeLevel, teamType, IsAvatar())) || !ChangeProc(idx, info)) {
        PlayerMgr::Instance().Discard(*this);
        return false;
    }
    // Set only on success. The two part ways later: a lasting transformation moves `m_ownBodyID`
    // alone, so `TableID` can still be used to find the unit's card.
    m_tableID = m_ownBodyID = idx;
    return true;
}

void Unit::Terminate() {
    DestroyProcBase();
    ClearCondition();
    ClearActionMap();
    UnLoad();
}

void Unit::BeginLeaving() {
    m_leaving = true;
    MoveableSetting(false);
}

bool Unit::IsValid() const {
    return Root() && m_Proc && m_Components && m_Components->IsValid();
}

// There are two kinds of failure. A missing row or template returns before anything has changed,
// and the unit lives on as it was. A body that cannot be built fails after the old one is gone, so
// the unit is left without a body and, if it had one before, is removed.
bool Unit::ChangeProc(int Charidx, const UnitInfo& info) {
    const UnitBaseTable* row = JTableHelper::GetUnitBaseTable(Charidx);
    if (!row) {
        Log::Error("Player - ChangeProc - UnitBaseTable load fail!!");
        return false;
    }
    const std::string path = UnitDefine::GetUnitObjectPath(row->m_nCharacterType, row->m_szResourceName, false);
    // Loaded here as a test, while the old body still exists and can be kept.
    if (!ResourceMgr::LoadResource(path)) {
        Log::Error("{} - CreateProc - Proc Init fail!!", IsAvatar() ? "Avatar" : "Player");
        Log::Error("Player - ChangeProc - CreateProc fail!!");
        return false;
    }

    // Both values have to be read before `DestroyProcBase` unloads the old body.
    const bool hadBody = Root() != nullptr;
    const Quat rotation = GetRotation();
    DestroyProcBase();
    const Vec3 position = GetPosition();
    m_unitInfo = info;
    if (!BuildBody(*row, path)) {
        DestroyProcBase();
        // Written directly, because `SetGlobalActionID` returns at once without an `m_Proc`. From
        // here on `IsDead` is true.
        m_GlobalActionID = ACTION_NONE;
        // A unit on its first body is not removed here; `Initialize` sees the false and discards
        // it.
        if (hadBody) PlayerMgr::Instance().RemoveStar(ID(), 0);
        return false;
    }
    if (hadBody) {
        SetPosition(position);
        SetRotation(rotation);
    }
    SetActionID(ACTION_NONE);
    SetGlobalActionID(ACTION_IDLE);
    return true;
}

bool Unit::CreateProc(std::string_view resPath) {
    m_Proc = Create<UnitProc_Base>(*this);
    return LoadActor(resPath);
}

// The order matters: `ConfirmComponents` finds the controller that the anchoring and `InitPath`
// use, and the root needs to be loaded before its layer and materials are set.
bool Unit::BuildBody(const UnitBaseTable& row, std::string_view resPath) {
    if (!CreateProc(resPath)) return false;
    AddMonoComponent();
    if (!ConfirmComponents()) {
        Log::Error("Player - ChangeProc - ConfirmComponents fail!!");
        return false;
    }
    ChangeAnimList(row);
    if (m_parent) AttachToParent(m_parent);
    Root()->layer = LayerNamed(BodyLayer());
    if (IsAvatar() || m_unitInfo.CHARACTER_TYPE == CHARACTER_TYPE::PLAYER) Root()->tag = FieldTag::kPlayer;
    // Any one of three reasons anchors the body: its kind cannot move, it was fixed by
    // `DisablePathFollowing`, or it is an NPC.
    m_CharacterController->anchored = !m_unitInfo.MOVEABLE || m_stationary || IsNpc();
    MaterialSetting();
    if (!IsNpc()) InitPath();
    InitHitPos();
    return true;
}

void Unit::DestroyProcBase() {
    // The state ends first, while the body it works on is still there. The test is needed because
    // this also runs before the first body exists.
    if (m_Proc) m_Proc->Terminate();
    Destroy(m_Proc);
    DestroyConfirmComponents();
    UnLoad();
}

bool Unit::ConfirmComponents() {
    auto components = std::make_unique<UnitComponents>();
    // On failure the new set is dropped and the members keep their old values.
    if (!components->Initialize(Root())) return false;
    m_CharacterController = components->GetComponentCharCtrlr();
    m_Components = std::move(components);
    return true;
}

std::string_view Unit::BodyLayer() const {
    return m_unitInfo.MoveType == eMoveType::AIR_UNIT ? FieldLayer::kAirUnit : FieldLayer::kGroundUnit;
}

void Unit::Restore() {
    // Idle comes first, so that a unit restored after its death no longer counts as dead.
    SetGlobalActionID(ACTION_IDLE);
    GetStatus().SetCurValueToMaxValue(eStatAttr::HP);
    ReportHealth();
    SetAvoidance(true);
    ResetHitShader();
    ResetDissolveShader();
}

void Unit::OnUpdate() {
    UpdateProc();
    // Asked after the state has run, so the search follows the action that the state may just have
    // switched to.
    if (IsIdleOrApproaching()) UpdateAutoTarget();
    UpdateCondition();
}

void Unit::UpdateProc() {
    if (m_Proc) m_Proc->OnUpdate();
}

void Unit::OnFixedUpdate() {
    DoUpdateFrameMove();
    UpdateKnockback();
}

void Unit::OnLateUpdate() {
    if (m_Proc) m_Proc->OnLateUpdate();
}

void Unit::SetGlobalActionID(ActionID id, const std::any& obj) {
    if (!m_Proc) return;
    // Stored before the state object is told, so that code running during the change already sees
    // the new action in `IsIdle`, `IsDead` and the like.
    m_GlobalActionID = id;
    m_Proc->SetGlovalActionID(id, obj);
}

void Unit::SetActionID(ActionID id, const std::any& obj) {
    if (!m_Proc) return;
    // Only a real change is logged, but the state object is told even when the id is the same.
    if (std::exchange(m_ActionID, id) != id && IsAvatar()) Log::Info("Action id = {}", UnitDefine::ActionName(id));
    m_Proc->SetActionID(id, obj);
}

void Unit::ChangeAI(Behavior behavior, const std::any& obj) {
    // Everything except `DIE` ends in `ACTION_NONE`, including `REVIVAL`. Both `IsDead` and
    // `IsRevival` count that as true.
    SetGlobalActionID(behavior == Behavior::DIE ? ACTION_DIE : ACTION_NONE, obj);
}

void Unit::SetStun(bool isStun) {
    // The same test guards the end of a stun, so a unit that died while stunned is not set back to
    // idle.
    if (CanBeStunned()) SetGlobalActionID(isStun ? ACTION_STUN : ACTION_IDLE, ID());
}

bool Unit::CanControl() {
    return InputMgr::Instance().CONTROLL;
}

}  // namespace VOzizevode
