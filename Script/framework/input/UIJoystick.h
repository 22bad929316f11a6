#pragma once

#include "Engine/scene/Behaviour.h"
#include "Engine/ui/input/PointerListener.h"
#include "Script/framework/Prelude.h"

namespace Engine {
class Json;
class Panel;
}  // namespace Engine

namespace VOzizevode {

/// The floating stick, a component of its knob; the knob's parent is the base. A touch on the control named
/// "TouchArea" shows the base under the finger, and the knob's offset from it is the stick's value.
class UIJoystick final : public Behaviour, public PointerListener {
public:
    struct Settings {
        /// How far the knob travels, in layout units.
        float clampRadius = 100;
        float scrollWheelFactor = 0;
        bool restrictWithinPanel = false;

        static Settings Read(const Json& json);
    };

    explicit UIJoystick(const Settings& settings) : m_settings(settings) {}

    /// Each from -1 to 1; together never longer than 1.
    float GetX() const { return m_value.x; }
    float GetY() const { return m_value.y; }

    void SetVisibleJoystick(bool _visible);
    /// Whether the primary pointer is held.
    static bool CheckTouch();

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnPress(bool pressed) override;
    void OnScroll(float delta) override;

    void UpdateInput();
    void OnDragSelf(Vec2 offset);
    void ConstrainToPanel();
    Routine SpringPositionUpdate();

    Settings m_settings;
    Vec2 m_value{0};
    /// The pointer that holds the stick. The stick is shown while there is one.
    std::optional<int> m_pointer;
    bool m_visible = true;

    // For presses and the wheel on the knob itself.
    bool mPressed = false;
    float mScroll = 0;
    Vec3 mMomentum = kZero;
    float mThreshold = 0;
    Ref<Panel> mPanel;
    RoutineHandle m_spring;
};

}  // namespace VOzizevode
