#pragma once

#include "Engine/render/View.h"
#include "Engine/ui/input/PointerRouter.h"

namespace Engine {

/// The root of the interface. It scales its node so that its children are laid out in UiSpace, draws all that lies
/// under it over the other views, and hands it the pointer.
class UiCamera final : public View {
public:
    /// The one that was enabled last, or null.
    static UiCamera* Main();
    /// The node of the control that the latest press reached, or null.
    static Node* Selected();

    /// A viewport point runs from (0, 0) at the picture's bottom left to (1, 1); its z is passed over.
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 WorldToViewport(Vec3 world) const;

    void Draw() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update();
    void FitToScreen();

    PointerRouter m_router;
    Vec2 m_size{0};
};

}  // namespace Engine
