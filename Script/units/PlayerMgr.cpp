/*
 * Creates, steps, finds and removes the units of the battlefield, with the avatar held apart from
 * the roster of the others. A new unit gets its id, joins the roster and is registered with
 * EntityMgr; each frame the avatar, the roster and then the projectiles take their step. Removal
 * takes a unit off the roster at once, while a routine destroys it after a delay. In between,
 * GetPlayer, which asks EntityMgr, can still find the unit, but FindInRoster cannot. Functions
 * that change the roster during a loop therefore work on a separate list.
 */
#include "Script/units/PlayerMgr.h"

#include "Engine/core/Guard.h"
#include "Engine/core/Log.h"
#include "Engine/physics/CollisionWorld.h"
#include "Script/combat/projectiles/ObjectActor.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/FieldLayers.h"
#include "Script/units/entity/EntityMgr.h"
#include "Script/units/kinds/GoldStone.h"
#include "Script/units/kinds/MyAvatar.h"
#include "Script/units/kinds/Nexus.h"
#include "Script/units/kinds/Npc.h"
#include "Script/units/kinds/Star_Boss.h"

namespace VOzizevode {
namespace {

// Logs a missing row and returns null, which the callers have to check.
const UnitBaseTable* RowOf(int unitID) {
    const UnitBaseTable* row = JTableHelper::GetUnitBaseTable(unitID);
    if (!row) Log::Warning("PlayerMgr.AddStar : Not Found UnitBaseTable. ID = {}", unitID);
    return row;
}

// Empty references on the roster are skipped, and the earliest unit to pass the test wins. The
// avatar is not on the roster, so this never returns it.
template <class Test>
Unit* FirstOf(const std::vector<Ref<Unit>>& roster, Test&& test) {
    const auto found = std::ranges::find_if(roster, [&](const Unit* unit) { return unit && test(*unit); });
    return found == roster.end() ? nullptr : found->Get();
}

// The cast is unchecked: pass only units for which IsCenter is true.
std::vector<Nexus*> AsNexuses(const UnitList& units) {
    std::vector<Nexus*> nexuses;
    for (Unit* unit : units) nexuses.push_back(static_cast<Nexus*>(unit));
    return nexuses;
}

}  // namespace

void PlayerMgr::OnCreate() {
    using namespace FieldLayer;
    // Lets flyers pass over ground units, the avatar and obstacles. The boundary and other flyers
    // are not in the list, so their contacts stay as they are.
    for (const std::string_view below : {kGroundUnit, kPlayer, kObstacle}) {
        System<CollisionWorld>().IgnoreContacts(LayerNamed(kAirUnit), LayerNamed(below));
    }
}

bool PlayerMgr::Initialize(Node* refParent) {
    if (!Validate(refParent)) return false;
    SetHideFlags(HideFlags::None);
    return true;
}

void PlayerMgr::Terminate() {
    // The avatar is not on the roster, so ResetPlayers would leave it behind.
    DestroyUnit(m_Avatar);
    ResetPlayers();
    ResetObjects();
    Release();
}

void PlayerMgr::ResetInstance() {
    // Here the avatar is only hidden and stays in being, unlike in Terminate.
    ShowAvatar(false);
    ResetPlayers();
}

void PlayerMgr::ResetPlayers() {
    // The roster is emptied before the first unit is destroyed, so nothing that a unit does while
    // it ends can change the list under this loop.
    for (Unit* unit : std::exchange(m_listPlayer, {})) DestroyUnit(unit);
}

void PlayerMgr::Pause() {
    ForEachUnit(true, [](Unit& unit) { unit.Pause(); });
}

void PlayerMgr::Resume() {
    ForEachUnit(true, [](Unit& unit) { unit.Resume(); });
}

void PlayerMgr::FixedUpdate() {
    Step(&Actor::OnFixedUpdate);
}

void PlayerMgr::Update() {
    Step(&Actor::OnUpdate);
}

void PlayerMgr::LateUpdate() {
    Step(&Actor::OnLateUpdate);
}

/// Both lists are walked by index as they change, so whoever stands behind one that leaves misses this step.
void PlayerMgr::Step(void (Actor::*step)()) {
    const bool isEmpty = !m_Avatar && m_objects.empty();
    if (isEmpty || InGameMgr::Instance().IsPause()) return;
    const auto run = [step](Actor& actor) { Guarded(actor, "its step", [&] { (actor.*step)(); }); };

    int index = 0;
    // The walk starts at the avatar and stops at the first null, so the roster is stepped only
    // while there is an avatar. GetNextPlayer reads the current size, so a unit added during the
    // walk already takes part in it.
    for (Unit* unit = GetFistPlayer(); unit; unit = GetNextPlayer(index)) run(*unit);
    // The count is fixed at the start, so projectiles fired during this step wait for the next
    // one; the current size is checked too, as the list may shrink. With 5 at the start, one more
    // added still ends the loop after 5, and two lost end it at index 3.
    for (std::size_t i = 0, count = m_objects.size(); i < std::min(count, m_objects.size()); ++i) {
        if (ObjectActor* object = m_objects[i]) run(*object);
    }
}

// Returns null and creates nothing if the id is taken. The id is set before the unit is
// registered, since EntityMgr is searched by id.
template <class Kind>
Kind* PlayerMgr::Add(ENTITY_TYPE type, int id) {
    if (EntityMgr::Instance().GetEntityFromID(id)) return nullptr;
    Kind* unit = Create<Kind>();
    unit->SetEntityType(type, id);
    m_listPlayer.emplace_back(unit);
    EntityMgr::Instance().RegisterEntity(unit);
    return unit;
}

// The id is the start of the band plus the counter, which moves on only after success. With the
// counter at 4, the unit gets the start plus 4 and the next one the start plus 5.
template <class Kind>
Kind* PlayerMgr::AddInBand(ENTITY_TYPE type, eEntityIndex band, int& counter) {
    Kind* unit = Add<Kind>(type, ToInt(band) + counter);
    if (unit) ++counter;
    return unit;
}

// The row only chooses the class; the unit id is not passed on to the new object. The three
// classes share one band and one counter, so their ids cannot collide with each other.
Star* PlayerMgr::AddStar(int unitID) {
    const UnitBaseTable* row = RowOf(unitID);
    if (!row) return nullptr;
    switch (row->m_nCharacterType) {
        case CHARACTER_TYPE::GOLD_STONE:
            return AddInBand<GoldStone>(ENTITY_TYPE::STAR, eEntityIndex::VARUR, VarurActorID);
        case CHARACTER_TYPE::BOSS_VARUR:
            return AddInBand<Star_Boss>(ENTITY_TYPE::STAR, eEntityIndex::VARUR, VarurActorID);
        default: return AddStar();
    }
}

Star* PlayerMgr::AddStar() {
    return AddInBand<Star>(ENTITY_TYPE::STAR, eEntityIndex::VARUR, VarurActorID);
}

Nexus* PlayerMgr::AddNexus() {
    return AddInBand<Nexus>(ENTITY_TYPE::NEXSUS, eEntityIndex::NEXUS, NexusActorID);
}

// A row of another character type is refused. GetPlayer does not return NPCs.
Npc* PlayerMgr::AddNpc(int unitID) {
    const UnitBaseTable* row = RowOf(unitID);
    if (!row || row->m_nCharacterType != CHARACTER_TYPE::NPC) return nullptr;
    return AddInBand<Npc>(ENTITY_TYPE::NPC, eEntityIndex::NPC, NpcActorID);
}

// The caller chooses the id, and no counter moves. GetPlayer does not return units of this entity
// type, but FindInRoster does.
Unit* PlayerMgr::AddPlayer(int id) {
    Unit* unit = Add<Unit>(ENTITY_TYPE::PLAYER, id);
    if (unit) SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_HP_INFO_ADD, Ref<Unit>(unit));
    return unit;
}

