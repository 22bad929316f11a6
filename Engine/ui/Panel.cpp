/*
 * Scrolls a panel by moving its node and its clip offset in opposite directions, either at once or
 * eased over several frames. SpringTo turns a wanted node position into a clip offset and hands it
 * to a PanelSpring on the same node, which then calls ScrollBy frame by frame. The spring stays on
 * the node when it is done, disabled, and is used again next time.
 */
#include "Engine/ui/Panel.h"

#include "Engine/core/Json.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Animated.h"
#include "Engine/ui/Spring.h"
#include "Engine/ui/UiSpace.h"
#include "Engine/ui/controls/ScrollView.h"
#include "Engine/ui/layout/Bounds.h"

namespace Engine {
namespace {

/// Carries a panel to a scroll position. It goes on when the scroll view is disabled.
class PanelSpring final : public Animated {
public:
    void Start(Vec2 clipOffset, float strength) {
        m_target = clipOffset;
        m_strength = strength;
        SetEnabled(true);
        Wake();
    }

private:
    static constexpr float kCloseEnough = 0.5F;

    void OnEnable() override { Wake(); }

    bool Advance(float seconds) override {
        Panel* panel = GetNode().GetComponent<Panel>();
        // Measured afresh each frame, so a ScrollBy from elsewhere during the motion is taken into
        // account.
        const Vec2 way = panel->clipOffset - m_target;
        const bool arrives = glm::length(way) <= kCloseEnough;
        // Disabled before the last ScrollBy, so that a handler of onScrolled already finds
        // IsSpringing false. That last step covers the whole remaining way and lands on the
        // target.
        SetEnabled(!arrives);
        panel->ScrollBy(arrives ? way : way * Spring::Share(m_strength, seconds));
        return !arrives;
    }

    Vec2 m_target{0};
    float m_strength = 1;
};

}  // namespace

Panel::Settings Panel::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("depth", settings.depth);
    json.Read("alpha", settings.alpha);
    json.Read("clip", settings.clip);
    return settings;
}

Panel::Panel(const Settings& settings) : depth(settings.depth), clips(settings.clip) {
    alpha = settings.alpha;
}

Rect Panel::Window() const {
    return FrameOf(GetNode()).Moved(clipOffset);
}

void Panel::ScrollBy(Vec2 shift) {
    MoveBy(GetNode(), shift);
    // Local position plus clip offset must stay constant, or the window would drift with the
    // content.
    clipOffset -= shift;
    onScrolled.Emit();
}

void Panel::SpringTo(Vec2 target, float strength) {
    Node& node = GetNode();
    // With the node at x 10, offset 0 and target -90, the node has to move by -100, so the offset
    // must end at 100.
    Vec2 offset = clipOffset - (target - Vec2(node.LocalPosition()));
    if (ScrollView* view = node.GetComponent<ScrollView>()) offset = view->NearestAllowed(offset);
    node.GetOrAddComponent<PanelSpring>()->Start(offset, strength);
}

void Panel::SpringToCenter(const Node& target, float strength) {
    const Vec2 way = Window().Center() - Between(target, GetNode()).origin;
    SpringTo(Vec2(GetNode().LocalPosition()) + way, strength);
}

void Panel::StopSpring() {
    if (PanelSpring* spring = GetNode().GetComponent<PanelSpring>()) spring->SetEnabled(false);
}

bool Panel::IsSpringing() const {
    PanelSpring* spring = GetNode().GetComponent<PanelSpring>();
    return spring && spring->IsEnabled();
}

}  // namespace Engine
