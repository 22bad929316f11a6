/*
 * Opens the SDL window and its context and owns both, together with SDL itself. The constructor
 * first makes sure of a display, then tries a multisampled window and falls back on a plain one;
 * it shows the window only once that choice is made. `Open` begins by closing what was there, so
 * it can be called again with other settings.
 */
#include "Engine/host/Window.h"

#include <SDL.h>

#include "Engine/host/Platform.h"
#include "Engine/render/Gl.h"

namespace Engine {
namespace {

constexpr int kSamples = 4;

glm::ivec2 SizeForDesktop() {
    // Stays as it is if SDL cannot tell the usable bounds.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Takes nine tenths of the desktop's height, at most 1280, rounded down to a multiple of 16 so
    // that the 9:16 width comes out whole. A height of 1080 gives 972, then 960, and a width of
    // 540.
    const int height = std::min(1280, desktop.h * 9 / 10) / 16 * 16;
    return {height * 9 / 16, height};
}

/// With no display SDL falls back on a driver that shows nothing, which is of use only to one who asked for it.
bool HasDisplay() {
    const bool chosen = SDL_getenv("SDL_VIDEODRIVER");
    // Looking for a display that nothing names makes the libraries print complaints of their own.
    if (!chosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return chosen || (driver != "offscreen" && driver != "dummy");
}

bool IsSoftwareRenderer() {
    // Needs a current context, so it may be asked only after `Open` has succeeded.
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
}

}  // namespace

Window::Window(const Config& config) {
    // Before GL starts its threads.
    KeepHeapWarm();
    // Otherwise SDL would report a touch a second time as a mouse event, and one finger would
    // press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front count as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (!HasDisplay()) {
        // The destructor does not run when the constructor throws, so SDL is shut down by hand
        // here and below.
        SDL_Quit();
        throw StartupError("there is no display: start the game from a desktop, or set DISPLAY");
    }
    // Smooth edges are free on a graphics card, but cost a software renderer a third of its frame.
    const bool smooth = Open(config, kSamples) && !IsSoftwareRenderer();
    // Reached when multisampling failed or the renderer works in software. The second `Open`
    // replaces the first window, which is still hidden.
    if (!smooth && !Open(config, 0)) {
        // Copied before the clean-up, whose own SDL calls could change the message.
        const std::string reason = SDL_GetError();
        Close();
        SDL_Quit();
        throw StartupError("OpenGL ES 3 is not available (" + reason + "): install libegl-mesa0 and libgl1-mesa-dri");
    }
    // Applies to the current context, so it has to follow the last `Open`.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(m_window, 180, 320);
    SDL_ShowWindow(m_window);
    SDL_DisableScreenSaver();
}

Window::~Window() {
    Close();
    SDL_Quit();
}

bool Window::Open(const Config& config, int samples) {
    Close();
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    const glm::ivec2 size = config.size.value_or(SizeForDesktop());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window =
        SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    // On failure a window without a context may remain; the next `Close` removes it.
    return m_context != nullptr;
}

// Deletes the context before the window it belongs to. Clearing both pointers lets it run on an
// empty or already closed window.
void Window::Close() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    m_context = nullptr;
    m_window = nullptr;
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return size;
}

bool Window::IsMinimised() const {
    // A hidden window counts as minimised, as there is nothing to see in it either.
    return (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_window);
}

}  // namespace Engine
