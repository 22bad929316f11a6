/*
 * Turns a request to fire into projectiles. ProjectileFire packs the request into a Shot and
 * starts CoFire, which waits out the delay, settles where the shot starts and ends, and starts a
 * Volley for each repeat in the row. The volleys come back to CreateObjectActor for their objects.
 * An object stays in m_objects and registered with EntityMgr until RemoveObjectActor or
 * ResetObjects takes it off the list and retires it.
 */
#include "Script/units/PlayerMgr.h"
#include "Engine/core/Random.h"
#include "Script/combat/projectiles/AnimatedObject.h"
#include "Script/combat/projectiles/ArrowObject.h"
#include "Script/combat/projectiles/ThrowObject.h"
#include "Script/combat/projectiles/TraceObject.h"
#include "Script/combat/projectiles/VerticalObject.h"
#include "Script/combat/projectiles/Volley.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/SkillTables.h"
#include "Script/units/Unit.h"
#include "Script/units/entity/EntityMgr.h"

namespace VOzizevode {

using enum eObjectActorFormType;

namespace {

// A bomb that does not follow its attacker starts no lower than this.
constexpr float kLowestThrow = 1;
// Replaces the y of a falling object's start; it is not added to the target's height.
constexpr float kFallHeight = 5;

/// A request to fire. What it leaves open is taken from the attacker and its target when the shot goes off.
struct Shot {
    int projectileID = 0;
    Ref<Unit> attacker;
    // Chosen when the request is made, though its position is read only after the delay.
    Ref<Unit> target;
    float makeDelay = 0;
    std::optional<Vec3> firePos;
    std::optional<Vec3> destPos;
    // Null leaves each volley to make its own; otherwise all the volleys carry this one.
    BattleInfoPtr record;
};

ObjectActor* CreateOfForm(eObjectActorFormType form) {
    switch (form) {
        case ARROW: return Create<ArrowObject>();
        case BOMB: return Create<ThrowObject>();
        case VERTICAL: return Create<VerticalObject>();
        case TRACE: return Create<TraceObject>();
        case ANIMATED: return Create<AnimatedObject>();
    }
    // Reached by a value outside the enum. CreateObjectActor reports it.
    return nullptr;
}

// The object must already be off m_objects, since it is destroyed here and the list would keep a
// dead entry.
void Retire(ObjectActor* object) {
    EntityMgr::Instance().RemoveEntity(object);
    object->Terminate();
    Destroy(object);
}

/// True for the forms that appear where they strike, and do not travel there.
bool StartsAtTarget(const ObjectActorTable& row) {
    return row.m_nObjectFormType == VERTICAL || row.m_nObjectFormType == ANIMATED;
}

// A position given with the shot wins. The result is empty only for a form that starts at its
// target when there is neither a position nor a target.
std::optional<Vec3> FirePoint(const Shot& shot, const ObjectActorTable& row) {
    if (shot.firePos) return shot.firePos;
    if (!StartsAtTarget(row)) return shot.attacker->GetFirePosition();
    return shot.target ? std::optional(shot.target->GetPosition()) : std::nullopt;
}

Vec3 Destination(const Shot& shot, const ObjectActorTable& row, Vec3 fire) {
    if (shot.destPos) return *shot.destPos;
    const Vec3 facing = shot.attacker->Forward();
    if (row.m_nObjectFormType == BOMB) {
        if (shot.target) return shot.target->GetPosition();
        // With no one to aim at, a bomb lands as far ahead of the attacker as its RANGE stat
        // reaches.
        return shot.attacker->GetPosition() + facing * shot.attacker->Stat(eStatAttr::RANGE);
    }
    const Vec3 aim = shot.target ? shot.target->GetPosition() : fire + facing;
    // Takes the height of the start so that the shot flies level: from (0, 1.5, 0) at a target on
    // (4, 0, 3), the destination is (4, 1.5, 3). Bombs returned above and keep the target's own
    // height.
    return {aim.x, fire.y, aim.z};
}

/// Where the next volley starts, given where the one before did.
Vec3 NextFirePoint(const Shot& shot, const ObjectActorTable& row, Vec3 fire) {
    // CoFire feeds the result back in, so jitter adds up from volley to volley, unless
    // m_nObjectFollow is 1 and each volley starts afresh from the origin.
    if (StartsAtTarget(row)) {
        if (row.m_nObjectFollow == 1) fire = kZero;
        if (row.m_nObjectFormType == VERTICAL) fire.y = kFallHeight;
        return row.m_nRandomYN == 1 ? Jittered(fire) : fire;
    }
    if (row.m_nObjectFollow != 0) return shot.attacker->GetFirePosition();
    if (row.m_nObjectFormType == BOMB) fire.y = std::max(fire.y, kLowestThrow);
    return fire;
}

/// In degrees. Volleys tend to swing from one side to the other.
int NextRandomTurn(int previous) {
    // After a negative turn the next is at least 10, so it always changes side. After a positive
    // one it may stay slightly positive.
    const auto [least, most] = previous > 0 ? std::pair(-20, 8) : previous < 0 ? std::pair(10, 20) : std::pair(-10, 10);
    return Random().Range(least, most + 1);
}

// Takes the shot by value, because the routine outlives the call that started it and needs its own
// copy after each wait.
Routine CoFire(Shot shot) {
    if (shot.makeDelay > 0) co_await Seconds(shot.makeDelay);
    const ObjectActorTable* row = JTableHelper::GetObjectActorTable(shot.projectileID);
    if (!row) {
        Log::Warning("Fire() - ObjectActorTable Load Error : {}", shot.projectileID);
        co_return;
    }
    const std::optional<Vec3> start = FirePoint(shot, *row);
    if (!start) co_return;

    Vec3 fire = *start;
    // Worked out once, so later volleys still aim at where the target stood when the delay ran
    // out, even if it has moved.
    const Vec3 destination = Destination(shot, *row, fire);
    int turn = 0;
    // A count of 0 in the row still fires one volley.
    for (int remaining = std::max(row->m_nATKCount, 1); remaining > 0; --remaining) {
        if (row->m_nRandomYN == 1) turn = NextRandomTurn(turn);
        fire = NextFirePoint(shot, *row, fire);
        Volley volley(*row, *shot.attacker, fire, destination, static_cast<float>(turn), shot.record);
        // Started but not awaited: a volley that launches its objects one by one may still be busy
        // when the next begins.
        PlayerMgr::Instance().StartRoutine(Volley::CoActivate(std::move(volley)), shot.attacker);
        if (remaining > 1 && row->m_fCountDelaySec > 0) co_await Seconds(row->m_fCountDelaySec);
    }
}

}  // namespace

ObjectActor* PlayerMgr::CreateObjectActor(int idx) {
    const int id = ToInt(eEntityIndex::OBJECT) + ObjectActorID;
    if (EntityMgr::Instance().GetEntityFromID(id)) return nullptr;

    const ObjectActorTable* row = JTableHelper::GetObjectActorTable(idx);
    ObjectActor* object = row ? CreateOfForm(row->m_nObjectFormType) : nullptr;
    if (!object) {
        Log::Warning("Projectile {} has no row, or one of an unknown form", idx);
        return nullptr;
    }
    object->SetEntityType(ENTITY_TYPE::STAR, id);
    m_objects.emplace_back(object);
    EntityMgr::Instance().RegisterEntity(object);

    // Only a few are alive at a time, so the ids start over before they run into the next band.
    constexpr int kBandSize = ToInt(eEntityIndex::NEXUS) - ToInt(eEntityIndex::OBJECT);
    // Runs from 1 to kBandSize - 1. With a band of 100, 98 is followed by 99 and 99 by 1, so
    // OBJECT plus the counter stays below NEXUS.
    ObjectActorID = ObjectActorID % (kBandSize - 1) + 1;
    return object;
}

void PlayerMgr::RemoveObjectActor(int id) {
    const auto found = std::ranges::find_if(m_objects, [id](const ObjectActor* object) { return object->ID() == id; });
    if (found == m_objects.end()) return;
    ObjectActor* object = *found;
    m_objects.erase(found);
    Retire(object);
}

void PlayerMgr::ResetObjects() {
    // The list is emptied before the first object is retired, so a RemoveObjectActor call made
    // meanwhile finds nothing and cannot retire an object twice.
    for (ObjectActor* object : std::exchange(m_objects, {})) Retire(object);
}

void PlayerMgr::ProjectileFire(int unitId, int projectileID) {
    const Unit* attacker = GetPlayer(unitId);
    if (!attacker || !attacker->GetTargetActor()) return;
    if (!JTableHelper::GetObjectActorTable(projectileID)) return;
    ProjectileFire(unitId, projectileID, 0, std::nullopt, std::nullopt, nullptr);
}

void PlayerMgr::ProjectileFire(int unitId, int projectileID, float makeDelay, std::optional<Vec3> firePos,
                               std::optional<Vec3> destPos, BattleInfoPtr record) {
    Unit* attacker = GetPlayer(unitId);
    if (!attacker) return;
    Unit* target = attacker->GetTargetActor();
    StartRoutine(CoFire({projectileID, attacker, target, makeDelay, firePos, destPos, std::move(record)}), attacker);
}

}  // namespace VOzizevode