// Ignores an id that is not on the roster, so a second call for a unit that is already leaving
// does nothing.
void PlayerMgr::RemoveStar(int id, float delayTime) {
    if (auto* star = dynamic_cast<Star*>(FindInRoster(id))) Remove(*star, delayTime);
}

void PlayerMgr::RemoveCenter(int removeID, float delayTime) {
    if (isNexus(removeID)) Remove(*FindInRoster(removeID), delayTime);
}

void PlayerMgr::Remove(Unit& unit, float delayTime) {
    // Comes before the recounts below, so that they no longer meet this unit on the roster.
    std::erase(m_listPlayer, &unit);
    unit.BeginLeaving();
    DestroyActorObject(&unit, delayTime);
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_HP_INFO_REMOVE, unit.ID());
    // Also one that has not died, such as a bomb that went off, no longer keeps the stage going.
    InGameMgr::Instance().CalcEnemyCount();
    InGameMgr::Instance().CalcMyNexusCount();
}

// Destroys the unit without a delay, a scene event or a recount, and only if it was on the roster.
void PlayerMgr::Discard(Unit& unit) {
    if (std::erase(m_listPlayer, &unit) > 0) DestroyUnit(&unit);
}

void PlayerMgr::DestroyActorObject(Unit* obj, float delayTime) {
    StartRoutine(CoDestroyActorObject(obj, delayTime));
}

// Holds a Ref across the wait, during which CreateAvatar may destroy a waiting avatar early.
Routine PlayerMgr::CoDestroyActorObject(Ref<Unit> unit, float delayTime) {
    co_await Seconds(delayTime);
    DestroyUnit(unit);
}

// Accepts null. Terminate and RemoveEntity both need the object, so Destroy comes last.
void PlayerMgr::DestroyUnit(Unit* unit) {
    if (!unit) return;
    unit->Terminate();
    EntityMgr::Instance().RemoveEntity(unit);
    Destroy(unit);
}

