// One look at the world through a view and a projection. Renderers hand it meshes and stamps, and it draws them in
// as few changes of state as it can. It exists only while drawing.
#pragma once

#include "Engine/render/Drawable.h"
#include "Engine/render/StampPainter.h"
#include "Engine/render/model/MeshPainter.h"

namespace Engine {

class RenderPass {
public:
    /// `lean` is `Camera::lean`.
    explicit RenderPass(const DrawContext& drawContext, float lean = 0);

    const DrawContext context;
    /// The eye's place and axes in the world.
    const Mat4 eye;
    MeshPainter& meshes;
    StampPainter& stamps;

    /// The share of the picture's height that one unit of length takes at a point.
    float Magnification(Vec3 point) const;
    /// Moves a figure that stands at `feet` into its leaning pose.
    Mat4 Leaning(Vec3 feet) const;
    /// A square that faces the eye.
    Quad Billboard(Vec3 center, float radius) const;

    /// Draws what was handed in so far: the meshes, then the stamps.
    void Flush();

private:
    float m_lean;
};

}  // namespace Engine
