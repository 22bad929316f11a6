/*
 * Follows each pointer from press to release under its id. The press picks the target and the
 * scroll views around it, and later events go to these wherever the pointer is. Route handles
 * press, move and release in this order, so a pointer can go through all three in one frame. The
 * wheel needs no press and goes to what is under the mouse. Targets and views may vanish while a
 * touch lasts, so they are tested before use.
 */
#include "Engine/ui/input/PointerRouter.h"

#include <algorithm>

#include "Engine/core/Guard.h"
#include "Engine/core/System.h"
#include "Engine/input/Input.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/DrawOrder.h"
#include "Engine/ui/UiSpace.h"
#include "Engine/ui/controls/ScrollView.h"

namespace Engine {
namespace {

/// A press that strays this many layout units is a drag, and no longer a click.
constexpr float kDragThreshold = 16;

TouchArea* HitTest(const Node& root, Vec2 pixel) {
    return DrawOrder(root).HitTest(UiSpace::PixelToWorld(pixel));
}

/// Calls the listeners on the target's node that are active when their turn comes.
template <class Event>
void Notify(const TouchArea* target, Event event) {
    if (!target) return;
    const auto components = target->GetNode().Components();
    // Copied, as an event may change the node's components while this loop runs.
    for (Component* component : std::vector(components.begin(), components.end())) {
        auto* listener = dynamic_cast<PointerListener*>(component);
        if (listener && component->IsActive()) Guarded(*component, "a pointer event", [&] { event(*listener); });
    }
}

std::vector<Ref<ScrollView>> ViewsAround(const TouchArea& target) {
    std::vector<Ref<ScrollView>> views;
    for (const Node* node = &target.GetNode(); node; node = node->Parent()) {
        if (auto* view = node->GetComponent<ScrollView>(); view && view->IsActive()) views.emplace_back(view);
    }
    return views;
}

// The longer direction decides, and a tie counts as vertical. A travel of (5, -17) passes over a
// nearer view that can only move sideways.
ScrollView* ViewThatFollows(const std::vector<Ref<ScrollView>>& views, Vec2 travel) {
    const bool sideways = std::abs(travel.x) > std::abs(travel.y);
    for (ScrollView* view : views) {
        if (view && (sideways ? view->CanMoveHorizontally() : view->CanMoveVertically())) return view;
    }
    return nullptr;
}

void Track(TouchArea* target, const Pointer& pointer) {
    if (target) target->pointer = target->FromWorld(UiSpace::PixelToWorld(pointer.position));
}

}  // namespace

void PointerRouter::Route(const Node& root) {
    const Input& input = System<Input>();
    for (const Pointer& pointer : input.Pointers()) {
        if (pointer.phase == Pointer::Phase::Began) Press(root, pointer);
        const auto touch = m_touches.find(pointer.id);
        // A press that hit nothing left no touch, so the rest of that pointer's way is ignored.
        if (touch == m_touches.end()) continue;
        if (pointer.delta != Vec2(0)) Move(touch->second, pointer);
        // Taken out of the map first, so that the touch is already gone while its listeners run.
        if (pointer.IsOver()) Release(root, m_touches.extract(touch).mapped(), pointer);
    }
    if (input.Wheel() != 0) TurnWheel(root, input.MousePosition(), input.Wheel());
}

void PointerRouter::Press(const Node& root, const Pointer& pointer) {
    TouchArea* target = HitTest(root, pointer.position);
    m_selected = target ? &target->GetNode() : nullptr;
    if (!target) return;
    const Touch& touch = m_touches[pointer.id] = {.target = target, .views = ViewsAround(*target), .dragged = {}};
    for (ScrollView* view : touch.views) view->Press(true);
    Track(target, pointer);
    Notify(target, [](PointerListener& listener) { listener.OnPress(true); });
}

// Small moves add up until they reach the threshold, and then go out as one: 10 and 8 units the
// same way give a single drag of 18. Which view follows is settled at that moment and holds until
// the release.
void PointerRouter::Move(Touch& touch, const Pointer& pointer) {
    Vec2 delta = pointer.delta / UiSpace::PixelsPerUnit();
    touch.travel += delta;
    if (!touch.isDrag) {
        if (glm::length(touch.travel) < kDragThreshold) return;
        touch.isDrag = true;
        delta = touch.travel;
        bool isKept = false;
        Notify(touch.target, [&](const PointerListener& listener) { isKept |= listener.KeepsDrags(); });
        if (!isKept) touch.dragged = ViewThatFollows(touch.views, touch.travel);
    }
    if (touch.dragged) touch.dragged->Drag(delta);
    // Comes before the listeners, so that they find the new position in `pointer`.
    Track(touch.target, pointer);
    Notify(touch.target, [&](PointerListener& listener) { listener.OnDrag(delta); });
}

void PointerRouter::Release(const Node& root, const Touch& touch, const Pointer& pointer) {
    // Decided before the listeners hear of the release, as they may move or hide what lies under
    // the pointer.
    const bool isClick =
        !touch.isDrag && pointer.phase == Pointer::Phase::Ended && HitTest(root, pointer.position) == touch.target;
    for (ScrollView* view : touch.views) {
        if (view) view->Press(false);
    }
    Notify(touch.target, [](PointerListener& listener) { listener.OnPress(false); });
    if (isClick) Notify(touch.target, [](PointerListener& listener) { listener.OnClick(); });
}

void PointerRouter::TurnWheel(const Node& root, Vec2 position, float notches) {
    const TouchArea* target = HitTest(root, position);
    if (!target) return;
    // Unlike a drag, the wheel goes to the innermost view without asking whether that can move.
    if (const auto views = ViewsAround(*target); !views.empty()) views.front()->Scroll(notches);
    Notify(target, [&](PointerListener& listener) { listener.OnScroll(notches); });
}

}  // namespace Engine
