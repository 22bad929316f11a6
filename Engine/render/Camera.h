// A perspective view of the field, along its node's +z. It draws the renderers in sight, but for those that hang
// below another view: these are that view's to draw.
#pragma once

#include <vector>

#include "Engine/core/Math.h"
#include "Engine/render/View.h"
#include "Engine/scene/Layer.h"

namespace Engine {

class Json;
class Renderer;
struct DrawContext;

class Camera final : public View {
public:
    struct Settings {
        /// In degrees across the picture's width, so that a taller picture shows more and never less.
        float fieldOfView = 30;
        float nearPlane = 1;
        float farPlane = 100;
        /// Figures tip this many degrees away from the camera, so that it sees their faces from high above.
        float lean = 0;
        Color background = kBlack;
        LayerMask cullingMask = kAllLayers;

        static Settings Read(const Json& json);
    };

    explicit Camera(const Settings& initial) : settings(initial) {}

    Settings settings;

    /// x and y go from 0 at the picture's bottom left to 1 at its top right; z is the distance ahead of the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Ray ViewportPointToRay(Vec2 viewport) const;
    /// False only when no part of the ball can be in the picture.
    bool Sees(Vec3 center, float radius) const;

    void Draw() override;

private:
    /// Half the picture's width and height, one unit ahead.
    Vec2 Spread() const;
    Vec3 ToEyeSpace(Vec3 world) const;
    DrawContext Context() const;
    /// In the order of drawing.
    std::vector<const Renderer*> RenderersInSight() const;
};

}  // namespace Engine
