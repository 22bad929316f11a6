#pragma once

#include <string>
#include <vector>

#include "Engine/navigation/GridSearch.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Layer.h"

namespace Engine {

class Json;

/// The path-finding service: it holds the graphs and answers searches. The last one to be switched on serves the
/// whole scene. Until the first scan all of every graph is open; without a service every path is a straight line.
///
///     "pathfinder": {"graphs": [{"center": [0, 0], "size": [16, 32], "nodeSize": 0.4, "clearance": 0.3,
///                                "blockedBy": ["Wall"], "tags": [{"layers": ["Water"], "tag": 1}]}]}
class Pathfinder final : public Component {
public:
    /// Nodes near an obstacle on these layers get the tag.
    struct TagRule {
        LayerMask layers = 0;
        int tag = 0;

        static TagRule Read(const Json& json);
    };
    struct GraphSettings {
        Vec2 center{0};
        Vec2 size{10};
        float nodeSize = 0.5F;
        float clearance = 0.3F;  ///< how far a node's centre must be from an obstacle
        float height = 1.5F;     ///< obstacles count from the ground up to here
        LayerMask blockedBy = 0;
        std::vector<TagRule> tags{};

        static GraphSettings Read(const Json& json);
    };
    struct Settings {
        std::vector<GraphSettings> graphs;

        static Settings Read(const Json& json);
    };

    explicit Pathfinder(Settings settings);

    /// Null when there is none.
    static Pathfinder* Active();

    /// While paused, requests wait.
    bool paused = false;
    /// Writes a line for each path.
    bool logResults = true;

    /// Makes every graph anew from the obstacles as they stand now.
    void Scan();
    std::span<const GridGraph> Graphs() const { return m_graphs; }

    /// These fill `path.points` under the terms that `path` carries.
    void FindPath(Vec2 start, Vec2 goal, Path& path);
    void FindRandomPath(Vec2 start, float length, Path& path);
    /// Whether a straight line is open under the terms of `path`.
    bool IsClear(Vec2 from, Vec2 to, const Path& path) const;

private:
    void OnEnable() override;
    /// The first graph of the path's mask that holds the point, else the first of the mask; null for an empty mask.
    const GridGraph* GraphFor(const Path& path, Vec2 point) const;
    void LogResult(const Path& path) const;

    Settings m_settings;
    std::vector<GridGraph> m_graphs;
    GridSearch m_search;
};

}  // namespace Engine
