/*
 * Keeps a list of the views and draws the active ones in order of depth, equal depths in list
 * order, after clearing the framebuffer.
 */
#include "Engine/render/View.h"

#include "Engine/core/Guard.h"
#include "Engine/core/LiveList.h"
#include "Engine/core/System.h"
#include "Engine/render/Gl.h"
#include "Engine/render/Screen.h"

namespace Engine {

void View::OnCreate() {
    System<LiveList<View>>().Add(this);
}

void DrawViews() {
    std::vector<View*> views;
    System<LiveList<View>>().ForEach([&](View& view) {
        if (view.IsActive()) views.push_back(&view);
    });
    std::ranges::stable_sort(views, {}, &View::depth);

    // Both settings limit what a clear touches, and earlier drawing may have changed them.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const Screen& screen = System<Screen>();
    for (View* view : views) {
        // Set anew for each view, since the one before may have moved it.
        glViewport(screen.Origin().x, screen.Origin().y, screen.Size().x, screen.Size().y);
        Guarded(*view, "Draw", [view] { view->Draw(); });
    }
}

}  // namespace Engine
