/*
 * Runs one frame of walking in a fixed order: paths are refreshed and requests answered before
 * followers plan, and the simulator steps between planning and advancing, so that it works on this
 * frame's wishes.
 */
#include "Engine/navigation/Navigation.h"

#include "Engine/core/Time.h"
#include "Engine/navigation/AvoidanceSimulator.h"
#include "Engine/navigation/PathFollower.h"
#include "Engine/navigation/PathRequester.h"
#include "Engine/scene/Runtime.h"

namespace Engine {

Navigation::Navigation() {
    OnStage(FrameStage::PathFollowers, [this] { Step(); });
}

void Navigation::Step() {
    const float seconds = Time::Delta();
    // A frame without time is skipped whole, as the simulator divides by `seconds`.
    if (seconds <= 0) return;
    followers.ForEach([&](PathFollower& follower) { follower.KeepPathFresh(seconds); });
    requesters.ForEach([](PathRequester& requester) { requester.Answer(); });
    followers.ForEach([&](PathFollower& follower) { follower.Plan(seconds); });
    if (simulator && simulator->IsActive()) simulator->Step(agents, seconds);
    followers.ForEach([&](PathFollower& follower) { follower.Advance(seconds); });
}

}  // namespace Engine
