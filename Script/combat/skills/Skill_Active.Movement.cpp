/*
 * Moves the owner of an active skill, by walking, jumping, teleporting or a straight dash.
 * `SkillSetting` chooses the destination once per use, `UpdateMove` then brings the owner closer
 * each frame, and `SkillUpdate` reports when a walk is over. They share `moveDestination` and
 * `moveStop`, so `SkillSetting` has to run first. Walks go through the unit's path finding, while
 * the other moves set the body's position directly.
 */
#include "Script/combat/skills/Skill_Active.h"
#include "Engine/core/Random.h"
#include "Engine/core/Time.h"
#include "Engine/navigation/PathFollower.h"
#include "Engine/physics/CollisionWorld.h"
#include "Script/framework/messages/Telegram.h"
#include "Script/units/FieldLayers.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode {

using enum SKILL_MOVE_TYPE;

namespace {

constexpr float kJumpSpeed = 20;
constexpr float kArrivalDistance = 0.2F;
/// A random move ends this far from the field's boundary at the closest.
constexpr float kWallClearance = 1;
constexpr Vec3 kRandomMoveGravity{0, -1, 0};

float RandomSign() {
    return Random().Range(0, 2) == 0 ? 1.0F : -1.0F;
}

/// Jumps and teleports pass through everything, so they must be kept from leaving the field.
Vec3 StopShortOfBoundary(Vec3 from, Vec3 to) {
    const Vec3 direction = Normalized(to - from);
    // Looks one clearance beyond the goal, so a boundary just behind it counts too. For a goal 5
    // away and a boundary at 5.5, the ray reaches 6, hits, and the move ends at 4.5.
    const float reach = glm::distance(from, to) + kWallClearance;
    const auto hit = System<CollisionWorld>().Raycast({from + kUp, direction}, reach, MaskOf({FieldLayer::kOutLine}));
    // With the boundary only 0.5 away the difference is negative, and the floor of 0 keeps the
    // unit where it is instead of sending it backwards.
    return hit ? from + direction * std::max(hit->distance - kWallClearance, 0.0F) : to;
}

}  // namespace

void Skill_Active::SkillSetting() {
    // Must come first: it sets `m_vSkillPosition`, which the jump below uses as its goal.
    Skill::SkillSetting();
    moveStop = false;
    Unit* owner = Owner();
    if (!owner) return;

    const Unit* target = OwnerTarget();
    // The owner's own place is the fallback, so without a target it does not run off to an old
    // destination.
    moveDestination = owner->GetPosition();
    switch (skillInfo.moveType) {
        case MOVE:
            SendMoveSetting(false);
            if (target) WalkTo(*owner, target->GetPosition());
            break;
        case RANDOM_MOVE:
            SendMoveSetting(false);
            WalkTo(*owner, RandomPosition(*owner));
            if (PathFollower* follower = owner->GetPathFollower()) follower->gravity = kRandomMoveGravity;
            break;
        case JUMP:
            SendMoveSetting(true);
            moveDestination = m_vSkillPosition;
            break;
        case RANDOM_JUMP:
        case TELEPORT:
            // Once `CheckHP` has passed, no new place is drawn and the destination remains the
            // owner's own position.
            if (count > 0) break;
            SendMoveSetting(true);
            moveDestination = RandomPosition(*owner);
            break;
        case DIRECT_MOVE:
            owner->SetAutoMove(true);
            owner->ClearAISetterTarget();
            // A dash ignores paths. `ResetSkill` turns the path search on again.
            owner->SetPathSearch(false);
            if (target) moveDestination = target->GetPosition();
            break;
        case NONE: break;
    }
}

void Skill_Active::UpdateMove() {
    Unit* owner = Owner();
    if (!owner || !owner->IsValid() || moveStop) return;

    Node& body = *owner->RootTransform();
    switch (skillInfo.moveType) {
        case MOVE:
        case RANDOM_MOVE: owner->SetMoveDestination(moveDestination); break;
        case JUMP:
        case RANDOM_JUMP: StepTowardsDestination(body, kJumpSpeed); break;
        case DIRECT_MOVE: StepTowardsDestination(body, GetSkillAttribute_Float(SKILL_ATTRIBUTE::MOVE_SPEED_UP)); break;
        case TELEPORT:
            // The landing point is put at height 0 before the turn and the jump, and `moveStop`
            // makes the teleport happen once per use.
            moveDestination.y = 0;
            body.LookAt(moveDestination);
            body.SetPosition(moveDestination);
            moveStop = true;
            break;
        case NONE: break;
    }
}

// Only walks can finish here; for the other move types the answer is always false.
bool Skill_Active::SkillUpdate() {
    Unit* owner = Owner();
    if (!owner || (skillInfo.moveType != MOVE && skillInfo.moveType != RANDOM_MOVE)) return false;

    if (owner->HasReachedEndOfPath()) {
        // The path ended with nobody to strike, so the cool time starts here. Otherwise it is left
        // to the attack.
        SetCoolTime();
        owner->SetMoveDestination(kZero);
        return true;
    }
    // A unit within range ends the walk early, before the destination is reached.
    return !PlayerMgr::Instance().GetPositionAroundUnitList(owner->TeamType(), *owner, SkillRange()).empty();
}

void Skill_Active::SendMoveSetting(bool takeOver) const {
    Tell(Msg_Type::UNIT_SKILL_MOVESETTING, takeOver);
}

void Skill_Active::WalkTo(Unit& owner, Vec3 destination) {
    moveDestination = destination;
    owner.SetAutoMove(true);
    owner.ClearAISetterTarget();
    owner.SetMoveDestination(destination);
    const float speed = GetSkillAttribute_Float(SKILL_ATTRIBUTE::MOVE_SPEED_UP);
    // A missing or zero attribute leaves the unit's speed as it is.
    if (speed > 0) owner.SetMoveSpeed(speed);
}

Vec3 Skill_Active::RandomPosition(Unit& owner) const {
    const Vec3 position = owner.GetPosition();
    const Unit* target = OwnerTarget();
    if (!target) return position;

    Vec3 offset = Normalized(target->GetPosition() - position);
    // Each axis gets its own sign, so there are four possible spots. With the target straight
    // ahead on z and a range of 3, x is 3 or -3 and z is 4 or -2 from the owner.
    offset.x += RandomSign() * SkillRange();
    offset.z += RandomSign() * SkillRange();
    return StopShortOfBoundary(position, position + offset);
}

void Skill_Active::StepTowardsDestination(Node& body, float speed) {
    // Takes the body's own height, so the step is level and the arrival test measures ground
    // distance only.
    const Vec3 destination(moveDestination.x, body.Position().y, moveDestination.z);
    body.SetPosition(MoveTowards(body.Position(), destination, speed * Time::Delta()));
    // At speed 20 a frame of 0.02 seconds covers 0.4, and the move stops once 0.2 or less remains.
    moveStop = glm::distance(body.Position(), destination) <= kArrivalDistance;
}

}  // namespace VOzizevode
