/*
 * Opens an OpenGL ES context through Mesa's surfaceless EGL platform and leaves it current.
 */
#include "Engine/host/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>

#include "Engine/host/Platform.h"

namespace Engine {

void UseOffscreenContext() {
    // EGL tracks the current context per thread; one that is already there is kept, whoever made
    // it.
    if (eglGetCurrentContext() != EGL_NO_CONTEXT) return;
    KeepHeapWarm();
    constexpr std::array<EGLint, 3> kAttributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes.data());
        // With no surface there is no default framebuffer to show, so drawing has to go to a
        // framebuffer object.
        if (context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return;
    }
    throw StartupError("cannot draw without a window: install libegl-mesa0 and libgl1-mesa-dri");
}

}  // namespace Engine