// Only starts the die action; the unit stays on the roster until something removes it.
void PlayerMgr::DieVarur(int id) {
    if (Unit* unit = FindInRoster(id)) unit->SetGlobalActionID(ActionID::ACTION_DIE);
}

void PlayerMgr::AllDieVarur(eTeamType type) {
    // Select has finished its list before the first unit dies. Nexuses of the team are included,
    // the avatar is not.
    for (Unit* unit : Select(false, [&](const Unit& other) { return other.TeamType() == type; })) {
        unit->SetGlobalActionID(ActionID::ACTION_DIE);
    }
}

void PlayerMgr::AllDisappearVarur(eTeamType type, float sec) {
    StartRoutine(CoAllDisappearVarur(type, sec));
}

Routine PlayerMgr::CoAllDisappearVarur(eTeamType type, float sec) {
    co_await Seconds(sec);
    // Chosen after the wait, so units that joined in the meantime leave too. Nexuses stay.
    UnitList leaving = Select(false, [type](const Unit& unit) { return unit.TeamType() == type && !unit.IsCenter(); });
    std::ranges::reverse(leaving);
    for (Unit* unit : leaving) {
        unit->Disappear();
        RemoveStar(unit->ID(), kRemovalDelay);
    }
}

// Covers only avatars, stars and nexuses; an unknown id or another entity type gives null. Because
// it asks EntityMgr, it also finds units that are off the roster but not yet destroyed.
Unit* PlayerMgr::GetPlayer(int id) const {
    BaseEntity* entity = EntityMgr::Instance().GetEntityFromID(id);
    const ENTITY_TYPE type = entity ? entity->EntityType() : ENTITY_TYPE::UNDEFINED;
    const bool fights = type == ENTITY_TYPE::AVATAR || type == ENTITY_TYPE::STAR || type == ENTITY_TYPE::NEXSUS;
    return fights ? dynamic_cast<Unit*>(entity) : nullptr;
}

Unit* PlayerMgr::GetFistPlayer() const {
    return m_Avatar.Get();
}

// Returns the unit at the index and moves the index on. With 3 units, index 2 gives the last one
// and becomes 3; the next call gives null.
Unit* PlayerMgr::GetNextPlayer(int& index) const {
    return index >= 0 && index < std::ssize(m_listPlayer) ? m_listPlayer[index++].Get() : nullptr;
}

Unit* PlayerMgr::FindInRoster(int id) const {
    return FirstOf(m_listPlayer, [id](const Unit& unit) { return unit.ID() == id; });
}

Unit* PlayerMgr::FindPlayerbyObj(const Node* obj) const {
    if (m_Avatar && m_Avatar->Root() == obj) return GetFistPlayer();
    return FirstOf(m_listPlayer, [obj](const Unit& unit) { return unit.Root() == obj; });
}

Unit* PlayerMgr::GetBossInfo() const {
    return FirstOf(m_listPlayer, [](const Unit& unit) { return unit.IsBoss(); });
}

Unit* PlayerMgr::GetStarInfo(CHARACTER_TYPE type) const {
    return FirstOf(m_listPlayer, [type](const Unit& unit) { return unit.GetUnitInfo().CHARACTER_TYPE == type; });
}

// The avatar is not counted.
int PlayerMgr::GetAliveUnitCount(eTeamType type) const {
    return Count(false, [type](const Unit& unit) { return unit.TeamType() == type && !unit.IsDead(); });
}

// Includes dead nexuses that are still on the roster, as does GetNexus; GetNexusListToUnit and
// GetAliveNexus leave them out.
std::vector<Nexus*> PlayerMgr::GetNexusList() const {
    return AsNexuses(Select(false, [](const Unit& unit) { return unit.IsCenter(); }));
}

std::vector<Nexus*> PlayerMgr::GetNexus(eTeamType type) const {
    return AsNexuses(Select(false, [type](const Unit& unit) { return unit.IsCenter() && unit.TeamType() == type; }));
}

UnitList PlayerMgr::GetNexusListToUnit() const {
    return Select(false, [](const Unit& unit) { return unit.IsCenter() && !unit.IsDead(); });
}

std::vector<Nexus*> PlayerMgr::GetAliveNexus(eTeamType type) const {
    return AsNexuses(GetIgnoreTeamUnit(GetNexusListToUnit(), type));
}

int PlayerMgr::GetAliveNexusCount(eTeamType type) const {
    return Count(false,
                 [type](const Unit& unit) { return unit.IsCenter() && unit.TeamType() == type && !unit.IsDead(); });
}

// False for a nexus that has been removed, even while it waits to be destroyed. RemoveCenter
// relies on a true answer to dereference FindInRoster.
bool PlayerMgr::isNexus(int id) const {
    const Unit* unit = FindInRoster(id);
    return unit && unit->IsCenter();
}

}  // namespace VOzizevode
