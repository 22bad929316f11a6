/*
 * Sets the value from the TouchArea's pointer on a press as well as on drags, so a press makes the
 * thumb jump there.
 */
#include "Engine/ui/controls/Slider.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/input/TouchArea.h"

namespace Engine {

void Slider::OnPress(bool pressed) {
    if (pressed) FollowPointer();
}

void Slider::OnDrag(Vec2) {
    FollowPointer();
}

void Slider::FollowPointer() {
    SetValue(ValueAt(GetNode().GetComponent<TouchArea>()->pointer));
}

}  // namespace Engine
