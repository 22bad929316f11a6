#pragma once

#include <optional>
#include <string>

#include "Engine/core/Math.h"

struct SDL_Window;

namespace Engine {

/// The desktop window with its OpenGL ES 3 context.
class Window {
public:
    struct Config {
        std::string title;
        /// By default a portrait window that fits the desktop.
        std::optional<glm::ivec2> size;
        bool fullscreen = false;
    };

    /// Throws a `StartupError` when there is no display or no GL.
    explicit Window(const Config& config);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In the units of mouse events, which on a high-density display are larger than pixels.
    glm::ivec2 Size() const;
    glm::ivec2 PixelSize() const;
    bool IsMinimised() const;
    void Present();

private:
    bool Open(const Config& config, int samples);
    void Close();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}  // namespace Engine
