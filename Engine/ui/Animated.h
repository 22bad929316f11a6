#pragma once

#include "Engine/scene/Component.h"

namespace Engine {

/// A component that takes part in the frame only while it is in motion, so that a screen at rest costs nothing.
class Animated : public Component {
protected:
    /// Has Advance called in the tween stage of each frame, until it returns false or the component is hidden.
    void Wake();
    virtual bool Advance(float /*seconds*/) { return false; }

private:
    friend class AwakeList;
    bool m_isListed = false;
    bool m_isAwake = false;
};

}  // namespace Engine
