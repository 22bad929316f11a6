#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Script/combat/BattleInfo.h"
#include "Script/framework/Singleton.h"
#include "Script/units/entity/EntityTypes.h"

namespace VOzizevode {

class Actor;
class MyAvatar;
class Nexus;
class Npc;
class ObjectActor;
class Star;
class Unit;

/// The answer to a query; good for the current frame.
using UnitList = std::vector<Unit*>;

/// Owns the units and projectiles of a battle: it makes them, steps them, removes them, and finds them for each other.
///
/// The roster holds every unit but the avatar, in the order of their making. A unit that is removed leaves the roster
/// at once, and is destroyed a little later, when it has dissolved. Ids are never used twice.
class PlayerMgr final : public JMonoSingleton<PlayerMgr>, public ICommonMgr {
public:
    /// The seconds that a removed unit's body stays.
    static constexpr float kRemovalDelay = 0.5F;

    // PlayerMgr.cpp: the roster.

    bool Initialize(Node* refParent) override;
    void Terminate() override;
    /// Hides the avatar and destroys all other units.
    void ResetInstance();
    /// Destroys the roster's units at once; the battle screen is not told.
    void ResetPlayers();
    void Pause();
    void Resume();

    /// Each makes and registers a unit, or gives null. The caller then calls its `Initialize` with `RootTransform()`.
    /// This one makes a boss, a gold stone or a plain Star, as the UnitBaseTable row says.
    Star* AddStar(int unitID);
    Star* AddStar();
    Nexus* AddNexus();
    /// Null also for a row that is no event figure.
    Npc* AddNpc(int unitID);
    Unit* AddPlayer(int id);

    /// Each ignores an id that belongs to another kind of unit.
    void RemoveStar(int id, float delayTime);
    void RemoveCenter(int removeID, float delayTime);
    /// Destroys at once a unit of the roster that could not be set up.
    void Discard(Unit& unit);
    void DestroyActorObject(Unit* obj, float delayTime);
    /// Makes a unit of any kind die.
    void DieVarur(int id);
    void AllDieVarur(eTeamType type);
    /// After `sec` seconds the team's units dissolve and leave; its nexuses stay.
    void AllDisappearVarur(eTeamType type, float sec);

    /// The avatar, a Star or a nexus, also one that is still dissolving; null for anything else.
    Unit* GetPlayer(int id) const;
    const std::vector<Ref<Unit>>& GetPlayerList() const { return m_listPlayer; }
    /// The avatar's place counts, filled or not.
    int PlayerCount() const { return static_cast<int>(m_listPlayer.size()) + 1; }
    /// These two walk the avatar and then the roster, with an `index` that starts at 0.
    Unit* GetFistPlayer() const;
    Unit* GetNextPlayer(int& index) const;
    Unit* FindPlayerbyObj(const Node* obj) const;
    Unit* GetBossInfo() const;
    Unit* GetStarInfo(CHARACTER_TYPE type) const;
    /// Without the avatar.
    int GetAliveUnitCount(eTeamType type) const;
    /// Dead or alive.
    std::vector<Nexus*> GetNexusList() const;
    std::vector<Nexus*> GetNexus(eTeamType type) const;
    /// The living ones.
    UnitList GetNexusListToUnit() const;
    std::vector<Nexus*> GetAliveNexus(eTeamType type) const;
    int GetAliveNexusCount(eTeamType type) const;
    bool isNexus(int id) const;

    // PlayerMgr.Avatar.cpp. Rates are in parts of 10,000 of the maximum health.

    MyAvatar* Avatar() const { return m_Avatar; }
    /// Gives the present avatar when the id is taken. The caller initialises it.
    MyAvatar* CreateAvatar(int id);
    void RemoveAvatar();
    void ShowAvatar(bool bShow);
    /// Brings back the avatar and the player's nexuses, and lets the battle go on.
    void AvatarRevival();
    /// The avatar starts to summon that unit of the deck.
    void SummonStar(int id);
    void AddAvaterHP_Value(int addValue);
    void AddAvaterHP_Rate(int addRate);
    /// Changes the maximum itself.
    void AddAvaterDefaultHP_Rate(int addRate);
    /// Repairs the health that the nexus carries to the next stage, not a nexus on the field.
    static void AddMyNexusHP_Rate(int addRate);

    // PlayerMgr.Targets.cpp: the searches for one target, which allocate nothing.

    /// From edge to edge, so negative for two that overlap. Every range of a unit is measured this way.
    static float GetDistance(const Unit& fir, const Unit& sec);
    static bool CheckDistance(const Unit& fir, const Unit& sec, float dis) { return GetDistance(fir, sec) < dis; }
    /// True for null too.
    static bool CheckTargetIsDead(const Unit* actor);
    bool CheckInvinciblity(int id) const;
    /// The groups: 1 melee, 2 ranged, 3 air, 4 nexuses and buildings, 5 the character types 8 and 9.
    static bool CheckTargetGroup(int groupId, eAttackType atkType, eMoveType moveType, CHARACTER_TYPE characterType,
                                 bool isbuilding);

