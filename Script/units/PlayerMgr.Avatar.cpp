// The avatar's coming and going, its revival, and the healing between stages.

#include "Script/units/PlayerMgr.h"
#include "Script/combat/Rates.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/TableIds.h"
#include "Script/units/entity/EntityMgr.h"
#include "Script/units/kinds/MyAvatar.h"
#include "Script/units/kinds/Nexus.h"

namespace VOzizevode {
namespace {

// Widening the rate first keeps the product of rate and maximum health from overflowing an int.
// The cast drops any fraction, so a small share can come to 0.
int ShareOfMaxHealth(const Unit& unit, int rate) {
    return static_cast<int>(std::int64_t{rate} * unit.MaxHealth() / kRateScale);
}

}  // namespace

// Hands back the avatar in use if the id is registered; otherwise clears the old one away before
// it builds another. Null means that the id is still taken.
MyAvatar* PlayerMgr::CreateAvatar(int id) {
    EntityMgr& entities = EntityMgr::Instance();
    if (m_Avatar && entities.GetEntityFromID(id)) return m_Avatar;
    DestroyUnit(m_Avatar);
    // The avatar of the last run may still be waiting for its end.
    DestroyUnit(dynamic_cast<MyAvatar*>(entities.GetEntityFromID(id)));
    // An id that is still registered here belongs to an entity that is no MyAvatar: the cast gave
    // null and DestroyUnit did nothing.
    if (entities.GetEntityFromID(id)) return nullptr;

    m_Avatar = Create<MyAvatar>();
    m_Avatar->SetEntityType(ENTITY_TYPE::AVATAR, id);
    entities.RegisterEntity(m_Avatar);
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_HP_INFO_ADD, Ref<Unit>(m_Avatar), true);
    return m_Avatar;
}

void PlayerMgr::RemoveAvatar() {
    // Emptying the member first makes a second call do nothing. The object itself stays registered
    // until kRemovalDelay has passed, which is why CreateAvatar looks its id up.
    MyAvatar* avatar = std::exchange(m_Avatar, nullptr);
    if (!avatar) return;
    DestroyActorObject(avatar, kRemovalDelay);
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_HP_INFO_REMOVE, avatar->ID());
}

void PlayerMgr::ShowAvatar(bool bShow) {
    if (m_Avatar && m_Avatar->Root()) m_Avatar->Root()->SetActive(bShow);
}

void PlayerMgr::AvatarRevival() {
    if (m_Avatar) m_Avatar->Revival();
    // GetNexus returns a list of its own, so RemoveCenter can erase from the roster inside the
    // loop. Dead nexuses are in that list too.
    for (const Nexus* nexus : GetNexus(eTeamType::PLAYER)) RemoveCenter(nexus->ID(), 0);

    InGameMgr& run = InGameMgr::Instance();
    run.MyNexusCurHP = run.MyNexusMaxHP;
    run.CreateMyNexus();
    run.CalcMyNexusCount();
    run.BattleEnd(eStageResult::NONE);
    run.BattlePlay(true);
}

void PlayerMgr::SummonStar(int id) {
    if (m_Avatar && !m_Avatar->IsDead()) m_Avatar->SetGlobalActionID(ActionID::ACTION_RECALL, id);
}

void PlayerMgr::AddAvaterHP_Value(int addValue) {
    if (!m_Avatar) return;
    m_Avatar->GetUnitInfo().Heal(addValue);
    m_Avatar->ReportHealth();
}

void PlayerMgr::AddAvaterHP_Rate(int addRate) {
    if (m_Avatar) AddAvaterHP_Value(ShareOfMaxHealth(*m_Avatar, addRate));
}

void PlayerMgr::AddAvaterDefaultHP_Rate(int addRate) {
    if (!m_Avatar) return;
    m_Avatar->GetStatus().AddStat(eStatusType::CURRENT, eStatAttr::MAX_HP, ShareOfMaxHealth(*m_Avatar, addRate), 0);
    AddAvaterHP_Value(0);  // caps the health at the new maximum
}

// Works on the run's totals, not on the nexus units. With 900 of 1000 left, a repair of 200 stops
// at 1000.
void PlayerMgr::AddMyNexusHP_Rate(int addRate) {
    InGameMgr& run = InGameMgr::Instance();
    const int repair = static_cast<int>(ShareOf(static_cast<float>(run.MyNexusMaxHP), static_cast<float>(addRate)));
    run.MyNexusCurHP = std::min(run.MyNexusCurHP + repair, run.MyNexusMaxHP);
}

}  // namespace VOzizevode
