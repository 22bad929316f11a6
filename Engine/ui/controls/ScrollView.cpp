/*
 * Moves a Panel's clip offset by drags, momentum or a slider, and brings it back into Range. Input
 * shifts the panel or changes the momentum and calls Wake; Advance then measures the drag while
 * pressed, gives way while the panel springs, and otherwise coasts until the view is at rest.
 * ScrollBy takes the pointer's sense and lowers the clip offset by its argument, so passing it the
 * overscroll leads back into range.
 */
#include "Engine/ui/controls/ScrollView.h"

#include <utility>

#include "Engine/core/Json.h"
#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Panel.h"
#include "Engine/ui/Spring.h"
#include "Engine/ui/controls/CenterOnChild.h"
#include "Engine/ui/controls/ProgressBar.h"
#include "Engine/ui/layout/Bounds.h"
#include "Engine/ui/layout/Layout.h"

namespace Engine {
namespace {

constexpr float kMomentumGain = 25;  // how quickly the momentum takes on the pointer's speed
constexpr float kFriction = 3.5F;
constexpr float kOverscrollFriction = 30;
constexpr float kReturnStrength = 13;
/// The overscroll at which the content follows the pointer at half its pace.
constexpr float kOverscrollSoftness = 60;
constexpr float kWheelMomentum = 8;
constexpr float kRest = 0.1F;

/// Looks ever further out from `node`.
Node* FindNear(const Node& node, std::string_view name) {
    if (Node* found = node.FindDescendant(name)) return found;
    return node.Parent() ? FindNear(*node.Parent(), name) : nullptr;
}

}  // namespace

ScrollView::Settings ScrollView::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("axis", settings.axes, {{"x", {true, false}}, {"y", {false, true}}});
    json.Read("padding", settings.padding);
    json.Read("slider", settings.slider);
    return settings;
}

void ScrollView::OnCreate() {
    m_panel = GetNode().GetOrAddComponent<Panel>();
    m_panel->clips = true;
}

void ScrollView::OnDisable() {
    // Press ignores an inactive view, so a release that came meanwhile would leave it held.
    m_isPressed = false;
    m_momentum = m_frameDrag = m_totalDrag = Vec2(0);
}

Rect ScrollView::Area() const {
    return m_panel->Window();
}

Rect ScrollView::Range() const {
    if (const CenterOnChild* pager = CenterOnChild::Of(*this)) return pager->Stops();
    const Rect content = ContentBoundsOf(GetNode());
    if (content.IsEmpty()) return Rect::Around(Vec2(0), Vec2(0));
    const Rect frame = FrameOf(GetNode());
    const Vec2 room = m_settings.padding;
    // Padding x goes before the start and y after the end; the start is at the left but also at
    // the top, hence the swap for the maximum. Content from y = -900 to 300 in a frame from -300
    // to 300 gives offsets from -600 to 0, where 0 shows the top.
    Rect range{content.min - frame.min - room, content.max - frame.max + Vec2(room.y, room.x)};
    // Content that is smaller than the window rests against its left or top edge.
    range.max.x = std::max(range.max.x, range.min.x);
    range.min.y = std::min(range.min.y, range.max.y);
    return range;
}

Vec2 ScrollView::NearestAllowed(Vec2 clipOffset) const {
    const Rect range = Range();
    // An axis that does not scroll keeps its present offset, and so never counts as overscrolled.
    return glm::mix(m_panel->clipOffset, glm::clamp(clipOffset, range.min, range.max), m_settings.axes);
}

Vec2 ScrollView::Overscroll() const {
    return m_panel->clipOffset - NearestAllowed(m_panel->clipOffset);
}

float ScrollView::Progress() const {
    const Rect range = Range();
    const Vec2 offset = m_panel->clipOffset;
    const float length = CanMoveVertically() ? range.Size().y : range.Size().x;
    const float gone = CanMoveVertically() ? range.max.y - offset.y : offset.x - range.min.x;
    return length > 0 ? glm::clamp(gone / length, 0.0F, 1.0F) : 0;
}

void ScrollView::SetProgress(float progress) {
    const Rect range = Range();
    m_momentum = Vec2(0);
    m_panel->StopSpring();
    // Progress 0 picks the least x and the greatest y. With y from -600 to 0, a progress of 0.25
    // gives -150.
    m_panel->ScrollBy(OnAxes(m_panel->clipOffset - glm::mix(range.min, range.max, Vec2(progress, 1 - progress))));
}

