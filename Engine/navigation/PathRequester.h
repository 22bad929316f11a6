#pragma once

#include <functional>

#include "Engine/navigation/Path.h"
#include "Engine/scene/Component.h"

namespace Engine {

class PathSmoother;

/// Asks the path-finding service for paths from its node's position, and keeps the latest answer, which a
/// `PathFollower` on the same node then walks. A request is answered later in the frame; a new one replaces it.
///
/// `"pathRequester": {}`
class PathRequester final : public Component {
public:
    using Callback = std::function<void(const Path&)>;

    void SetGraphMask(uint32_t mask) { m_path.graphMask = mask; }
    void SetTraversableTags(uint32_t tags) { m_path.traversableTags = tags; }
    void SetTraversalRule(std::shared_ptr<const TraversalRule> rule) { m_path.rule = std::move(rule); }

    void RequestPath(Vec3 goal, Callback onComplete = {});
    /// A path to some place about `length` away.
    void RequestRandomPath(float length, Callback onComplete = {});
    void CancelRequest();
    bool IsWaiting() const { return m_request != Request::None; }
    /// Answers the request now, unless the service is paused.
    void Answer();

    /// Takes the straight line for the path at once, whatever lies on it, and drops the request.
    void SetStraightPath(Vec3 goal);
    void ClearPath();

    /// Without points until there has been an answer.
    const Path& GetPath() const { return m_path; }
    /// Changes whenever the path does.
    int PathVersion() const { return m_version; }

private:
    friend class PathSmoother;

    enum class Request { None, ToGoal, Random };

    void OnCreate() override;

    Path m_path;
    int m_version = 0;
    Request m_request = Request::None;
    Vec2 m_goal{0};
    float m_randomLength = 0;
    Callback m_onComplete;
    Ref<PathSmoother> m_smoother;
};

}  // namespace Engine
