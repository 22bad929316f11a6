#pragma once

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace Engine {

/// How a view sees the world.
struct DrawContext {
    Mat4 view{1};
    Mat4 projection{1};
    /// What the panels above let through; 1 in the field.
    float alpha = 1;
    /// Drawn by a panel, in its order among the widgets, and not by a camera.
    bool amongWidgets = false;
};

/// A component that either a camera or a panel of the interface can draw: a model, a particle system.
class Drawable : public Component {
public:
    /// Sets all the state it needs but the viewport and the scissor test.
    virtual void Draw(const DrawContext& context) = 0;
};

}  // namespace Engine
