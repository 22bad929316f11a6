#include "Engine/ui/input/TouchArea.h"

#include <algorithm>

#include "Engine/core/Json.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/layout/Bounds.h"

namespace Engine {

TouchArea::Settings TouchArea::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("padding", settings.padding);
    json.Read("except", settings.except);
    return settings;
}

Rect TouchArea::Area() const {
    return AreaOf(GetNode()).Grown(Vec2(padding));
}

Vec2 TouchArea::FromWorld(Vec2 point) const {
    return Affine::Of(GetNode().WorldMatrix()).Inverse().Point(point);
}

bool TouchArea::Covers(Vec2 worldPoint) const {
    // The first test rules out an area that is scaled to nothing, for which the second cannot tell.
    return Affine::Of(GetNode().WorldMatrix()).Bounds(Area()).Contains(worldPoint) &&
           Area().Contains(FromWorld(worldPoint));
}

bool TouchArea::LetsThroughTo(const Node& node) const {
    if (std::ranges::find(except, node.name) != except.end()) return true;
    return node.Parent() && LetsThroughTo(*node.Parent());
}

}  // namespace Engine
