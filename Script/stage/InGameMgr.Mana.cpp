/*
 * Keeps the mana of the player's and the enemy's side, one BattleStateInfo each. Charge points
 * pile up in a state until UpdateMana exchanges them for mana, and AddMana, ChageMana and the
 * timed AutoChargeGauge all go through it. The automatic charge takes its rate from what SeedMana
 * or SetBattleInfo stored. AddMana and ConsumeMana send no HUD event, so after them the display
 * waits for the next ReportMana.
 */
#include "Script/stage/InGameMgr.h"
#include "Engine/core/Time.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/MyAvatar.h"

namespace VOzizevode {
namespace {

constexpr float kAutoChargeInterval = 1;

void ReportMana() {
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_INGAME_MANA_SETTING);
}

}  // namespace

BattleStateInfo* InGameMgr::GetBattleStateInfo(eTeamType type) {
    if (type == eTeamType::PLAYER) return &_AvaterState;
    return type == eTeamType::ENEMY ? &_EnemyState : nullptr;
}

bool InGameMgr::SetBattleInfo(eTeamType type, const UnitInfo& info) {
    BattleStateInfo* state = GetBattleStateInfo(type);
    if (!state) return false;
    state->Mana = info.status.GetSumCurStat_Int(eStatAttr::START_MANA);
    state->ManachargePoint = info.status.GetSumCurStat_Int(eStatAttr::CHARGE_MANA);
    state->AutoChargeGauge = info.status.GetSumCurStat_Int(eStatAttr::AUTO_MANA);
    if (type == eTeamType::PLAYER) ReportMana();
    return true;
}

// The boss goes through SetBattleInfo, which overwrites its charge points too; the avatar's
// ManachargePoint is left as it is here.
void InGameMgr::SeedMana() {
    const PlayerMgr& players = PlayerMgr::Instance();
    if (const MyAvatar* avatar = players.Avatar()) {
        _AvaterState.Mana = avatar->GetStatus().GetSumCurStat_Int(eStatAttr::START_MANA);
        _AvaterState.AutoChargeGauge = avatar->GetStatus().GetSumCurStat_Int(eStatAttr::AUTO_MANA);
    }
    if (const Unit* boss = players.GetBossInfo()) SetBattleInfo(eTeamType::ENEMY, boss->GetUnitInfo());
    ReportMana();
}

void InGameMgr::UpdateMana(BattleStateInfo& state, int points) {
    state.ManachargePoint += points;
    if (state.ManachargePoint < BattleStateInfo::kPointsPerMana) return;
    // Points beyond the threshold are kept for the next call. At kMaxMana the points are still
    // taken off, so a full side does not store up a mana for later.
    state.ManachargePoint -= BattleStateInfo::kPointsPerMana;
    if (state.Mana < BattleStateInfo::kMaxMana) ++state.Mana;
}

bool InGameMgr::AddMana(eTeamType type, int points) {
    BattleStateInfo* state = GetBattleStateInfo(type);
    if (state) UpdateMana(*state, points);
    return state != nullptr;
}

void InGameMgr::ChageMana(eTeamType type, int points) {
    AddMana(type, points);
    if (type == eTeamType::PLAYER) ReportMana();
}

bool InGameMgr::ConsumeMana(eTeamType type, int mana) {
    BattleStateInfo* state = GetBattleStateInfo(type);
    // A team without a mana state pays nothing and may always act.
    if (!state) return true;
    if (state->Mana < mana) return false;
    state->Mana -= mana;
    return true;
}

void InGameMgr::AutoChargeGauge() {
    _AutoManaTime += Time::Delta();
    if (_AutoManaTime < kAutoChargeInterval) return;
    // The overshoot is dropped, not carried over: with frames of 0.3 s the charge comes at 1.2 s,
    // and a long frame still gives one charge.
    _AutoManaTime = 0;
    UpdateMana(_AvaterState, _AvaterState.AutoChargeGauge);
    UpdateMana(_EnemyState, _EnemyState.AutoChargeGauge);
    ReportMana();
}

}  // namespace VOzizevode
