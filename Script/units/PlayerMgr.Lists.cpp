// The searches for all units in an area, and the filters for their answers.

#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode {
namespace {

// Takes the list by value and returns it without the units that fail the test; the rest keep their
// order. The list must hold no null, since the test gets a reference.
template <class Test>
UnitList Keep(UnitList list, Test&& test) {
    std::erase_if(list, [&](const Unit* unit) { return !test(*unit); });
    return list;
}

// Measures from edge to edge, as GetDistance takes off both radii. Centres 5 apart with radii 1
// and 0.5 give 3.5, which is within a range of 4.
bool IsWithin(const Unit& other, const Unit& centre, float range) {
    return PlayerMgr::GetDistance(centre, other) <= range;
}

// Measures to the centre of the unit and ignores its radius, so a unit 5 away is outside a range
// of 4 however large it is.
bool IsWithin(const Unit& other, Vec3 point, float range) {
    return glm::distance(other.GetPosition(), point) <= range;
}

bool IsLivingOpponent(const Unit& other, eTeamType team) {
    return other.TeamType() != team && !other.IsDead() && !other.GetInvincibility();
}

/// The test for the opponents round a unit; nobody passes it once that unit is gone or done for.
auto OpponentsAround(const Unit* centre, float range) {
    // Worked out once, when the test is built, and asked first in the lambda so that a null centre
    // is never read. The test keeps the bare pointer, so use it at once. It does not ask whether
    // the other unit is dead; FindIgnoreDeadTarget can sort those out afterwards.
    const bool standing = centre && !centre->IsDead() && centre->Health() > 0;
    return [=](const Unit& other) {
        return standing && other.TeamType() != centre->TeamType() && !other.GetInvincibility() &&
               IsWithin(other, *centre, range);
    };
}

/// The test for a unit's own team round it, itself included; nobody passes it once that unit is gone or dead.
auto TeamAround(const Unit* centre, float range) {
    const bool alive = !PlayerMgr::CheckTargetIsDead(centre);
    return [=](const Unit& other) {
        return alive && other.TeamType() == centre->TeamType() && !other.GetInvincibility() &&
               IsWithin(other, *centre, range);
    };
}

}  // namespace

// An id that GetPlayer does not find gives an empty list, not an error.
UnitList PlayerMgr::GetTargetAroundUnitList(int targetID, float range) const {
    return Select(true, OpponentsAround(GetPlayer(targetID), range));
}

UnitList PlayerMgr::GetTargetAroundTeamUnitList(int targetID, float range) const {
    return Select(true, TeamAround(GetPlayer(targetID), range));
}

// A living unit on the roster that is not invincible counts itself: its distance to itself is
// minus twice its radius, which passes for a range of 0 or more.
int PlayerMgr::GetTargetAroundTeamUnitCount(int targetID, float range) const {
    return Count(true, TeamAround(GetPlayer(targetID), range));
}

int PlayerMgr::GetTargetAroundUnitCount(int targetID, float range) const {
    return Count(true, OpponentsAround(GetPlayer(targetID), range));
}

int PlayerMgr::GetTargetAroundUnitCount_IgnorNexus(int targetID, float range) const {
    const auto isAround = OpponentsAround(GetPlayer(targetID), range);
    return Count(true, [&](const Unit& other) { return isAround(other) && !other.IsCenter(); });
}

// The team is that of the side that asks; the units returned belong to another team.
UnitList PlayerMgr::GetPositionAroundUnitList(eTeamType type, Vec3 point, float range) const {
    return Select(true,
                  [&](const Unit& other) { return IsLivingOpponent(other, type) && IsWithin(other, point, range); });
}

UnitList PlayerMgr::GetPositionAroundUnitList(eTeamType type, const Unit& unit, float range) const {
    return Select(true,
                  [&](const Unit& other) { return IsLivingOpponent(other, type) && IsWithin(other, unit, range); });
}

// The angle is the full width of the cone, half of it on each side of the facing direction. For 90
// degrees the edge is cos 45, about 0.707, and a unit passes if the dot product of the two
// directions is greater. A unit exactly on the edge is left out.
UnitList PlayerMgr::FindAngleTarget(eTeamType teamType, const Unit& unit, float range, float angle) const {
    const float edge = std::cos(glm::radians(angle * 0.5F));
    const Vec3 facing = unit.Forward();
    return Keep(GetPositionAroundUnitList(teamType, unit, range), [&](const Unit& other) {
        return glm::dot(facing, Normalized(other.GetPosition() - unit.GetPosition())) > edge;
    });
}

UnitList PlayerMgr::GetUnitIDList(int id) const {
    return Select(false, [id](const Unit& unit) { return id != 0 && unit.TableID() == id && !unit.IsDead(); });
}

UnitList PlayerMgr::GetUnitGroupIDList(int groupId, eTeamType type) const {
    // The team only decides whether the avatar is searched as well; units of both teams are
    // returned. The avatar passes even when dead, the others only while alive.
    return Select(HuntsAvatar(type), [groupId](const Unit& unit) {
        return (unit.IsAvatar() || !unit.IsDead()) && IsInGroup(unit, groupId);
    });
}

// Drops the units of the given team.
UnitList PlayerMgr::GetIgnoreMyTeamUnit(UnitList lst, eTeamType myTeam) {
    return Keep(std::move(lst), [myTeam](const Unit& unit) { return unit.TeamType() != myTeam; });
}

// Keeps only the units of the given team, the reverse of GetIgnoreMyTeamUnit. GetAliveNexus relies
// on this.
UnitList PlayerMgr::GetIgnoreTeamUnit(UnitList lst, eTeamType team) {
    return Keep(std::move(lst), [team](const Unit& unit) { return unit.TeamType() == team; });
}

UnitList PlayerMgr::GetIgnoreInvincibility(UnitList lst) {
    return Keep(std::move(lst), [](const Unit& unit) { return !unit.GetInvincibility(); });
}

UnitList PlayerMgr::FindIgnoreDeadTarget(UnitList lst) {
    return Keep(std::move(lst), [](const Unit& unit) { return !unit.IsDead(); });
}

UnitList PlayerMgr::GetAttackableList(UnitList lst, eAttackableType type) {
    return Keep(std::move(lst), [type](const Unit& unit) { return CanReach(type, unit); });
}

UnitList PlayerMgr::FindDistanceTarget(UnitList lst, Vec3 point, float range) {
    return Keep(std::move(lst), [&](const Unit& other) { return IsWithin(other, point, range); });
}

UnitList PlayerMgr::FindDistanceTarget(UnitList lst, const Unit& unit, float range) {
    return Keep(std::move(lst), [&](const Unit& other) { return IsWithin(other, unit, range); });
}

// Changes the caller's own list and returns a reference to it, unlike the filters above, which
// work on a list passed by value. It takes out the first avatar found.
UnitList& PlayerMgr::IgnoreAvatar(UnitList& lst) {
    const auto avatar = std::ranges::find_if(lst, &Unit::IsAvatar);
    if (avatar != lst.end()) lst.erase(avatar);
    return lst;
}

}  // namespace VOzizevode
