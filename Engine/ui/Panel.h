#pragma once

#include "Engine/core/Signal.h"
#include "Engine/ui/Element.h"
#include "Engine/ui/Rect.h"

namespace Engine {

class Json;

/// A layer of the interface. What lies under its node is drawn in tree order, and stays together.
///
/// A panel of depth 0 is drawn in its place in the tree. One of a higher depth is drawn after all else in the
/// enclosing panel, one of a lower depth before it, each in the order of their depths.
///
/// A clipping panel shows only its window: the node's box, shifted by the clip offset. It scrolls by moving its node
/// one way and the offset the other, so that the window stands still.
class Panel final : public Element {
public:
    struct Settings {
        int depth = 0;
        float alpha = 1;
        bool clip = false;
        static Settings Read(const Json& json);
    };
    Panel() = default;
    explicit Panel(const Settings& settings);

    int depth = 0;
    bool clips = false;
    Vec2 clipOffset{0};
    /// Raised by ScrollBy, and so also while the panel springs.
    Signal<> onScrolled;

    /// In the node's space.
    Rect Window() const;

    /// Moves the content by `shift` behind the standing window.
    void ScrollBy(Vec2 shift);

    /// Scrolls smoothly until the node has the local position `target`, or as near to it as the node's ScrollView
    /// allows. `strength` is as in Spring.
    void SpringTo(Vec2 target, float strength);
    /// Springs to where `target`, a node under this one, stands in the middle of the window.
    void SpringToCenter(const Node& target, float strength);
    void StopSpring();
    bool IsSpringing() const;
};

}  // namespace Engine
