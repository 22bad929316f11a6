/*
 * Rounds a path in two stages: long segments are halved to gain points, then each inner point is
 * eased towards its neighbours where both adjoining lines stay clear. The endpoints never move.
 */
#include "Engine/navigation/PathSmoother.h"

#include "Engine/navigation/PathRequester.h"
#include "Engine/navigation/Pathfinder.h"
#include "Engine/scene/Node.h"

namespace Engine {

void PathSmoother::OnCreate() {
    // The requester must already be on the node, or this smoother is not attached to it.
    if (PathRequester* requester = GetNode().GetComponent<PathRequester>()) requester->m_smoother = this;
}

void PathSmoother::Apply(Path& path, const Pathfinder& service) const {
    std::vector<Vec2>& points = path.points;
    if (points.size() < 3) return;

    constexpr float kShortestSegment = 0.1F;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A stretch of 5 with a limit of 2 is first cut to 2.5, then to 1.25. The floor of 0.1
        // ends the halving even for a limit of zero.
        while (glm::distance(points[i - 1], points[i]) > std::max(maxSegmentLength, kShortestSegment)) {
            points.insert(points.begin() + static_cast<std::ptrdiff_t>(i), (points[i - 1] + points[i]) / 2.0F);
        }
    }
    for (int pass = 0; pass < iterations; ++pass) {
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const Vec2 eased = Lerp(points[i], (points[i - 1] + points[i + 1]) / 2.0F, 0.5F);
            if (service.IsClear(points[i - 1], eased, path) && service.IsClear(eased, points[i + 1], path)) {
                points[i] = eased;
            }
        }
    }
}

}  // namespace Engine
