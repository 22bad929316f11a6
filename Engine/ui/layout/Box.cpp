#include "Engine/ui/layout/Box.h"

#include "Engine/core/Json.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/layout/Attachment.h"

namespace Engine {

Box::Settings Box::Settings::Read(const Json& json) {
    return {json.As<Vec2>()};
}

Box& Box::Of(Node& node) {
    return *node.GetOrAddComponent<Box>();
}

void Box::SetSize(Vec2 size) {
    if (size == m_size) return;
    m_size = size;
    if (Anchor* anchor = GetNode().GetComponent<Anchor>()) anchor->Apply();
    for (Node* child : GetNode().Children()) Attachment::ApplyAll(*child);
}

}  // namespace Engine
