#pragma once

#include "Engine/host/Window.h"
#include "Engine/scene/Runtime.h"

union SDL_Event;

namespace Engine {

/// Runs the engine in a window at 60 frames a second, sleeping between them. While the window is minimised the game
/// stands still.
class DesktopHost {
public:
    /// Throws a `StartupError` when the window cannot be opened.
    DesktopHost(const Runtime::Config& runtime, const Window::Config& window);

    /// Returns when the game quits, the window is closed or the program is asked to terminate.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleFocus(bool focused);
    /// From a place in the window, 0 to 1 from its top left, to pixels of the picture.
    Vec2 ToPicture(Vec2 fraction) const;

    Window m_window;  ///< First, because the runtime's textures need the context until they are freed.
    Runtime m_runtime;
};

}  // namespace Engine
