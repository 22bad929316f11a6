// What models and particle systems have in common: a material of their own, and being drawn by a camera or, below
// the interface's view, by a panel.
#pragma once

#include <optional>

#include "Engine/render/Drawable.h"
#include "Engine/render/Material.h"

namespace Engine {

class RenderPass;

class Renderer : public Drawable {
public:
    /// A ball in the world.
    struct Bounds {
        Vec3 center = kZero;
        float radius = 0;
    };

    Material material;

    /// Encloses all that it would draw now; nothing when there is nothing to draw.
    virtual std::optional<Bounds> WorldBounds() const = 0;
    virtual void Submit(RenderPass& pass) const = 0;
    void Draw(const DrawContext& context) final;

protected:
    explicit Renderer(Material initial) : material(std::move(initial)) {}

    /// A derived class that overrides this calls it too.
    void OnCreate() override;
};

}  // namespace Engine
