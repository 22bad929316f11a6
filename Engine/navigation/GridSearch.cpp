/*
 * Finds ways over the grid with one best-first loop: `Begin` opens the start, `Next` closes the
 * cheapest candidate and `Expand` offers its neighbours. `Find` aims the loop at a goal, while
 * `Wander` lets it spread by cost alone. Both end in `Trace`, which follows the parents back and
 * keeps only the corners. The visits, heap and trail are shared by all searches of one object, so
 * each search must start with `Begin` and two cannot overlap.
 */
#include "Engine/navigation/GridSearch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

#include "Engine/core/Random.h"

namespace Engine {
namespace {

constexpr uint32_t kDiagonalCost = GridGraph::kCellCost * 141 / 100;

struct Offset {
    int x, z;
};
constexpr std::array<Offset, 8> kNeighbours{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

uint32_t CostOnOpenGround(const GridNode& from, const GridNode& to) {
    const uint32_t dx = std::abs(from.x - to.x);
    const uint32_t dz = std::abs(from.z - to.z);
    // Diagonal steps cover the shorter side and straight ones the rest: 5 by 2 cells cost 2 * 141
    // + 3 * 100 = 582. Penalties are left out, so the estimate never exceeds the real cost.
    return std::min(dx, dz) * kDiagonalCost + (std::max(dx, dz) - std::min(dx, dz)) * GridGraph::kCellCost;
}

}  // namespace

void GridSearch::Find(const GridGraph& graph, Vec2 start, Vec2 goal, Path& path) {
    const GridView view(graph, path);
    const GridNode* first = view.NearestOpen(start);
    const GridNode* last = view.NearestOpen(goal);
    path.StayAt(start);
    if (!first || !last) return;

    path.partial = last != &graph.NodeAt(goal) || !graph.Contains(goal);
    const Vec2 end = path.partial ? graph.CenterOf(*last) : goal;
    // A clear straight line needs no search. A start in a closed cell is tested from the centre of
    // the nearest open one.
    if (view.IsClear(first == &graph.NodeAt(start) ? start : graph.CenterOf(*first), end)) {
        path.points.push_back(end);
        return;
    }

    const auto missBy = [&](const GridNode& node) { return glm::distance(graph.CenterOf(node), goal); };
    const GridNode* nearest = first;
    Begin(graph, *first);
    while (const GridNode* node = Next(graph)) {
        if (node == last) return Trace(graph, view, start, *last, end, path);
        // Remembers the closed node that comes nearest to the goal, which becomes the end of the
        // path if the candidates run out.
        if (missBy(*node) < missBy(*nearest)) nearest = node;
        Expand(graph, view, *node, last);
    }
    path.partial = true;
    Trace(graph, view, start, *nearest, graph.CenterOf(*nearest), path);
}

void GridSearch::Wander(const GridGraph& graph, Vec2 start, float length, Path& path) {
    const GridView view(graph, path);
    const GridNode* chosen = view.NearestOpen(start);
    path.StayAt(start);
    if (!chosen) return;
    path.partial = false;

    // The length in units of cost: 5 at a node size of 0.5 is 10 cells, or 1000.
    const float wantedCost = length / graph.NodeSize() * GridGraph::kCellCost;
    int farEnough = 0;
    Begin(graph, *chosen);
    while (const GridNode* node = Next(graph)) {
        // Nodes come up in order of cost, so in a small room `chosen` ends on a costliest one.
        // Nodes at or past the wanted cost form the rim and are not expanded, which ends the
        // search.
        if (static_cast<float>(m_visits[graph.IndexOf(*node)].cost) < wantedCost) {
            chosen = node;
            Expand(graph, view, *node, nullptr);
        } else if (Random().Range(0, ++farEnough) == 0) {
            chosen = node;  // leaves every node of the rim equally likely
        }
    }
    Trace(graph, view, start, *chosen, graph.CenterOf(*chosen), path);
}

void GridSearch::Begin(const GridGraph& graph, const GridNode& start) {
    // The table only grows and is never wiped. The new search number makes older entries count as
    // unvisited.
    m_visits.resize(std::max(m_visits.size(), graph.Nodes().size()));
    m_visits[graph.IndexOf(start)] = {.search = ++m_search};
    m_open.assign(1, {0, 0, graph.IndexOf(start)});
}

const GridNode* GridSearch::Next(const GridGraph& graph) {
    while (!m_open.empty()) {
        std::ranges::pop_heap(m_open, std::greater{});
        const int index = m_open.back().node;
        m_open.pop_back();
        if (m_visits[index].closed) continue;  // a cheaper way to it came up first
        m_visits[index].closed = true;
        return &graph.Nodes()[index];
    }
    return nullptr;
}

void GridSearch::Expand(const GridGraph& graph, const GridView& view, const GridNode& node, const GridNode* goal) {
    const int index = graph.IndexOf(node);
    const auto open = [&](int dx, int dz) { return view.IsOpen(graph.GetNode(node.x + dx, node.z + dz)); };
    for (const auto [dx, dz] : kNeighbours) {
        const bool diagonal = dx != 0 && dz != 0;
        // A diagonal step needs both cells beside it open, so that the path does not cut the
        // corner of a wall.
        if (!open(dx, dz) || (diagonal && !(open(dx, 0) && open(0, dz)))) continue;

        const GridNode& next = *graph.GetNode(node.x + dx, node.z + dz);
        const uint32_t cost =
            m_visits[index].cost + (diagonal ? kDiagonalCost : GridGraph::kCellCost) + view.CostOf(next);
        Visit& visit = m_visits[graph.IndexOf(next)];
        if (visit.search == m_search && visit.cost <= cost) continue;

        visit = {.search = m_search, .cost = cost, .parent = index};
        const uint32_t remaining = goal ? CostOnOpenGround(next, *goal) : 0;
        // Equal estimates are ordered by `remaining`, so the node closer to the goal comes up
        // first. A node may sit in the heap twice; `Next` drops the later one.
        m_open.push_back({cost + remaining, remaining, graph.IndexOf(next)});
        std::ranges::push_heap(m_open, std::greater{});
    }
}

void GridSearch::Trace(const GridGraph& graph, const GridView& view, Vec2 start, const GridNode& last, Vec2 end,
                       Path& path) {
    // The trail runs backwards from the end to the first node, with `end` in place of the last
    // node's centre.
    m_trail.assign(1, end);
    for (int index = m_visits[graph.IndexOf(last)].parent; index >= 0; index = m_visits[index].parent) {
        m_trail.push_back(graph.CenterOf(graph.Nodes()[index]));
    }

    // Someone who stands in the margin of a wall looks ahead from the nearest open node, and need not visit it.
    Vec2 corner = view.IsOpen(&graph.NodeAt(start)) ? start : m_trail.back();
    m_trail.pop_back();
    while (m_trail.size() > 1) {
        const Vec2 point = m_trail.back();
        m_trail.pop_back();
        // A point is dropped when the current corner sees the one after it. Lines through cells
        // with a price are not clear, so a detour round them keeps its corners.
        if (view.IsClear(corner, m_trail.back())) continue;
        corner = point;
        path.points.push_back(corner);
    }
    path.points.push_back(end);
}

}  // namespace Engine