void ScrollView::Press(bool pressed) {
    if (!IsActive()) return;
    m_isPressed = pressed;
    const Vec2 dragged = std::exchange(m_totalDrag, Vec2(0));
    if (pressed) m_momentum = Vec2(0);
    Wake();
    if (pressed || dragged == Vec2(0)) return;
    if (CenterOnChild* pager = CenterOnChild::Of(*this); pager && pager->IsEnabled()) pager->EndDrag(dragged);
}

void ScrollView::Drag(Vec2 delta) {
    if (!IsActive()) return;
    m_panel->StopSpring();
    // Each axis is softened by its own overscroll: at 60 the shift is halved, at 120 it is a
    // third.
    const Vec2 shift = OnAxes(delta) / (1.0F + glm::abs(Overscroll()) / kOverscrollSoftness);
    m_frameDrag += shift;
    m_totalDrag += shift;
    m_panel->ScrollBy(shift);
    Wake();
}

void ScrollView::Scroll(float delta) {
    // A positive delta leads towards the start on either axis, hence the minus for x.
    Pan(CanMoveVertically() ? Vec2(0, delta) : Vec2(-delta, 0));
}

void ScrollView::Pan(Vec2 delta) {
    // A pager turns by drags and buttons alone: a wheel that ran past the end of a list would flip the page.
    if (!IsActive() || CenterOnChild::Of(*this)) return;
    m_panel->StopSpring();
    m_momentum -= OnAxes(delta) * kWheelMomentum;
    Wake();
}

bool ScrollView::Advance(float seconds) {
    if (!m_hasSettled) Settle();
    const Vec2 dragged = std::exchange(m_frameDrag, Vec2(0));
    if (m_isPressed) {
        // Momentum is a shift per step, not per second. While a held pointer rests, the drag is 0
        // and the momentum fades, so a late release does not fling. A frame of no length would
        // divide by 0.
        if (seconds > 0)
            m_momentum = Spring::Lerp(m_momentum, dragged / (seconds * Time::kStepsPerSecond), kMomentumGain, seconds);
        return true;
    }
    if (!m_panel->IsSpringing()) return Coast(seconds);
    // Dropped so that the old speed does not come back when the spring ends.
    m_momentum = Vec2(0);
    return true;
}

bool ScrollView::Coast(float seconds) {
    const Vec2 overscroll = Overscroll();
    if (glm::length(m_momentum) < kRest && glm::length(overscroll) < kRest) {
        m_momentum = Vec2(0);
        // Takes away the last trace of overscroll, so that the view rests exactly in range.
        m_panel->ScrollBy(overscroll);
        return false;
    }
    const Vec2 glide = Spring::Dampen(m_momentum, overscroll == Vec2(0) ? kFriction : kOverscrollFriction, seconds);
    m_panel->ScrollBy(glide + overscroll * Spring::Share(kReturnStrength, seconds));
    return true;
}

/// Before it is first drawn the view is put in range at once.
void ScrollView::Settle() {
    m_hasSettled = true;
    // Layouts come first because the range is measured from the children's places. The slider is
    // bound before the first scroll, so that its handler is there to follow it.
    Layout::RepositionUnder(GetNode());
    BindSlider();
    if (CenterOnChild* pager = CenterOnChild::Of(*this)) pager->JumpToStart();
    m_panel->ScrollBy(Overscroll());
}

void ScrollView::BindSlider() {
    if (m_settings.slider.empty()) return;
    if (Node* node = FindNear(GetNode(), m_settings.slider)) m_slider = node->GetComponent<ProgressBar>();
    if (!m_slider) return Log::Error("The scroll view {} finds no slider {}", GetNode().Path(), m_settings.slider);

    m_panel->onScrolled.Add(this, [this] {
        if (!m_slider) return;
        // Without this flag the bar's onChange would call SetProgress, which ends the momentum and
        // any spring in mid-scroll.
        m_isSyncingSlider = true;
        m_slider->SetValue(Progress());
        m_isSyncingSlider = false;
    });
    m_slider->onChange.Add(this, [this] {
        if (!m_isSyncingSlider) SetProgress(m_slider->Value());
    });
}

}  // namespace Engine
