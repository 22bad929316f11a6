#pragma once

#include "Engine/core/Math.h"

namespace Engine {

/// Implemented by a component that wants the pointer events of its node's TouchArea or Button.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void OnPress(bool /*pressed*/) {}
    /// The pointer's move since the last event, in layout units.
    virtual void OnDrag(Vec2 /*delta*/) {}
    /// Released over the node without having been dragged.
    virtual void OnClick() {}
    /// Notches of the wheel, positive away from the user.
    virtual void OnScroll(float /*delta*/) {}

    /// A drag normally scrolls the nearest enclosing view that can follow it. True keeps it for this listener.
    virtual bool KeepsDrags() const { return false; }
};

}  // namespace Engine
