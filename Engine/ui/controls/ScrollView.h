#pragma once

#include <string>

#include "Engine/ui/Rect.h"
#include "Engine/ui/input/TouchArea.h"

namespace Engine {

class Panel;
class ProgressBar;

/// Lets the pointer and the wheel scroll its node's Panel, which it adds if need be and makes clip.
///
/// A drag that starts anywhere inside goes to the nearest view that can follow its direction, so a vertical list works
/// inside a horizontal pager. A disabled view stands still, but its panel can still be sprung.
class ScrollView final : public TouchArea {
public:
    struct Settings {
        glm::bvec2 axes{false, true};
        Vec2 padding{0};     ///< Room before the start of the content and after its end.
        std::string slider;  ///< The name of a node, anywhere near, whose bar follows the position.
        static Settings Read(const Json& json);
    };
    explicit ScrollView(const Settings& settings) : m_settings(settings) {}

    bool CanMoveHorizontally() const { return m_settings.axes.x; }
    bool CanMoveVertically() const { return m_settings.axes.y; }

    /// Input, also for another widget to pass on. Deltas are as in PointerListener.
    void Press(bool pressed);
    void Drag(Vec2 delta);
    void Scroll(float delta);
    /// Notches of a wheel that turns both ways.
    void Pan(Vec2 delta);

    /// From 0 with the start of the content (left or top) in view to 1 with its end.
    float Progress() const;
    void SetProgress(float progress);

    /// The clip offset nearest to the given one at which the view can rest.
    Vec2 NearestAllowed(Vec2 clipOffset) const;
    /// Returns into range if the content has shrunk. Layouts call this.
    void NoteContentChanged() { Wake(); }

    Rect Area() const override;

private:
    void OnCreate() override;
    void OnEnable() override { Wake(); }
    void OnDisable() override;
    bool Advance(float seconds) override;

    /// The clip offsets at which the view can rest.
    Rect Range() const;
    Vec2 Overscroll() const;
    Vec2 OnAxes(Vec2 shift) const { return shift * Vec2(m_settings.axes); }
    void Settle();
    void BindSlider();
    bool Coast(float seconds);

    Settings m_settings;
    Ref<Panel> m_panel;
    Ref<ProgressBar> m_slider;
    Vec2 m_momentum{0};
    Vec2 m_frameDrag{0};
    Vec2 m_totalDrag{0};
    bool m_isPressed = false;
    bool m_hasSettled = false;
    bool m_isSyncingSlider = false;
};

}  // namespace Engine
