#include "Engine/ui/layout/Layout.h"

#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/controls/ScrollView.h"
#include "Engine/ui/layout/Box.h"

namespace Engine {

void Layout::Reposition() {
    Node& node = GetNode();
    RepositionUnder(node);
    std::vector<Node*> children;
    for (Node* child : node.Children()) {
        if (child->IsActiveSelf()) children.push_back(child);
    }
    if (!children.empty()) Arrange(children);
    m_hasArranged = true;
    if (ScrollView* view = node.GetComponentInParent<ScrollView>()) view->NoteContentChanged();
}

void Layout::RepositionUnder(Node& node) {
    for (Node* child : node.Children()) {
        if (Layout* layout = child->GetComponent<Layout>()) {
            layout->Reposition();
        } else if (!child->GetComponent<Box>()) {
            RepositionUnder(*child);
        }
    }
}

void Layout::OnEnable() {
    if (!m_hasArranged) Wake();
}

bool Layout::Advance(float) {
    Reposition();
    return false;
}

}  // namespace Engine
