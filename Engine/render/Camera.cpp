/*
 * Maps between world and picture, and draws what the camera sees. `Spread` turns the field of view
 * into half the picture's size one unit ahead; the viewport conversions, the visibility test and
 * the projection all build on it, so picking and drawing agree. `Draw` clears the picture, then
 * submits the visible renderers in their sorted order to one pass.
 */
#include "Engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/core/Json.h"
#include "Engine/core/LiveList.h"
#include "Engine/core/System.h"
#include "Engine/render/Gl.h"
#include "Engine/render/Palette.h"
#include "Engine/render/RenderPass.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Screen.h"
#include "Engine/scene/Node.h"

namespace Engine {
namespace {

void ClearPicture(Color color) {
    const Screen& screen = System<Screen>();
    // `glClear` ignores the viewport but obeys the scissor box, which confines it to the picture.
    glEnable(GL_SCISSOR_TEST);
    glScissor(screen.Origin().x, screen.Origin().y, screen.Size().x, screen.Size().y);
    // With depth writes off, `glClear` would leave the old depths in place.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

// The culling mask is not read here and keeps its default of all layers.
Camera::Settings Camera::Settings::Read(const Json& json) {
    Settings result;
    json.Read("fieldOfView", result.fieldOfView);
    json.Read("near", result.nearPlane);
    json.Read("far", result.farPlane);
    json.Read("lean", result.lean);
    if (const auto color = json.Find("background")) result.background = Palette::Shared().Read(*color);
    return result;
}

Vec2 Camera::Spread() const {
    // The angle spans the width, and the height follows from the aspect: 90 degrees at aspect 2
    // gives (1, 0.5).
    return std::tan(glm::radians(settings.fieldOfView) / 2) * Vec2(1, 1 / System<Screen>().Aspect());
}

Vec3 Camera::ToEyeSpace(Vec3 world) const {
    return glm::conjugate(GetNode().Rotation()) * (world - GetNode().Position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    constexpr float kNearest = 1e-4F;
    const Vec3 point = ToEyeSpace(world);
    // Keeps the divisor away from zero but retains its sign, while the returned z stays exact.
    // With a spread of (1, 0.5), the eye-space point (1, 0, 2) lands at (0.75, 0.5).
    const float distance = std::copysign(std::max(std::abs(point.z), kNearest), point.z);
    return {Vec2(point) / (Spread() * distance) / 2.0F + 0.5F, point.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 point = Vec3((Vec2(viewport) * 2.0F - 1.0F) * Spread(), 1) * viewport.z;
    return GetNode().Position() + GetNode().Rotation() * point;
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Vec3 origin = GetNode().Position();
    return {origin, Normalized(ViewportToWorldPoint({viewport, 1}) - origin)};
}

bool Camera::Sees(Vec3 center, float radius) const {
    const Vec3 point = ToEyeSpace(center);
    const Vec2 spread = Spread();
    // Distances to the side planes, with `abs` folding left onto right and bottom onto top. For
    // spread 1 and the point (3, 0, 1), x is 2 / 1.41, about 1.41, so a ball of radius 1.5 is
    // seen. Near a corner a ball may pass though it is just outside.
    const Vec2 outside = (glm::abs(Vec2(point)) - spread * point.z) / glm::sqrt(1.0F + spread * spread);
    return std::max({outside.x, outside.y, settings.nearPlane - point.z, point.z - settings.farPlane}) <= radius;
}

DrawContext Camera::Context() const {
    // The picture's half size on the near plane, where `frustumLH_NO` expects its edges. That
    // function looks along +z and yields depths from -1 to 1, as OpenGL clips them.
    const Vec2 half = Spread() * settings.nearPlane;
    return {.view = glm::inverse(ComposeMatrix(GetNode().Position(), GetNode().Rotation(), kOne)),
            .projection = glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, settings.nearPlane, settings.farPlane)};
}

std::vector<const Renderer*> Camera::RenderersInSight() const {
    std::vector<const Node*> otherViews;
    System<LiveList<View>>().ForEach([&](const View& view) {
        if (&view != this) otherViews.push_back(&view.GetNode());
    });

    std::vector<std::pair<std::pair<int, float>, const Renderer*>> ranked;
    System<LiveList<Renderer>>().ForEach([&](const Renderer& renderer) {
        const Node& node = renderer.GetNode();
        if (!renderer.IsActive() || !(settings.cullingMask & MaskOf(node.layer))) return;
        if (std::ranges::any_of(otherViews, [&](const Node* view) { return node.IsBelow(view); })) return;
        const auto bounds = renderer.WorldBounds();
        // A renderer without bounds is left out, like one out of sight.
        if (!bounds || !Sees(bounds->center, bounds->radius)) return;
        // Solid things go from small to large, which spares the ground its hidden pixels; clear ones from far to near.
        const int queue = renderer.material.renderQueue;
        // The depth is negated so that an ascending sort puts far before near: depths 10 and 5
        // become -10 and -5.
        ranked.push_back({{queue, queue <= kOpaqueQueue ? bounds->radius : -ToEyeSpace(node.Position()).z}, &renderer});
    });
    // Stable, so renderers with equal keys keep their list order from frame to frame as long as
    // the list does.
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });

    std::vector<const Renderer*> renderers;
    for (const auto& entry : ranked) renderers.push_back(entry.second);
    return renderers;
}

void Camera::Draw() {
    ClearPicture(settings.background);
    RenderPass pass(Context(), settings.lean);
    for (const Renderer* renderer : RenderersInSight()) {
        // A flush draws meshes before stamps, so a clear mesh would otherwise end up under what is behind it.
        if (renderer->material.shader == &Shader::kGlass) pass.Flush();
        renderer->Submit(pass);
    }
    pass.Flush();
}

}  // namespace Engine
