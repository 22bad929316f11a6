/*
 * Places a stick under the finger and turns the drag into a value from -1 to 1 on each axis.
 * Update follows one pointer from its press on the touch area to its release, moving the parent
 * node to the press and the knob within the clamp radius. A second path, through OnPress, OnScroll
 * and LateUpdate, keeps the knob inside a clipping panel, springs it home on release and lets
 * scrolling push it. Both paths move the same knob node.
 */
#include "Script/framework/input/UIJoystick.h"

#include "Engine/core/Json.h"
#include "Engine/core/Time.h"
#include "Engine/input/Input.h"
#include "Engine/render/Screen.h"
#include "Engine/ui/Panel.h"
#include "Engine/ui/Spring.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/UiCamera.h"
#include "Engine/ui/UiSpace.h"
#include "Engine/ui/layout/Box.h"
#include "Script/UI/UIMgr.h"

namespace VOzizevode {
namespace {

constexpr float kSpringStrength = 10;
constexpr float kSnapShare = 0.001F;
constexpr float kScrollGain = -0.05F;
constexpr float kScrollEasing = 20;
constexpr float kMomentumDamping = 9;
constexpr float kLeastMomentum = 0.0001F;

bool IsTouchAreaSelected() {
    const Node* selected = UiCamera::Selected();
    return selected && selected->name == "TouchArea";
}

}  // namespace

UIJoystick::Settings UIJoystick::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("clampRadius", settings.clampRadius);
    json.Read("scrollWheelFactor", settings.scrollWheelFactor);
    json.Read("restrictWithinPanel", settings.restrictWithinPanel);
    // OnDragSelf divides by this radius.
    if (settings.clampRadius <= 0) json.Fail("clampRadius must be above 0");
    return settings;
}

void UIJoystick::Start() {
    Node* area = UIMgr::Instance().GetNode().Find("UI_InGame/Camera/Center/TouchArea");
    if (!area) return;
    Box& box = Box::Of(*area);
    // The area is never narrower than kWidth and grows to the screen's pixel width when that is
    // larger; its height is kept.
    box.SetSize({std::max(static_cast<float>(System<Screen>().Size().x), UiSpace::kWidth), box.Size().y});
}

void UIJoystick::Update() {
    UpdateInput();
    // Runs after UpdateInput, so the sprites appear or vanish in the same frame as the press or
    // release, and the children are walked only on a change.
    if (m_visible != m_pointer.has_value()) SetVisibleJoystick(m_pointer.has_value());
}

void UIJoystick::UpdateInput() {
    // This node is the knob and its parent the base, so the stick must have a parent.
    Node& base = *GetNode().Parent();
    const auto inWorld = [](const Pointer& pointer) { return Vec3(UiSpace::PixelToWorld(pointer.position), 0); };
    const Input& input = System<Input>();
    if (!m_pointer) {
        const auto pressed = std::ranges::find(input.Pointers(), Pointer::Phase::Began, &Pointer::phase);
        // Only the first pointer that began in this frame is considered, and only while the touch
        // area is selected.
        if (pressed == input.Pointers().end() || !IsTouchAreaSelected()) return;
        m_pointer = pressed->id;
        // The base jumps to the finger, so the drag starts with an offset of 0.
        base.SetPosition(inWorld(*pressed));
        OnDragSelf(Vec2(0));
    } else if (const Pointer* held = input.FindPointer(*m_pointer); held && !held->IsOver()) {
        OnDragSelf(base.InverseTransformPoint(inWorld(*held)));
    } else {
        // A pointer that is over or no longer listed ends the drag and puts knob and value back to
        // 0.
        m_pointer.reset();
        OnDragSelf(Vec2(0));
    }
}

// With a radius of 40, an offset of (80, 0) leaves the knob at (40, 0) and the value at (1, 0); an
// offset of (20, 0) gives (0.5, 0).
void UIJoystick::OnDragSelf(Vec2 offset) {
    const Vec3 knob = MoveTowards(kZero, Vec3(offset, 0), m_settings.clampRadius);
    GetNode().SetLocalPosition(knob);
    m_value = Vec2(knob) / m_settings.clampRadius;
}

void UIJoystick::SetVisibleJoystick(bool _visible) {
    m_visible = _visible;
    for (Sprite* sprite : GetNode().Parent()->GetComponentsInChildren<Sprite>()) sprite->SetEnabled(_visible);
}

bool UIJoystick::CheckTouch() {
    const auto pointers = System<Input>().Pointers();
    return !pointers.empty() && !pointers.front().IsOver();
}

void UIJoystick::OnPress(bool pressed) {
    if (!IsActive()) return;
    mPressed = pressed;
    // A spring still running would pull the knob home against the new press.
    m_spring.Stop();
    if (pressed) {
        if (m_settings.restrictWithinPanel && !mPanel) mPanel = GetNode().GetComponentInParent<Panel>();
        mMomentum = kZero;
        mScroll = 0;
        return;
    }
    ConstrainToPanel();
    // The value is at rest at once, while the knob may take several frames to get home.
    m_value = Vec2(0);
    m_spring = StartRoutine(SpringPositionUpdate());
}

void UIJoystick::ConstrainToPanel() {
    if (!mPanel || !mPanel->clips) return;
    const Node& frame = mPanel->GetNode();
    const Rect window = mPanel->Window();
    // Taking the smaller size keeps the lower bound of the clamp from passing the upper one: a
    // knob larger than the window ends up at the window's centre.
    const Vec2 half = glm::min(Box::Of(GetNode()).Size(), window.Size()) / 2.0F;
    const Vec2 inside =
        glm::clamp(Vec2(frame.InverseTransformPoint(GetNode().Position())), window.min + half, window.max - half);
    GetNode().SetPosition(frame.TransformPoint({inside, 0}));
}

Routine UIJoystick::SpringPositionUpdate() {
    Node& knob = GetNode();
    // Taken from the first distance above 0 and then reused: a start 60 away gives 0.06. A knob
    // already at the centre gives 0 and leaves the loop in its first pass.
    if (mThreshold == 0) mThreshold = kSnapShare * glm::length(knob.LocalPosition());
    while (true) {
        knob.SetLocalPosition(Spring::Lerp(knob.LocalPosition(), kZero, kSpringStrength, Time::Delta()));
        if (glm::length(knob.LocalPosition()) <= mThreshold) break;
        co_await NextFrame();
    }
    knob.SetLocalPosition(kZero);
}

void UIJoystick::OnScroll(float delta) {
    // Scrolling the other way drops what is left of the old direction, so the two do not cancel
    // out first.
    if (std::signbit(mScroll) != std::signbit(delta)) mScroll = 0;
    mScroll += m_settings.scrollWheelFactor * delta;
}

void UIJoystick::LateUpdate() {
    if (mPressed) {
        mScroll = 0;
        return;
    }
    mMomentum += kOne * (mScroll * kScrollGain);
    mScroll = Spring::Lerp(mScroll, 0.0F, kScrollEasing, Time::Delta());
    // Decided before the momentum is damped for this frame; without a panel, scrolling moves
    // nothing.
    const bool moving = glm::length(mMomentum) > kLeastMomentum && mPanel;
    const Vec3 way = Spring::Dampen(mMomentum, kMomentumDamping, Time::Delta());
    if (moving) {
        GetNode().SetPosition(GetNode().Position() + way);
    } else {
        mScroll = 0;
    }
}

}  // namespace VOzizevode
