/*
 * Measures a widget by its node's Box, looked up on each call, so one added later counts at once.
 */
#include "Engine/ui/Widget.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/layout/Box.h"

namespace Engine {

Rect Widget::Area() const {
    Box* box = GetNode().GetComponent<Box>();
    return box ? box->Area() : NaturalArea();
}

void Widget::SetSize(Vec2 size) {
    Box::Of(GetNode()).SetSize(size);
}

}  // namespace Engine
