#include "Engine/render/RenderPass.h"

#include <glm/matrix.hpp>

#include "Engine/core/System.h"
#include "Engine/render/Gl.h"

namespace Engine {
namespace {

/// How far a leaning figure comes nearer for each degree, so that its back does not sink into the ground.
constexpr float kClearancePerDegree = 0.02F;

}  // namespace

RenderPass::RenderPass(const DrawContext& drawContext, float lean)
    : context(drawContext),
      eye(glm::inverse(drawContext.view)),
      meshes(System<MeshPainter>()),
      stamps(System<StampPainter>()),
      m_lean(lean) {}

float RenderPass::Magnification(Vec3 point) const {
    const float depth = (context.projection * (context.view * Vec4(point, 1))).w;
    return context.projection[1][1] / 2 / std::max(depth, 0.01F);
}

Mat4 RenderPass::Leaning(Vec3 feet) const {
    if (m_lean == 0) return Mat4(1);
    // Shrinking towards the eye brings a thing nearer and leaves its picture as it is.
    const Vec3 origin = eye[3];
    const float distance = glm::distance(origin, feet);
    const float shrink = distance / (distance + kClearancePerDegree * m_lean);
    return ComposeMatrix(glm::mix(origin, feet, shrink), AngleAxis(m_lean, eye[0]), Vec3(shrink)) *
           ComposeMatrix(-feet, kNoRotation, kOne);
}

Quad RenderPass::Billboard(Vec3 center, float radius) const {
    return {center, Vec3(eye[0]) * radius, Vec3(eye[1]) * radius};
}

void RenderPass::Flush() {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    meshes.Flush(context);
    stamps.Flush(context);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace Engine
