/*
 * Adds a renderer to the live list on creation, and draws a single one through a pass of its own.
 */
#include "Engine/render/Renderer.h"

#include "Engine/core/LiveList.h"
#include "Engine/core/System.h"
#include "Engine/render/RenderPass.h"

namespace Engine {

void Renderer::OnCreate() {
    System<LiveList<Renderer>>().Add(this);
}

void Renderer::Draw(const DrawContext& context) {
    RenderPass pass(context);
    Submit(pass);
    pass.Flush();
}

}  // namespace Engine
