/*
 * Works out the scales afresh from the Screen's present size on each call. The width sets the
 * layout scale and the height the world scale: a picture of 1080 by 1920 pixels has 1.5 pixels per
 * unit and is 1280 units tall.
 */
#include "Engine/ui/UiSpace.h"

#include "Engine/core/System.h"
#include "Engine/render/Screen.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/UiCamera.h"

namespace Engine {

Vec2 UiSpace::Size() {
    return Vec2(System<Screen>().Size()) / PixelsPerUnit();
}

float UiSpace::WorldPerUnit() {
    return kWorldHeight / Size().y;
}

float UiSpace::PixelsPerUnit() {
    return static_cast<float>(System<Screen>().Size().x) / kWidth;
}

float UiSpace::PixelsPerWorld() {
    return static_cast<float>(System<Screen>().Size().y) / kWorldHeight;
}

Rect UiSpace::WorldArea() {
    const UiCamera* camera = UiCamera::Main();
    // Without a main camera the area lies about the world's origin.
    return Rect::Around(camera ? Vec2(camera->GetNode().Position()) : Vec2(0), Size() * WorldPerUnit());
}

Vec2 UiSpace::PixelToWorld(Vec2 pixel) {
    return WorldArea().min + pixel / PixelsPerWorld();
}

Vec2 UiSpace::WorldToPixel(Vec2 world) {
    return (world - WorldArea().min) * PixelsPerWorld();
}

}  // namespace Engine
