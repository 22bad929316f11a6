/*
 * Keeps one grid per configured graph, marks its nodes from the obstacles that Scan finds, and
 * answers searches and line checks on a grid chosen by GraphFor. The path passed in brings its own
 * terms, whose mask limits that choice. Scan has to be run again when obstacles change, as nothing
 * here does so by itself.
 */
#include "Engine/navigation/Pathfinder.h"

#include "Engine/core/Json.h"
#include "Engine/core/Log.h"
#include "Engine/core/System.h"
#include "Engine/navigation/Navigation.h"
#include "Engine/physics/CollisionWorld.h"

namespace Engine {
namespace {

constexpr int kMaskBits = 32;

LayerMask ReadLayers(const Json& json, std::string_view key) {
    LayerMask mask = 0;
    for (const std::string& name : json.Get(key, std::vector<std::string>())) mask |= MaskOf(LayerNamed(name));
    return mask;
}

void ScanGraph(GridGraph& graph, const Pathfinder::GraphSettings& settings) {
    for (GridNode& node : graph.Nodes()) {
        const Vec3 center = AtHeight(graph.CenterOf(node), settings.height / 2);
        const LayerMask found =
            System<CollisionWorld>().ObstacleLayersAt(Solid::Capsule(center, kUp, settings.height, settings.clearance));
        node.walkable = !(found & settings.blockedBy);
        node.tag = 0;
        // Later rules override earlier ones: if the first gives tag 1 and the second tag 2, a node
        // that touches the layers of both gets 2.
        for (const Pathfinder::TagRule& rule : settings.tags) {
            if (found & rule.layers) node.tag = static_cast<uint8_t>(rule.tag);
        }
    }
}

}  // namespace

Pathfinder::TagRule Pathfinder::TagRule::Read(const Json& json) {
    const TagRule rule{ReadLayers(json, "layers"), json["tag"].As<int>()};
    // The tag is later used as a shift count on a 32-bit mask, where 32 or more would be
    // undefined.
    if (rule.tag < 0 || rule.tag >= kMaskBits) json.Fail("a tag goes from 0 to 31");
    return rule;
}

Pathfinder::GraphSettings Pathfinder::GraphSettings::Read(const Json& json) {
    GraphSettings settings{.blockedBy = ReadLayers(json, "blockedBy")};
    json.Read("center", settings.center);
    json.Read("size", settings.size);
    json.Read("nodeSize", settings.nodeSize);
    json.Read("clearance", settings.clearance);
    json.Read("height", settings.height);
    json.Read("tags", settings.tags);
    return settings;
}

Pathfinder::Settings Pathfinder::Settings::Read(const Json& json) {
    Settings settings{json["graphs"].As<std::vector<GraphSettings>>()};
    // Each graph needs its own bit in a path's 32-bit graphMask.
    if (std::ssize(settings.graphs) > kMaskBits) json.Fail("there are 32 graphs at most");
    return settings;
}

// Graphs are built in the order of their settings, since Scan pairs the two lists by index and
// graphMask counts by it too.
Pathfinder::Pathfinder(Settings settings) : m_settings(std::move(settings)) {
    for (const GraphSettings& graph : m_settings.graphs)
        m_graphs.emplace_back(graph.center, graph.size, graph.nodeSize);
}

// A service that is switched off stays registered but counts as none; an earlier one does not take
// over until it is enabled again.
Pathfinder* Pathfinder::Active() {
    Pathfinder* service = System<Navigation>().pathfinder;
    return service && service->IsActive() ? service : nullptr;
}

void Pathfinder::OnEnable() {
    System<Navigation>().pathfinder = this;
}

void Pathfinder::Scan() {
    System<CollisionWorld>().Sync();
    for (std::size_t i = 0; i < m_graphs.size(); ++i) ScanGraph(m_graphs[i], m_settings.graphs[i]);
}

void Pathfinder::FindPath(Vec2 start, Vec2 goal, Path& path) {
    if (const GridGraph* graph = GraphFor(path, start)) {
        m_search.Find(*graph, start, goal, path);
    } else {
        path.StayAt(start);
    }
    LogResult(path);
}

void Pathfinder::FindRandomPath(Vec2 start, float length, Path& path) {
    if (const GridGraph* graph = GraphFor(path, start)) {
        m_search.Wander(*graph, start, length, path);
    } else {
        path.StayAt(start);
    }
    LogResult(path);
}

bool Pathfinder::IsClear(Vec2 from, Vec2 to, const Path& path) const {
    const GridGraph* graph = GraphFor(path, from);
    return graph && GridView(*graph, path).IsClear(from, to);
}

// With mask 6, graph 0 is skipped; a point in graph 2 alone gets graph 2, and one outside both
// gets graph 1.
const GridGraph* Pathfinder::GraphFor(const Path& path, Vec2 point) const {
    const GridGraph* first = nullptr;
    for (std::size_t i = 0; i < m_graphs.size(); ++i) {
        if ((path.graphMask >> i & 1U) == 0) continue;
        if (m_graphs[i].Contains(point)) return &m_graphs[i];
        if (!first) first = &m_graphs[i];
    }
    return first;
}

void Pathfinder::LogResult(const Path& path) const {
    if (logResults) Log::Info("Found a {} path of {} points", path.partial ? "partial" : "whole", path.points.size());
}

}  // namespace Engine
