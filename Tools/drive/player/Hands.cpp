/*
 * Turns a player's intentions into queued pointer events. Strokes, taps and scrolls step the
 * driver themselves and return once the finger is up, whereas Steer only queues, so its caller
 * must let time pass. The stick and the taps use different pointers, so a tap does not disturb a
 * held stick.
 */
#include "Tools/drive/player/Hands.h"

#include "Engine/core/System.h"
#include "Engine/input/Input.h"
#include "Engine/render/Screen.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/UiSpace.h"
#include "Tools/drive/Controls.h"
#include "Tools/drive/Driver.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr int kStickThumb = 0;
constexpr int kTappingThumb = Pointer::kMouse;
/// As shares of the picture's size and of its width.
constexpr Vec2 kStickPlace{0.5F, 0.35F};
constexpr float kStickTravel = 0.16F;
constexpr int kSwipeFrames = 12;

std::optional<Vec2> ReachButton(std::string_view control) {
    if (!Controls::IsEnabled(control)) return std::nullopt;
    try {
        return Controls::Reach(control);
    } catch (const Failure&) {
        // A button that is enabled but cannot be reached counts as absent; exceptions other than
        // Failure pass through.
        return std::nullopt;
    }
}

}  // namespace

void Hands::Stroke(Vec2 from, Vec2 to, int frames) {
    Input& input = System<Input>();
    input.QueuePress(kTappingThumb, from);
    // Press and release need frames of their own to be seen apart. A stroke takes its move frames
    // plus two, so a tap with none takes two.
    m_driver.Step();
    for (int frame = 1; frame <= frames; ++frame) {
        input.QueueMove(kTappingThumb, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        m_driver.Step();
    }
    input.QueueRelease(kTappingThumb, to);
    m_driver.Step();
}

bool Hands::TryTap(std::string_view control) {
    const auto point = ReachButton(control);
    if (!point) return false;
    Stroke(*point, *point, 0);
    return true;
}

void Hands::ScrollTowards(std::string_view control) {
    const auto nodes = Controls::Find(control);
    if (nodes.empty()) return;
    const Vec2 middle = Vec2(System<Screen>().Size()) / 2.0F;
    const float offset = UiSpace::WorldToPixel(Vec2(nodes.front()->Position())).y - middle.y;
    // Half the way lies on each side of the middle. In a picture 1000 high, a control at 900 is
    // 400 off, so the finger goes from 700 to 300. The clamp keeps the drag inside the picture, so
    // a distant control may need several calls.
    const Vec2 halfWay(0, std::clamp(offset, -middle.y, middle.y) / 2);

    Input& input = System<Input>();
    input.QueuePress(kTappingThumb, middle + halfWay);
    // It comes to rest before it lets go, so that nothing is flung.
    for (int frame = 1; frame <= 2 * kSwipeFrames; ++frame) {
        m_driver.Step();
        input.QueueMove(kTappingThumb,
                        middle + Lerp(halfWay, -halfWay, Clamp01(static_cast<float>(frame) / kSwipeFrames)));
    }
    input.QueueRelease(kTappingThumb, middle - halfWay);
    m_driver.Step();
}

void Hands::Steer(Vec2 direction) {
    Input& input = System<Input>();
    const Vec2 size = System<Screen>().Size();
    const Vec2 center = size * kStickPlace;
    const bool holds = direction != Vec2(0);
    // Pressed only on the change from free to held; later calls just move the thumb.
    if (holds && !m_holdsStick) input.QueuePress(kStickThumb, center);
    // The game hears the stick only when it changes, and not at all while the avatar cannot move. A thumb trembles.
    m_tremble = -m_tremble;
    // The direction's length does not matter: at a width of 1000 the thumb rests 160 pixels from
    // the centre, give or take the tremble, whose flipping sign makes repeated calls differ.
    if (holds) input.QueueMove(kStickThumb, center + Normalized(direction) * size.x * kStickTravel + m_tremble);
    if (!holds && m_holdsStick) input.QueueRelease(kStickThumb, center);
    m_holdsStick = holds;
}

}  // namespace Drive
