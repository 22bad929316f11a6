#pragma once

#include "Engine/scene/Component.h"

namespace Engine {

/// Something that draws into the picture: a camera, the interface, a movie. Active views draw from the lowest depth
/// to the highest.
class View : public Component {
public:
    float depth = 0;

    /// The viewport is the picture (see `Screen`). A view sets all the state it needs, and leaves the scissor test off.
    virtual void Draw() = 0;

protected:
    /// A derived class that overrides this calls it too.
    void OnCreate() override;
};

/// Clears the bound framebuffer, which has the window's size, and draws every active view into it.
void DrawViews();

}  // namespace Engine
