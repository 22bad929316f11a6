#include "Engine/ui/layout/Attachment.h"

#include "Engine/core/Json.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/UiSpace.h"
#include "Engine/ui/layout/Bounds.h"
#include "Engine/ui/layout/Box.h"

namespace Engine {

Vec2 Anchor::ReadSide(const Json& json) {
    return json.As<Vec2>({{"topLeft", {-1, 1}},
                          {"top", {0, 1}},
                          {"topRight", {1, 1}},
                          {"left", {-1, 0}},
                          {"center", {0, 0}},
                          {"right", {1, 0}},
                          {"bottomLeft", {-1, -1}},
                          {"bottom", {0, -1}},
                          {"bottomRight", {1, -1}}});
}

Anchor::Settings Anchor::Settings::Read(const Json& json) {
    return {ReadSide(json)};
}

Stretch::Settings Stretch::Settings::Read(const Json& json) {
    Settings settings;
    if (json.IsNumber()) return {.lowMargin = json.As<Vec2>(), .highMargin = json.As<Vec2>()};
    const auto readAxis = [&](int axis, const char* both, const char* low, const char* high) {
        settings.axes[axis] = json.Has(both) || json.Has(low) || json.Has(high);
        settings.lowMargin[axis] = json.Get(low, json.Get(both, 0.0F));
        settings.highMargin[axis] = json.Get(high, json.Get(both, 0.0F));
    };
    readAxis(0, "x", "left", "right");
    readAxis(1, "y", "bottom", "top");
    return settings;
}

void Attachment::Apply() {
    Node& node = GetNode();
    const Vec2 place = Fit(node.Parent() ? FrameOf(*node.Parent()) : Rect::Around(Vec2(0), UiSpace::Size()));
    MoveBy(node, place - m_place);
    m_place = place;
}

void Attachment::ApplyAll(Node& node) {
    if (Stretch* stretch = node.GetComponent<Stretch>()) stretch->Apply();
    if (Anchor* anchor = node.GetComponent<Anchor>()) anchor->Apply();
}

Vec2 Anchor::Fit(const Rect& frame) {
    Box* box = GetNode().GetComponent<Box>();
    return m_side * (frame.Size() - (box ? box->Size() : Vec2(0))) / 2.0F;
}

void Stretch::Inset(Vec2 margin) {
    m_settings.lowMargin += margin;
    m_settings.highMargin += margin;
    Apply();
}

Vec2 Stretch::Fit(const Rect& frame) {
    const Rect inner{frame.min + m_settings.lowMargin, frame.max - m_settings.highMargin};
    Box& box = Box::Of(GetNode());
    box.SetSize(glm::mix(box.Size(), glm::max(inner.Size(), Vec2(0)), m_settings.axes));
    return inner.Center();
}

}  // namespace Engine