    /// The nearest opponent that the unit can attack; of two equally near, the older.
    Unit* FindTargetObject(const Unit& unit) const;
    /// The nearest opponent of that kind or group, else as `FindTargetObject`.
    Unit* FindTargetObjectToID(const Unit& unit, int id) const;
    Unit* FindTargetObjectToGroupID(const Unit& unit, int groupID) const;
    /// The nearest living one; of two equally near, the later.
    static Unit* FindShortDistanceUnit(std::span<Unit* const> list, const Unit& target);
    /// The nearest living nexus that is not of team `type`.
    Nexus* FindNexus(const Unit& unit, eTeamType type) const;
    Unit* FindTargetObjectToCommonMode(const Unit& unit, int targetID, int targetGroupID) const;
    /// With nobody in sight, the opponents' nexus.
    Unit* FindTargetObjectToNexusMode(const Unit& unit, float sight, int targetId, int targetGroupID) const;

    // PlayerMgr.Lists.cpp. The searches leave out invincible units, and put the avatar last.

    /// The opponents or the friends of the unit with that id, dead ones included; none when it is dead itself.
    UnitList GetTargetAroundUnitList(int targetID, float range) const;
    UnitList GetTargetAroundTeamUnitList(int targetID, float range) const;
    int GetTargetAroundTeamUnitCount(int targetID, float range) const;
    int GetTargetAroundUnitCount(int targetID, float range) const;
    int GetTargetAroundUnitCount_IgnorNexus(int targetID, float range) const;
    /// The living units that are not of team `type`. From a point, the range is measured to their centres.
    UnitList GetPositionAroundUnitList(eTeamType type, Vec3 point, float range) const;
    UnitList GetPositionAroundUnitList(eTeamType type, const Unit& unit, float range) const;
    /// The same within a cone of `angle` degrees from side to side, round the way that the unit faces.
    UnitList FindAngleTarget(eTeamType teamType, const Unit& unit, float range, float angle) const;
    /// The living units of a kind or of a group, of both teams, invincible or not.
    UnitList GetUnitIDList(int id) const;
    UnitList GetUnitGroupIDList(int groupId, eTeamType type) const;

    static UnitList GetIgnoreMyTeamUnit(UnitList lst, eTeamType myTeam);
    /// Keeps that team, in spite of its name.
    static UnitList GetIgnoreTeamUnit(UnitList lst, eTeamType team);
    static UnitList GetIgnoreInvincibility(UnitList lst);
    static UnitList FindIgnoreDeadTarget(UnitList lst);
    static UnitList GetAttackableList(UnitList lst, eAttackableType type);
    static UnitList FindDistanceTarget(UnitList lst, Vec3 point, float range);
    static UnitList FindDistanceTarget(UnitList lst, const Unit& unit, float range);
    static UnitList& IgnoreAvatar(UnitList& lst);

    // Projectiles; see Script/combat/projectiles.

    const std::vector<Ref<ObjectActor>>& GetObjectList() const { return m_objects; }
    ObjectActor* CreateObjectActor(int idx);
    void RemoveObjectActor(int id);
    void ResetObjects();
    void ProjectileFire(int unitId, int projectileID);
    void ProjectileFire(int unitId, int projectileID, float makeDelay, std::optional<Vec3> firePos,
                        std::optional<Vec3> destPos, BattleInfoPtr record);

private:
    void OnCreate() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void Step(void (Actor::*step)());

    template <class Kind>
    Kind* Add(ENTITY_TYPE type, int id);
    template <class Kind>
    Kind* AddInBand(ENTITY_TYPE type, eEntityIndex band, int& counter);
    Unit* FindInRoster(int id) const;
    void Remove(Unit& unit, float delayTime);
    static void DestroyUnit(Unit* unit);
    static Routine CoDestroyActorObject(Ref<Unit> unit, float delayTime);
    Routine CoAllDisappearVarur(eTeamType type, float sec);

    /// Visits the roster, and then the avatar if it is to take part.
    template <class Visitor>
    void ForEachUnit(bool withAvatar, Visitor&& visit) const {
        for (Unit* unit : m_listPlayer) {
            if (unit) visit(*unit);
        }
        if (Unit* avatar = withAvatar ? GetFistPlayer() : nullptr) visit(*avatar);
    }
    template <class Test>
    UnitList Select(bool withAvatar, Test&& test) const {
        UnitList units;
        ForEachUnit(withAvatar, [&](Unit& unit) {
            if (test(unit)) units.push_back(&unit);
        });
        return units;
    }
    template <class Test>
    int Count(bool withAvatar, Test&& test) const {
        int count = 0;
        ForEachUnit(withAvatar, [&](const Unit& unit) { count += test(unit); });
        return count;
    }
    template <class Test>
    Unit* NearestOpponent(const Unit& unit, bool withAvatar, Test&& test) const;
    Unit* FindAttackable(const Unit& unit, bool withAvatar) const;
    Unit* FindPreferred(const Unit& unit, int id, int groupID, bool withAvatar) const;
    bool NoticesAvatar(const Unit& unit) const;
    static bool HuntsAvatar(eTeamType team);
    static bool IsInGroup(const Unit& unit, int groupId);
    static bool CanReach(eAttackableType type, const Unit& unit);

    Ref<MyAvatar> m_Avatar;
    std::vector<Ref<Unit>> m_listPlayer;
    std::vector<Ref<ObjectActor>> m_objects;
    int ObjectActorID = 1;
    int VarurActorID = 1;
    int NexusActorID = 1;
    int NpcActorID = 1;
};

}  // namespace VOzizevode
