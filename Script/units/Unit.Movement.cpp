// How a unit's body moves: by the stick, by its path follower, by its weight and by a push.

#include "Script/units/Unit.h"
#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/navigation/AvoidanceAgent.h"
#include "Engine/navigation/DestinationSetter.h"
#include "Engine/navigation/PathFollower.h"
#include "Engine/navigation/PathRequester.h"
#include "Engine/navigation/PathSmoother.h"
#include "Engine/physics/CharacterController.h"

namespace VOzizevode {
namespace {

constexpr float kAvatarRadius = 0.65F;
constexpr float kRandomPathLength = 5;

// Walkers and flyers each avoid everyone but the other kind.
constexpr uint32_t kGroundCrowd = 1U << 0;
constexpr uint32_t kAirCrowd = 1U << 2;

// Walkers keep to the first graph, and off the nodes that obstacles have tagged.
constexpr uint32_t kGroundGraphs = 1U << 0;
constexpr uint32_t kObstacleTag = 1U << 1;

}  // namespace

// Runs for each new body, except that of an NPC, and needs the controller that `ConfirmComponents`
// has found. The parts it adds sit on the body, so they have to be made again after every change
// of body.
void Unit::InitPath() {
    Node& body = *Root();
    const bool flies = m_unitInfo.MoveType == eMoveType::AIR_UNIT;
    m_radius = IsAvatar() ? kAvatarRadius : m_CharacterController->Radius();
    avoidanceAgent = body.AddComponent<AvoidanceAgent>();
    avoidanceAgent->radius = m_radius;
    avoidanceAgent->layer = flies ? kAirCrowd : kGroundCrowd;
    // A flyer is on bit 2 and masks out bit 0, and a walker the reverse. Whatever uses another bit
    // is avoided by both.
    avoidanceAgent->mask = flies ? ~kGroundCrowd : ~kAirCrowd;
    // The avatar gets only the avoidance agent. `ai_path` stays null for it, and that is what the
    // path methods below test.
    if (IsAvatar()) return;

    ai_path = body.AddComponent<PathFollower>();
    ai_path->repathInterval = 0.1F;
    ai_path->turnSpeed = 360;
    ai_path->radius = m_radius;
    ai_path->waypointDistance = 0.3F;
    ai_path->slowdownDistance = 5;
    ai_path->endReachedDistance = 1;
    ai_path->canMove = m_unitInfo.MOVEABLE;
    // Two separate brakes: `canMove` says whether the unit may move at all, while `isStopped` is
    // switched by `SetAutoMove`. A new follower waits until that is called with true.
    ai_path->isStopped = true;
    SetMoveSpeed(0);

    path_requester = body.GetComponent<PathRequester>();
    if (!flies) {
        path_requester->SetGraphMask(kGroundGraphs);
        path_requester->SetTraversableTags(~kObstacleTag);
    }
    ai_dest_setter = body.AddComponent<DestinationSetter>();
    PathSmoother* smoother = body.AddComponent<PathSmoother>();
    smoother->maxSegmentLength = 10;
    smoother->iterations = 1;
    // This still leaves the follower off when `m_stationary` is set, so a unit that was fixed in
    // place stays fixed in its next body.
    EnablePathFollowing(true);
}

bool Unit::IsCharacterControllerActive() const {
    return m_CharacterController && m_CharacterController->IsEnabled();
}

void Unit::DoUpdateFrameMove() {
    // The starting velocity is 9.8 downwards, so this is a fall at constant speed: 0.196 in a step
    // of 0.02 seconds. It pauses during a push, which moves the controller by itself.
    if (!knockBack && CanMove() && m_CharacterController) m_CharacterController->Move(m_vecVelocity * Time::Delta());
}

void Unit::CalcVelocity() {
    const Vec3 direction(m_unitInfo.hori, 0, m_unitInfo.vert);
    // A centred stick leaves before the rotation is set, so the unit keeps facing where it last
    // walked. A zero vector would give no direction to look in.
    if (direction == kZero || IsStun() || !m_CharacterController) return;
    SetRotation(LookRotation(direction));
    // The direction keeps its length, so a half-tilted stick walks at half speed: 0.5 at speed 4
    // covers 0.04 in 0.02 seconds.
    m_CharacterController->Move(direction * Speed(eStatAttr::MOVE_SPEED) * Time::Delta());
}

void Unit::Knockback(float knockbackDis, Vec3 dir) {
    if (!m_unitInfo.KNOCKBACKABLE || IsCenter()) return;
    SetKnockback(true);
    // The speed is chosen so that the whole time covers the whole distance. With a `dir` of length
    // one, a distance of 2 is travelled at 2 divided by `KNOCKBACK_TIME`.
    m_knockVelocity = -dir * (knockbackDis / UnitDefine::KNOCKBACK_TIME);
    m_knockTimeLeft = UnitDefine::KNOCKBACK_TIME;
}

void Unit::SetKnockback(bool pushed) {
    // Death freezes the flag: a dead unit can neither start a push nor end one.
    if (!IsDead()) knockBack = pushed;
}

void Unit::UpdateKnockback() {
    if (!knockBack) return;
    if (m_knockTimeLeft <= 0) return SetKnockback(false);
    // The last step is cut to the time that is left, so the push does not overshoot. With 0.05
    // seconds left and steps of 0.02 it moves for 0.02, 0.02 and 0.01, and the call after that
    // clears the flag.
    const float seconds = std::min(m_knockTimeLeft, Time::Delta());
    m_knockTimeLeft -= seconds;
    if (m_CharacterController) m_CharacterController->Move(m_knockVelocity * seconds);
}

void Unit::SetAutoMove(bool move) {
    if (ai_path) ai_path->isStopped = !move;
}

void Unit::SetCanMoveable(bool moveable) {
    // The unit's own `MOVEABLE` has the last word, so no caller can free a kind that must not
    // move.
    if (ai_path) ai_path->canMove = moveable && m_unitInfo.MOVEABLE;
}

void Unit::MoveableSetting(bool isMoveable) {
    SetCanMoveable(isMoveable);
    SetAvoidance(isMoveable);
}

void Unit::SetAvoidance(bool enabled) {
    if (avoidanceAgent) avoidanceAgent->SetEnabled(enabled);
}

void Unit::DisablePathFollowing() {
    // The flag outlives the body. `BuildBody` reads it to anchor the next controller, and
    // `EnablePathFollowing` reads it to refuse every later attempt to switch the follower on.
    m_stationary = true;
    if (m_CharacterController) m_CharacterController->anchored = true;
    EnablePathFollowing(false);
}

void Unit::EnablePathFollowing(bool enabled) {
    if (ai_path) ai_path->SetEnabled(enabled && !m_stationary);
    if (ai_dest_setter) ai_dest_setter->SetEnabled(enabled && !m_stationary);
}

void Unit::SetMoveSetting(bool skillMovesIt) {
    if (IsDead() || !m_CharacterController) return;
    m_CharacterController->SetEnabled(!skillMovesIt);
    EnablePathFollowing(!skillMovesIt);
    // Stopped in both directions. When the skill hands the body back, the follower is enabled
    // again but stands until something calls `SetAutoMove(true)`.
    SetAutoMove(false);
}

void Unit::SetPathSetterTarget(Node* target) {
    if (ai_dest_setter) ai_dest_setter->SetTarget(target);
}

Node* Unit::GetPathSetterTarget() const {
    return ai_dest_setter ? ai_dest_setter->Target() : nullptr;
}

void Unit::SetMoveSpeed(float speed) {
    // Because 0 means the unit's own speed, it cannot be used to halt; `SetAutoMove(false)` does
    // that.
    if (ai_path) ai_path->maxSpeed = speed != 0 ? speed : Speed(eStatAttr::MOVE_SPEED);
}

void Unit::SetPathSearch(bool search) {
    if (ai_path) ai_path->canSearch = search;
}

void Unit::SetPathRotation(bool turn) {
    if (ai_path) ai_path->canTurn = turn;
}

bool Unit::HasReachedEndOfPath() const {
    return ai_path && ai_path->HasReachedEndOfPath();
}

void Unit::SetMoveDestination(Vec3 point) {
    // A skill repeats its destination in every frame; one line for each is enough.
    if (!ai_path || ai_path->destination != point) Log::Warning("AAAA");
    if (!ai_path) return;
    // A path that is still being waited for must be dropped first, or its answer could replace the
    // straight heading.
    path_requester->CancelRequest();
    if (point != kZero) ai_path->GoStraightTo(point);
}

void Unit::SetMoveDestination(Vec3 point, PathCallback onComplete) {
    if (!ai_path) return;
    ai_path->destination = point;
    path_requester->RequestPath(point, std::move(onComplete));
}

void Unit::SetRandomMovePosition(PathCallback callback) {
    if (!ai_path) return;
    ai_path->ClearDestination();
    path_requester->RequestRandomPath(kRandomPathLength, std::move(callback));
    // Set as soon as the path is asked for, so `GetMovePath` can return a path that has not been
    // answered yet. `UpdateMovePath` forces the answer.
    m_hasMovePath = true;
}

const Path* Unit::GetMovePath() const {
    // The pointer leads into the requester, which belongs to the body, so it must not be kept
    // across a change of body.
    return m_hasMovePath && path_requester ? &path_requester->GetPath() : nullptr;
}

void Unit::UpdateMovePath() {
    if (path_requester) path_requester->Answer();
}

}  // namespace VOzizevode
