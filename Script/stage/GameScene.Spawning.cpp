/*
 * Puts units on the field from table rows. A SpawnInfo names a wave row, which gives the level,
 * and a world row, which gives the placements; each placement grows into a wedge of one to five
 * units. Monsters and mid towers share this path and differ in team and starting action, while
 * NPCs are placed singly and take their event from the stage's wave group. Enemy units are also
 * registered with InGameMgr at birth, so that their drops are settled before they fall.
 */
#include "Script/stage/GameScene.h"
#include "Script/framework/resources/EffectMgr.h"
#include "Script/framework/resources/NamedAssets.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/stage/InGameMgr.h"
#include "Script/stage/Placement.h"
#include "Script/stage/RateRoll.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/AccountTables.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/Npc.h"
#include "Script/units/kinds/Star.h"

namespace VOzizevode {
namespace {

/// A group stands in a wedge behind its first unit.
constexpr std::array<Vec3, 5> kFormation{
    {{0, 0, 0}, {0.7F, 0, 0.7F}, {-0.7F, 0, 0.7F}, {1.4F, 0, 1.4F}, {-1.4F, 0, 1.4F}}};

// A missing row gives an empty span, so the caller's loop places nothing. The count is clamped
// because the wedge has five places: a summon count of 7 places 5 units and logs a warning, while
// a count of 0 places none without one.
std::span<const Vec3> FormationOf(int unitId) {
    const UnitBaseTable* unit = JTableHelper::GetUnitBaseTable(unitId);
    const UnitGradeTable* grade = unit ? UnitInfo::GradeRow(*unit, 0) : nullptr;
    const int wanted = grade ? grade->m_nSummonCount : 0;
    const int count = std::clamp<int>(wanted, 0, kFormation.size());
    if (!grade) Log::Warning("Unit {} is not placed: its row, or that of its first grade, is missing", unitId);
    if (count != wanted) Log::Warning("Unit {} comes in a group of {}, not of {}", unitId, count, wanted);
    return std::span(kFormation).first(count);
}

/// Places the units of a WorldTable row, each starting in `action`.
UnitList SpawnUnits(const SpawnInfo& info, eTeamType team, ActionID action) {
    const WaveTable* wave = JTableHelper::GetWaveTable(info.waveID);
    const WorldTable* world = JTableHelper::GetWorldTable(info.worldID);
    if (!wave || !world) {
        // The id logged is the wave's if its row is missing, otherwise the world's.
        Log::Error("CreateMonster - WorldTable load failed : {}", wave ? info.worldID : info.waveID);
        return {};
    }

    PlayerMgr& players = PlayerMgr::Instance();
    UnitList units;
    for (const auto& [unitId, position] : PlacementsOf(*world)) {
        for (const Vec3& offset : FormationOf(unitId)) {
            Unit* unit = players.AddStar(unitId);
            // Gives up the rest of this group only; the next placement is still tried.
            if (!unit || !unit->Initialize(players.RootTransform(), unitId, team, wave->m_nUnitLevel, 0)) break;
            // The position has to be set before the summon effect below, which is loaded at the
            // place the unit reports.
            unit->SetPosition(position + offset);
            unit->SetRotation(kFacingPlayer);
            unit->SetGlobalActionID(action);
            SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_HP_INFO_ADD, Ref<Unit>(unit));
            EffectMgr::Instance().LoadEffect(Fx::kSummonSign, unit->GetPosition(), true, EffectMgr::kMeasured,
                                             EffectLoopType::NONE);
            units.push_back(unit);
        }
    }
    return units;
}

}  // namespace

void GameScene::SpawnMonster(const SpawnInfo& info) {
    const UnitList units = SpawnUnits(info, info.teamType, ActionID::ACTION_APPEAR);
    // Drops are registered for the enemy team alone.
    if (info.teamType != eTeamType::ENEMY) return;

    const AccountTable* settings = JTableHelper::GetAccountTable(TABLE_IDX::ACCOUNT_TABLE);
    for (const Unit* unit : units) {
        // Each unit gets a roll of its own, so within one wave some may show a coin and others
        // not. Without the settings row the rate is 0.
        const bool showsCoin = RateRoll().Reaches(settings ? settings->m_nCoinObjectRate : 0);
        InGameMgr::Instance().MakeDropItem(unit->ID(), unit->TableID(), showsCoin);
    }
}

void GameScene::SpawnMidTower(const SpawnInfo& info) {
    // The team is fixed here, whatever info.teamType says.
    SpawnUnits(info, eTeamType::PLAYER, ActionID::ACTION_IDLE);
}

void GameScene::SpawnNPC(const StageInfo& info, int worldID) {
    const WorldTable* world = JTableHelper::GetWorldTable(worldID);
    if (!world) return Log::Error("SpawnNPC - WorldTable load failed : {}", worldID);
    const WaveGroupTable* group = JTableHelper::GetWaveGroupTable(info.Id);
    if (!group) return Log::Error("SpawnNPC - WaveGroupTable load failed : {}", info.Id);
    // The event index comes from the first wave of the group. All three rows are fetched before
    // the first NPC is added, so a missing one leaves the field as it was.
    const WaveTable* wave = JTableHelper::GetWaveTable(group->m_nWaveIdx[0]);
    if (!wave) return Log::Error("SpawnNPC - WaveTable load failed : {}", group->m_nWaveIdx[0]);

    PlayerMgr& players = PlayerMgr::Instance();
    for (const auto& [unitId, position] : PlacementsOf(*world)) {
        Npc* npc = players.AddNpc(unitId);
        // A failed NPC costs only its own placement, as there is no group behind it.
        if (!npc || !npc->Initialize(players.RootTransform(), unitId, eTeamType::PLAYER, 1, 0)) continue;
        npc->EventNpcSetting(info.stageType, wave->m_nEventIdx);
        npc->SetPosition(position);
        npc->SetRotation(kFacingPlayer);
    }
}

}  // namespace VOzizevode
