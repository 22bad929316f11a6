#pragma once

#include <string>

#include "Engine/scene/Component.h"
#include "Engine/ui/Rect.h"

namespace Engine {

class Json;
class ScrollView;

/// Makes a pager of the scroll view on its node's parent: the view comes to rest with one of this node's children in
/// the middle of its window, and a swipe turns to the next.
class CenterOnChild final : public Component {
public:
    struct Settings {
        std::string start;  ///< The name of the child that shows first.
        float strength = 12;
        static Settings Read(const Json& json);
    };
    explicit CenterOnChild(const Settings& settings) : m_settings(settings) {}

    /// Springs to a child.
    void CenterOn(const Node& child);

private:
    friend class ScrollView;

    static CenterOnChild* Of(const ScrollView& view);
    /// The span of the children's centres, in the view's space.
    Rect Stops() const;
    void JumpToStart();
    void EndDrag(Vec2 dragged);
    /// The child nearest to `point`; with a direction, only among those that lie that way from it.
    Node* Nearest(Vec2 point, Vec2 direction) const;
    Vec2 StopOf(const Node& child) const;

    Settings m_settings;
};

}  // namespace Engine
