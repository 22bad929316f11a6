/*
 * Holds at most one pending request until Answer turns it into points in m_path. The same m_path
 * carries the mask, tags and rule into the search. Whenever the points are replaced or cleared
 * here, m_version goes up, by which a follower notices that its waypoint index is out of date.
 */
#include "Engine/navigation/PathRequester.h"

#include "Engine/core/Guard.h"
#include "Engine/core/System.h"
#include "Engine/navigation/Navigation.h"
#include "Engine/navigation/PathSmoother.h"
#include "Engine/navigation/Pathfinder.h"
#include "Engine/scene/Node.h"

namespace Engine {

void PathRequester::OnCreate() {
    constexpr std::size_t kUsualCorners = 16;
    m_path.points.reserve(kUsualCorners);
    System<Navigation>().requesters.Add(this);
}

void PathRequester::RequestPath(Vec3 goal, Callback onComplete) {
    m_request = Request::ToGoal;
    m_goal = OnGround(goal);
    m_onComplete = std::move(onComplete);
}

void PathRequester::RequestRandomPath(float length, Callback onComplete) {
    m_request = Request::Random;
    m_randomLength = length;
    m_onComplete = std::move(onComplete);
}

void PathRequester::CancelRequest() {
    m_request = Request::None;
    m_onComplete = nullptr;
}

void PathRequester::Answer() {
    if (!IsWaiting()) return;
    Pathfinder* service = Pathfinder::Active();
    // The request stays pending, so it can still be answered once the pause ends.
    if (service && service->paused) return;

    const Vec2 start = OnGround(GetNode().Position());
    const bool random = std::exchange(m_request, Request::None) == Request::Random;
    if (!service) {
        m_path.GoStraight(start, random ? start : m_goal);
    } else {
        random ? service->FindRandomPath(start, m_randomLength, m_path) : service->FindPath(start, m_goal, m_path);
        if (m_smoother && m_smoother->IsActive()) m_smoother->Apply(m_path, *service);
    }
    ++m_version;
    // The callback is taken out before it runs, so it may itself ask for another path without its
    // new request being wiped.
    if (const Callback onComplete = std::exchange(m_onComplete, nullptr)) {
        Guarded("a path's callback", [&] { onComplete(m_path); });
    }
}

void PathRequester::SetStraightPath(Vec3 goal) {
    CancelRequest();
    m_path.GoStraight(OnGround(GetNode().Position()), OnGround(goal));
    ++m_version;
}

void PathRequester::ClearPath() {
    CancelRequest();
    m_path.points.clear();
    ++m_version;
}

}  // namespace Engine
