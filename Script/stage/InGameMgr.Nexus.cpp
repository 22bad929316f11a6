/*
 * Builds the nexuses of both sides from the current wave's world tables and keeps the health of
 * the player's nexus between stages. CreateMyNexus and CreateEnemyNexus choose the world,
 * CreateNexuses walks its placements, and CreateNexus sets up each unit. The player's nexuses draw
 * on MyNexusCurHP, which is filled once and then carried on until ResetMyNexusHp.
 */
#include "Script/stage/InGameMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/stage/Placement.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/Nexus.h"

namespace VOzizevode {

void InGameMgr::CreateMyNexus() {
    const WaveTable* wave = CurrentWave();
    if (wave && stageMode == eStageGameMode::NEXUS)
        CreateNexuses(wave->m_nMWorldIdx, eTeamType::PLAYER, wave->m_nUnitLevel);
}

// Unlike the player's side, this has no check of the stage mode; a world id without a table row
// simply places nothing.
void InGameMgr::CreateEnemyNexus() {
    if (const WaveTable* wave = CurrentWave()) CreateNexuses(wave->m_nEWorldIdx, eTeamType::ENEMY, wave->m_nUnitLevel);
}

void InGameMgr::CreateNexuses(int worldId, eTeamType teamType, int level) {
    const WorldTable* world = JTableHelper::GetWorldTable(worldId);
    if (!world) return;
    for (const auto& [unitId, position] : PlacementsOf(*world)) CreateNexus(unitId, position, teamType, level, 0);
}

void InGameMgr::CreateNexus(int id, Vec3 position, eTeamType teamType, int level, int upgradeLevel) {
    PlayerMgr& players = PlayerMgr::Instance();
    Nexus* nexus = players.AddNexus();
    // Leaving here keeps the carried health and its first-time flag untouched when no nexus could
    // be set up.
    if (!nexus || !nexus->Initialize(players.RootTransform(), id, teamType, level, upgradeLevel)) return;

    const bool isMine = teamType == eTeamType::PLAYER;
    if (isMine) {
        // std::exchange returns the old flag while setting it, so the table health is loaded for
        // the first own nexus after a reset. Later ones start with whatever MyNexusCurHP holds.
        if (!std::exchange(isFirstNexusSetting, true)) InitMyNexusHP(id, 1);
        nexus->SetHealth(MyNexusCurHP);
    }
    nexus->SetPosition(position);
    nexus->SetRotation(isMine ? kNoRotation : kFacingPlayer);
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_HP_INFO_ADD, Ref<Unit>(nexus), isMine);
    nexus->ReportHealth();
}

void InGameMgr::InitMyNexusHP(int unitID, int level) {
    if (const UnitLevelUpTable* stats = JTableHelper::GetUnitLevel(unitID, level))
        MyNexusCurHP = MyNexusMaxHP = stats->m_nHp;
}

void InGameMgr::ResetMyNexusHp() {
    MyNexusCurHP = 0;
    MyNexusMaxHP = 0;
    isFirstNexusSetting = false;
}

}  // namespace VOzizevode
