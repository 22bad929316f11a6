#pragma once

#include <map>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/core/Object.h"

namespace Engine {

class Node;
class ScrollView;
class TouchArea;
struct Pointer;

/// Turns the frame's pointers and wheel into presses, drags and clicks on the controls under one root.
class PointerRouter {
public:
    void Route(const Node& root);

    /// The node that the latest press reached; null when it reached none.
    Node* Selected() const { return m_selected; }

private:
    /// One pointer, from its press to its release.
    struct Touch {
        Ref<TouchArea> target;
        std::vector<Ref<ScrollView>> views;  ///< Around the target, the innermost first.
        Ref<ScrollView> dragged;
        Vec2 travel{0};
        bool isDrag = false;
    };

    void Press(const Node& root, const Pointer& pointer);
    static void Move(Touch& touch, const Pointer& pointer);
    static void Release(const Node& root, const Touch& touch, const Pointer& pointer);
    static void TurnWheel(const Node& root, Vec2 position, float notches);

    std::map<int, Touch> m_touches;
    Ref<Node> m_selected;
};

}  // namespace Engine
