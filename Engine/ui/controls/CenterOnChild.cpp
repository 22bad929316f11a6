/*
 * Treats the children's centres as clip offsets at which the parent's ScrollView may rest. The
 * view takes its range from Stops, calls JumpToStart before it is first drawn and EndDrag when a
 * drag is released; EndDrag picks a page and CenterOn springs the Panel to it. The parent must
 * carry both a Panel and a ScrollView.
 */
#include "Engine/ui/controls/CenterOnChild.h"

#include <limits>

#include "Engine/core/Json.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Panel.h"
#include "Engine/ui/controls/ScrollView.h"
#include "Engine/ui/layout/Bounds.h"

namespace Engine {
namespace {

/// A drag of this length turns the page even though the old one is still the nearest.
constexpr float kSwipeDistance = 60;

}  // namespace

CenterOnChild::Settings CenterOnChild::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("start", settings.start);
    json.Read("strength", settings.strength);
    return settings;
}

CenterOnChild* CenterOnChild::Of(const ScrollView& view) {
    for (Node* child : view.GetNode().Children()) {
        if (CenterOnChild* pager = child->GetComponent<CenterOnChild>()) return pager;
    }
    return nullptr;
}

void CenterOnChild::CenterOn(const Node& child) {
    GetNode().Parent()->GetComponent<Panel>()->SpringToCenter(child, m_settings.strength);
}

Vec2 CenterOnChild::StopOf(const Node& child) const {
    return Between(child, *GetNode().Parent()).origin;
}

Rect CenterOnChild::Stops() const {
    Rect stops;
    for (Node* child : GetNode().Children()) {
        if (child->IsActiveSelf()) stops = stops.Joined(Rect::Around(StopOf(*child), Vec2(0)));
    }
    // With no active child the range is the single point 0.
    return stops.IsEmpty() ? Rect::Around(Vec2(0), Vec2(0)) : stops;
}

Node* CenterOnChild::Nearest(Vec2 point, Vec2 direction) const {
    Node* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (Node* child : GetNode().Children()) {
        const Vec2 way = StopOf(*child) - point;
        // A zero direction gives a dot product of 0 and so rules out no child; on a tie the
        // earlier child wins.
        if (!child->IsActiveSelf() || glm::dot(way, direction) < 0 || glm::length(way) >= least) continue;
        nearest = child;
        least = glm::length(way);
    }
    return nearest;
}

void CenterOnChild::JumpToStart() {
    Node* start = GetNode().Find(m_settings.start);
    if (!start) return;
    Panel* panel = GetNode().Parent()->GetComponent<Panel>();
    // ScrollBy lowers the clip offset by its argument, so present minus wanted lands on the wanted
    // one.
    panel->ScrollBy(panel->clipOffset - GetNode().Parent()->GetComponent<ScrollView>()->NearestAllowed(StopOf(*start)));
}

void CenterOnChild::EndDrag(Vec2 dragged) {
    const Vec2 center = GetNode().Parent()->GetComponent<Panel>()->clipOffset;
    Node* page = Nearest(center, Vec2(0));
    // The offset moves against the drag, so center + dragged is where it began. With pages at 0
    // and 720, a drag of -80 ends at 80, still nearest to 0; the search towards +80 then finds
    // 720. Beyond the last page it finds none, and the page stays.
    if (glm::length(dragged) > kSwipeDistance && page == Nearest(center + dragged, Vec2(0))) {
        if (Node* next = Nearest(center, -dragged)) page = next;
    }
    if (page) CenterOn(*page);
}

}  // namespace Engine
