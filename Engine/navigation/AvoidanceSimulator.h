#pragma once

#include <vector>

#include "Engine/core/LiveList.h"
#include "Engine/navigation/PointGrid.h"
#include "Engine/navigation/Steering.h"
#include "Engine/scene/Component.h"

namespace Engine {

class AvoidanceAgent;
class Json;

/// Works out each frame how the walking agents get past each other. The last one to be switched on serves the scene.
///
/// `"avoidanceSimulator": {"range": 1.2, "horizon": 0.5}`
class AvoidanceSimulator final : public Component {
public:
    struct Settings {
        float range = 1.2F;    ///< from edge to edge; an agent heeds nobody who is farther off
        float horizon = 0.5F;  ///< the seconds that it looks ahead

        static Settings Read(const Json& json);
    };

    explicit AvoidanceSimulator(const Settings& settings) : m_settings(settings) {}

    void Step(LiveList<AvoidanceAgent>& agents, float seconds);

private:
    /// An agent as it stood at the start of the step, so that all decide on the same picture.
    struct Member {
        AvoidanceAgent* agent;
        const Node* node;
        Vec2 velocity;
        float radius;
        uint32_t layer;
        uint32_t mask;
        bool steers;
        float reach;   ///< whoever has less of its way left has the right of way
        bool stalled;  ///< it wants to walk, and has got nowhere for a moment
        bool detouring;
    };

    void OnEnable() override;
    void Enlist(AvoidanceAgent& agent, float seconds);
    bool HasRightOfWay(int index, int overIndex) const;
    std::span<const Steering::Neighbour> NeighboursOf(int index);
    /// The direction in which a stalled walker makes room for those ahead; zero when it need not.
    Vec2 WayBack(int index) const;
    void Steer(int index, float seconds);

    Settings m_settings;
    std::vector<Member> m_members;
    std::vector<Vec2> m_positions;
    float m_largestRadius = 0;
    PointGrid m_grid;
    std::vector<std::pair<float, int>> m_nearest;
    std::vector<Steering::Neighbour> m_neighbours;
};

}  // namespace Engine
