/*
 * Runs the interface each frame: refits it to the screen, routes the pointer and draws the tree
 * under its node. Draw goes over one DrawOrder twice, first to place widgets and gather the
 * pictures they need, then to paint. The placements share their index with the order's items, so
 * both passes must use the same order. Main() returns whichever camera was enabled last, and
 * Selected() asks that camera's router.
 */
#include "Engine/ui/UiCamera.h"

#include <optional>
#include <vector>

#include "Engine/core/Signal.h"
#include "Engine/core/System.h"
#include "Engine/render/Drawable.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Runtime.h"
#include "Engine/ui/DrawOrder.h"
#include "Engine/ui/UiSpace.h"
#include "Engine/ui/Widget.h"
#include "Engine/ui/draw/Atlas.h"
#include "Engine/ui/draw/Canvas.h"
#include "Engine/ui/draw/SpriteLibrary.h"
#include "Engine/ui/draw/TextureCache.h"
#include "Engine/ui/layout/Attachment.h"

namespace Engine {
namespace {

constexpr float kViewDepth = 100;
constexpr float kLeastAlpha = 1.0F / 255;
/// How far outlines and moving letters may reach beyond a widget's area, in layout units.
constexpr float kOverhang = 48;

struct MainCamera {
    Ref<UiCamera> camera;
};

/// Where each item of a draw order is painted: empty for a drawable, and for a widget of which nothing would show.
using Placements = std::vector<std::optional<Affine>>;

std::optional<Affine> PlacementOf(const Widget& widget, const DrawOrder::Context& context) {
    if (context.tint.a < kLeastAlpha) return std::nullopt;
    const Affine toWorld = context.pose * Affine::Of(widget.GetNode().WorldMatrix());
    const Rect area = widget.Area();
    // The empty test must precede the growing below: a rectangle from 10 to 0 grown by 48 would
    // run from -38 to 58 and pass for a real one.
    if (widget.color.a < kLeastAlpha || area.IsEmpty() || toWorld.Scale() == Vec2(0)) return std::nullopt;
    // The overhang is added before the transform, so it scales with the widget.
    if (!toWorld.Bounds(area.Grown(Vec2(kOverhang))).Overlaps(context.clip)) return std::nullopt;
    return toWorld;
}

/// Places every widget once, and loads what the frame shows for the first time before painting begins, so that it
/// loads side by side.
Placements Prepare(const DrawOrder& order, Canvas& canvas) {
    const auto& items = order.Items();
    Placements placements(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& [component, context] = items[i];
        const auto* widget = dynamic_cast<const Widget*>(component);
        if (!widget) continue;
        placements[i] = PlacementOf(*widget, context);
        if (!placements[i]) continue;
        // A widget's Prepare may ask the canvas for its pixel density, as Sprite does, so the
        // placement has to be set first.
        canvas.Place(*placements[i], context.tint, context.clip);
        widget->Prepare(canvas);
    }
    // Loading waits until every visible widget has made its request.
    System<SpriteLibrary>().LoadRequested();
    System<TextureCache>().LoadRequested();
    return placements;
}

}  // namespace

UiCamera* UiCamera::Main() {
    return System<MainCamera>().camera;
}

Node* UiCamera::Selected() {
    return Main() ? Main()->m_router.Selected() : nullptr;
}

Vec3 UiCamera::ViewportToWorld(Vec3 viewport) const {
    // Viewport (0.5, 0.5) gives the centre of the world area; WorldToViewport is the inverse in x
    // and y. Both return z as 0.
    const Rect world = UiSpace::WorldArea();
    return {world.min + Vec2(viewport) * world.Size(), 0};
}

Vec3 UiCamera::WorldToViewport(Vec3 world) const {
    const Rect area = UiSpace::WorldArea();
    return {(Vec2(world) - area.min) / area.Size(), 0};
}

void UiCamera::OnCreate() {
    View::OnCreate();
    depth = kViewDepth;
    FitToScreen();
    OnStage(FrameStage::WidgetEvents, Bind(this, &UiCamera::Update));
}

void UiCamera::OnEnable() {
    System<MainCamera>().camera = this;
}

void UiCamera::Update() {
    // Refitting comes before routing, so the pointer meets the layout of the current screen size.
    // It also happens while the camera is inactive, whereas routing does not.
    if (m_size != UiSpace::Size()) FitToScreen();
    if (IsActive()) m_router.Route(GetNode());
}

void UiCamera::FitToScreen() {
    m_size = UiSpace::Size();
    GetNode().SetLocalScale(Vec3(UiSpace::WorldPerUnit()));
    for (Attachment* attachment : GetNode().GetComponentsInChildren<Attachment>(true)) attachment->Apply();
}

void UiCamera::Draw() {
    // Done before any picture is asked for, not while brushes of this frame point to atlas pages.
    System<Atlas>().Trim();
    Canvas& canvas = System<Canvas>();
    const DrawOrder order(GetNode());
    const Placements placements = Prepare(order, canvas);
    const auto& items = order.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& [component, context] = items[i];
        if (context.tint.a < kLeastAlpha) continue;
        if (const auto* widget = dynamic_cast<const Widget*>(component)) {
            if (!placements[i]) continue;
            // Placed again because the first pass left the canvas set to the last widget it
            // prepared.
            canvas.Place(*placements[i], context.tint, context.clip);
            widget->Paint(canvas);
        } else if (auto* drawable = dynamic_cast<Drawable*>(component)) {
            // Drawables are drawn in turn with the widgets, so the draw order holds between the
            // two kinds.
            canvas.Draw(*drawable, context.pose, context.tint.a, context.clip);
        }
    }
    canvas.Flush();
}

}  // namespace Engine
