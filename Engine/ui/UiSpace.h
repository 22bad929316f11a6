#pragma once

#include "Engine/ui/Rect.h"

namespace Engine {

/// The space that screens are laid out in: 720 units wide and as tall as the picture's shape makes it, y up, with the
/// origin in the middle. In the world it stands 2 units tall about the main UiCamera's node.
namespace UiSpace {

constexpr float kWidth = 720;
constexpr float kWorldHeight = 2;

/// In layout units.
Vec2 Size();
float WorldPerUnit();
float PixelsPerUnit();
float PixelsPerWorld();

/// The whole picture, in world units.
Rect WorldArea();

/// Pixels count from the picture's bottom left.
Vec2 PixelToWorld(Vec2 pixel);
Vec2 WorldToPixel(Vec2 world);

}  // namespace UiSpace

}  // namespace Engine
