/*
 * Flies a node along a chain of arcs: Play sets the first, Update follows it and, at each landing,
 * has Action lay a smaller one from there. With three bounces the distances are 3, 0.9 and 0.27
 * and the heights 2, 0.4 and 0.08.
 */
#include "Script/stage/DropCoin.h"

#include "Engine/core/Time.h"
#include "Script/framework/sound/SoundMgr.h"

namespace VOzizevode {
namespace {

constexpr float kFirstDistance = 3;
constexpr float kFirstHeight = 2;
constexpr float kDistanceKept = 0.3F;
constexpr float kHeightKept = 0.2F;
constexpr float kSpeed = 1.5F;

}  // namespace

void DropCoin::Play(Vec3 firePos, Vec3 throwDirection, int bounceCount) {
    direction = throwDirection;
    curBounceCount = bounceCount;
    moveDis = kFirstDistance;
    maxHeight = kFirstHeight;
    Action(firePos);
}

// Takes the point by value, because Update passes targetPos, which is overwritten here before the
// arc is built.
void DropCoin::Action(Vec3 firePos) {
    targetPos = firePos + direction * moveDis;
    m_arc = Arc(firePos, targetPos, Arc::kGravity, maxHeight);
    throwTime = 0;
    GetNode().SetPosition(firePos);
}

void DropCoin::Update() {
    if (curBounceCount <= 0) return;
    throwTime += Time::Delta() * kSpeed;
    if (throwTime < m_arc.ArrivalTime()) return GetNode().SetPosition(m_arc.At(throwTime));

    moveDis *= kDistanceKept;
    maxHeight *= kHeightKept;
    Action(targetPos);
    // After the last landing the count is 0, so the arc just laid is never flown and the node
    // rests where it landed.
    if (--curBounceCount > 0) {
        SoundMgr::Instance().PlaySFX(Sfx::CoinBounce);
    } else {
        SoundMgr::Instance().PlaySFXUI(Sfx::Coin);
    }
}

}  // namespace VOzizevode
