/*
 * Gives a test an interface root with a camera and plays the mouse on it. Points arrive in layout
 * units, are turned into pixels and queued as input, and a frame is then run so that the interface
 * handles them. Tap and Drag are built from Press, MoveTo and Release, which share the last
 * pointer position.
 */
#include "Tests/support/UiTest.h"

#include "Engine/core/System.h"
#include "Engine/input/Input.h"
#include "Engine/ui/UiCamera.h"
#include "Engine/ui/UiSpace.h"

namespace Testing {

using namespace Engine;

namespace {

// Moves the origin from the middle to a corner before scaling: in 720 by 1280 units, (0, 0)
// becomes (360, 640) units.
Vec2 ToPixel(Vec2 point) {
    return (point + UiSpace::Size() / 2.0F) * UiSpace::PixelsPerUnit();
}

}  // namespace

UiTest::UiTest() : root(Node::Create("Interface")) {
    root->AddComponent<UiCamera>();
}

Node* UiTest::Show(std::string json) {
    Node* node = Build(std::move(json), root);
    host.RunFrames();
    return node;
}

Node& UiTest::Named(std::string_view name) const {
    Node* node = root->FindDescendant(name);
    if (!node) throw std::runtime_error("no node named " + std::string(name));
    return *node;
}

Vec2 UiTest::PlaceOf(std::string_view name) const {
    return glm::round(Vec2(Named(name).Position()) / UiSpace::WorldPerUnit());
}

void UiTest::Press(Vec2 point) {
    m_pointer = point;
    System<Input>().QueuePress(Pointer::kMouse, ToPixel(point));
    host.RunFrames();
}

void UiTest::MoveTo(Vec2 point, int frames) {
    for (; frames > 0; --frames) {
        // Divides what is left by the frames left, which gives even steps: 90 units in 3 frames
        // are 90/3, 60/2 and 30/1, and the last step ends on the point.
        m_pointer += (point - m_pointer) / static_cast<float>(frames);
        System<Input>().QueueMove(Pointer::kMouse, ToPixel(m_pointer));
        host.RunFrames();
    }
}

void UiTest::Release() {
    System<Input>().QueueRelease(Pointer::kMouse, ToPixel(m_pointer));
    host.RunFrames();
}

void UiTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

void UiTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

}  // namespace Testing
