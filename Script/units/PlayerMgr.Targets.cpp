// The searches for one target. Every unit that is idle or walking runs one each frame.

#include "Script/units/PlayerMgr.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/kinds/Nexus.h"

namespace VOzizevode {
namespace {

/// `FindTargetObject` takes nobody from this far.
constexpr float kTargetHorizon = 999;

/// Keeps the nearest of the living units that it is offered; of two equally near, the later.
struct Nearest {
    void Offer(Unit& other) {
        if (other.IsDead()) return;
        const float distance = PlayerMgr::GetDistance(from, other);
        // Only a greater distance is turned away, so a later unit at the same distance replaces
        // the earlier one, and a unit at exactly kOutOfReach is still accepted.
        if (distance > bestDistance) return;
        best = &other;
        bestDistance = distance;
    }

    const Unit& from;
    Unit* best = nullptr;
    float bestDistance = Unit::kOutOfReach;
};

bool IsNexusMode() {
    return InGameMgr::Instance().stageMode == eStageGameMode::NEXUS;
}

}  // namespace

// The gap between the edges of two units. Centres 5 apart with radii 1 and 0.5 give 3.5; centres 1
// apart give -0.5, so overlapping units have a negative distance.
float PlayerMgr::GetDistance(const Unit& fir, const Unit& sec) {
    return glm::distance(fir.GetPosition(), sec.GetPosition()) - fir.Radius() - sec.Radius();
}

// A missing unit counts as dead, so callers can pass the result of a lookup unchecked.
bool PlayerMgr::CheckTargetIsDead(const Unit* actor) {
    return !actor || actor->IsDead();
}

bool PlayerMgr::CheckInvinciblity(int id) const {
    const Unit* unit = GetPlayer(id);
    return unit && unit->GetInvincibility();
}

// The group numbers are those of m_nGroupTarget in UnitBaseTable, so the order of the enum must
// follow the data. Group 0 and unknown numbers match nobody.
bool PlayerMgr::CheckTargetGroup(int groupId, eAttackType atkType, eMoveType moveType, CHARACTER_TYPE characterType,
                                 bool isbuilding) {
    enum Group { Melee = 1, Ranged, Air, Buildings, Special };
    switch (groupId) {
        case Melee: return atkType == eAttackType::SHORT_ATTACK;
        case Ranged: return atkType == eAttackType::LONG_ATTACK;
        case Air: return moveType == eMoveType::AIR_UNIT;
        case Buildings: return characterType == CHARACTER_TYPE::NEXUS || isbuilding;
        case Special: return UnitDefine::IsSpecialType(characterType);
        default: return false;
    }
}

// Attack, move and character type come from the table row, not from the unit's current info. A
// unit without a row is in no group.
bool PlayerMgr::IsInGroup(const Unit& unit, int groupId) {
    const UnitBaseTable* row = JTableHelper::GetUnitBaseTable(unit.TableID());
    return row &&
           CheckTargetGroup(groupId, row->m_nAtkType, row->m_nMoveType, row->m_nCharacterType, unit.IsBuilding());
}

bool PlayerMgr::CanReach(eAttackableType type, const Unit& unit) {
    return BattleInfo{.attackableType = type}.CanHit(unit.GetUnitInfo().MoveType);
}

/// Outside a nexus stage the enemy goes for the avatar as for any other unit.
bool PlayerMgr::HuntsAvatar(eTeamType team) {
    return team == eTeamType::ENEMY && !IsNexusMode();
}

/// In a nexus stage it does so only from nearby.
bool PlayerMgr::NoticesAvatar(const Unit& unit) const {
    const Unit* avatar = GetFistPlayer();
    return avatar && unit.TeamType() == eTeamType::ENEMY && IsNexusMode() &&
           CheckDistance(unit, *avatar, unit.Stat(eStatAttr::AVATAR_DETECT_SIGHT));
}

// Skips the unit's own team and invincible units, then applies the caller's test; Nearest drops
// the dead. Whether the unit can hit the target is not checked unless the test does so, as in
// FindTargetObjectToNexusMode.
template <class Test>
Unit* PlayerMgr::NearestOpponent(const Unit& unit, bool withAvatar, Test&& test) const {
    Nearest nearest{unit};
    ForEachUnit(withAvatar, [&](Unit& other) {
        if (other.TeamType() != unit.TeamType() && !other.GetInvincibility() && test(other)) nearest.Offer(other);
    });
    return nearest.best;
}

Unit* PlayerMgr::FindAttackable(const Unit& unit, bool withAvatar) const {
    const eAttackableType reach = unit.GetUnitInfo().ATTACKABLE_TYPE;
    const Vec3 position = unit.GetPosition();
    Unit* best = nullptr;
    float bestDistance = kTargetHorizon;
    const auto offer = [&](Unit& other) {
        const float distance = glm::distance(position, other.GetPosition()) - unit.Radius() - other.Radius();
        // Stricter than Nearest: of two equally near units the first stays, and one at 999 or
        // farther is never taken.
        if (distance >= bestDistance) return;
        best = &other;
        bestDistance = distance;
    };
    ForEachUnit(withAvatar, [&](Unit& other) {
        if (other.TeamType() == unit.TeamType() || other.IsDead() || other.GetInvincibility()) return;
        if (CanReach(reach, other)) offer(other);
    });
    // The avatar is offered last and by distance alone, without the tests for life, invincibility
    // and reach in the loop above. On a tie the unit already found stays. This cannot double the
    // avatar from withAvatar, as NoticesAvatar needs a nexus stage and HuntsAvatar rules one out.
    if (Unit* avatar = HuntsAvatar(unit.TeamType()) ? GetFistPlayer() : nullptr) offer(*avatar);
    return best;
}

// An id above 0 takes precedence and the group is then ignored. If nobody matches the wish, the
// search falls back to the nearest attackable unit, so a preference never leaves a unit idle while
// another target exists.
Unit* PlayerMgr::FindPreferred(const Unit& unit, int id, int groupID, bool withAvatar) const {
    Unit* preferred = nullptr;
    if (id > 0) {
        preferred = NearestOpponent(unit, withAvatar, [id](const Unit& other) { return other.TableID() == id; });
    } else if (groupID > 0) {
        // Here the avatar joins in both kinds of stage and has to match the group like any other
        // unit. The search by id above leaves it out unless withAvatar is set.
        preferred = NearestOpponent(unit, withAvatar || HuntsAvatar(unit.TeamType()),
                                    [groupID](const Unit& other) { return IsInGroup(other, groupID); });
    }
    return preferred ? preferred : FindAttackable(unit, withAvatar);
}

Unit* PlayerMgr::FindTargetObject(const Unit& unit) const {
    return FindAttackable(unit, false);
}

Unit* PlayerMgr::FindTargetObjectToID(const Unit& unit, int id) const {
    return FindPreferred(unit, id, 0, false);
}

Unit* PlayerMgr::FindTargetObjectToGroupID(const Unit& unit, int groupID) const {
    return FindPreferred(unit, 0, groupID, false);
}

// Leave the target itself out of the list: its distance to itself is minus twice its radius, so it
// would usually win. The list must not hold null.
Unit* PlayerMgr::FindShortDistanceUnit(std::span<Unit* const> list, const Unit& target) {
    Nearest nearest{target};
    for (Unit* other : list) nearest.Offer(*other);
    return nearest.best;
}

// The team is the searcher's own; the nexus found is the nearest living one of another team, or
// null. The cast relies on IsCenter being true of Nexus objects only.
Nexus* PlayerMgr::FindNexus(const Unit& unit, eTeamType type) const {
    Nearest nearest{unit};
    ForEachUnit(false, [&](Unit& other) {
        if (other.TeamType() != type && other.IsCenter()) nearest.Offer(other);
    });
    return static_cast<Nexus*>(nearest.best);
}

Unit* PlayerMgr::FindTargetObjectToCommonMode(const Unit& unit, int targetID, int targetGroupID) const {
    return FindPreferred(unit, targetID, targetGroupID, NoticesAvatar(unit));
}

// Falls back step by step: a preferred target if the data names one, else the nearest reachable
// opponent in sight, else the opposing nexus at any distance. The sight limits only the second
// step. A dead unit without a preference goes straight to the nexus.
Unit* PlayerMgr::FindTargetObjectToNexusMode(const Unit& unit, float sight, int targetId, int targetGroupID) const {
    Unit* target = nullptr;
    if (targetId > 0 || targetGroupID > 0) {
        target = FindTargetObjectToCommonMode(unit, targetId, targetGroupID);
    } else if (!unit.IsDead() && unit.Health() > 0) {
        const eAttackableType reach = unit.GetUnitInfo().ATTACKABLE_TYPE;
        target = NearestOpponent(unit, true, [reach](const Unit& other) { return CanReach(reach, other); });
        // Checking the nearest is enough, since the others are no closer. With a sight of 6, a
        // nearest opponent at 7.5 is dropped and the nexus becomes the target.
        if (target && GetDistance(unit, *target) > sight) target = nullptr;
    }
    return target ? target : FindNexus(unit, unit.TeamType());
}

}  // namespace VOzizevode
