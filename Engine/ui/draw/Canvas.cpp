/*
 * Collects filled patches as world-space triangles and draws them in batches. Fill puts each
 * corner through the transform and tint that Place last set and adds it to one shared list; Flush
 * draws that list when a patch needs another texture, clip, wrapping or blending. Draw flushes
 * first, so that a model covers what came before it. The last batch waits until the caller
 * flushes.
 */
#include "Engine/ui/draw/Canvas.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "Engine/core/System.h"
#include "Engine/render/Drawable.h"
#include "Engine/render/Gl.h"
#include "Engine/render/Screen.h"
#include "Engine/render/Texture.h"
#include "Engine/ui/UiSpace.h"

namespace Engine {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 center;
uniform vec2 halfWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4((position - center) / halfWorld, 0.0, 1.0);
})";

constexpr std::string_view kTexturedShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragment;
void main() { fragment = texture(picture, vUv) * vColor; })";

constexpr std::string_view kPlainShader = R"(
in vec4 vColor;
out vec4 fragment;
void main() { fragment = vColor; })";

/// How far in front of and behind the screen's plane a model may reach, in world units.
constexpr float kDepthReach = 4;
/// Text is rasterised at the next larger step once it is enlarged by more than this.
constexpr float kMostEnlargement = 1.25F;

// Rounds the two corners rather than the size, so that neighbouring clips meet without a gap. An
// inverted rectangle is cut to size 0, as GL rejects a negative one. The scissor test stays on;
// the caller switches it off.
void ScissorTo(const Rect& world) {
    const glm::ivec2 min(glm::round(UiSpace::WorldToPixel(world.min)));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(UiSpace::WorldToPixel(world.max))) - min, 0);
    const glm::ivec2 origin = System<Screen>().Origin() + min;
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, size.x, size.y);
}

}  // namespace

Canvas::Canvas()
    : m_textured(kVertexShader, kTexturedShader), m_plain(kVertexShader, kPlainShader), m_buffer({2, 2, 4}) {}

void Canvas::Place(const Affine& toWorld, Color tint, const Rect& clip) {
    m_toWorld = toWorld;
    m_tint = tint;
    m_clip = clip;
}

float Canvas::PixelsPerUnit() const {
    const Vec2 scale = m_toWorld.Scale();
    return std::max(scale.x, scale.y) * UiSpace::PixelsPerWorld();
}

// Say the screen has 2 pixels per unit: a placement above 2.5 gets 4, one above 1.25 gets 2, and
// anything smaller gets 1. There are no further steps.
float Canvas::SteadyPixelsPerUnit() const {
    const float normal = UiSpace::PixelsPerUnit();
    const float needed = PixelsPerUnit() / kMostEnlargement;
    return needed > normal ? normal * 2 : needed > normal / 2 ? normal : normal / 2;
}

Vec2 Canvas::OnPixelRow(Vec2 point) const {
    // A tilted baseline has no single row to lie on, and a placement without height would divide
    // by zero below.
    if (m_toWorld.xAxis.y != 0 || m_toWorld.yAxis.y == 0) return point;
    const float row = UiSpace::WorldToPixel(m_toWorld.Point(point)).y;
    return {point.x, point.y + (std::round(row) - row) / (m_toWorld.yAxis.y * UiSpace::PixelsPerWorld())};
}

Canvas::Vertex Canvas::MakeVertex(const Patch::Corner& corner, const Brush& brush) const {
    const Brush::Shade& shade = brush.shade;
    const Color color =
        m_tint * brush.color * Lerp(kWhite, shade.color, (shade.top - corner.position.y) / (shade.top - shade.bottom));
    // With premultiplied alpha, light that covers nothing is added.
    return {m_toWorld.Point(corner.position), corner.uv, Color(Vec3(color) * color.a, brush.additive ? 0 : color.a)};
}

void Canvas::Fill(const Patch& patch, const Brush& brush) {
    const auto corners = patch.Corners();
    if (corners.size() < 3) return;
    const Batch batch{brush.texture, m_clip, brush.wraps, !brush.isOpaque || m_tint.a * brush.color.a < 1};
    // Must come before `m_batch` changes, as Flush draws the waiting triangles with the old one.
    if (batch != m_batch) Flush();
    m_batch = batch;

    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    for (const Patch::Corner& corner : corners) m_vertices.push_back(MakeVertex(corner, brush));
    // A fan, which is enough because patches are convex: corners 8 to 11 give 8 9 10 and 8 10 11.
    for (std::uint32_t last = first + 2; last < m_vertices.size(); ++last)
        m_indices.insert(m_indices.end(), {first, last - 1, last});
}

void Canvas::UseBatchMaterial() const {
    const ShaderProgram& program = m_batch.texture ? m_textured : m_plain;
    program.Use();
    const Rect world = UiSpace::WorldArea();
    program.Set("center", world.Center());
    program.Set("halfWorld", world.Size() / 2.0F);
    m_batch.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    // Colours are already multiplied by alpha. An additive vertex has alpha 0 and so keeps all of
    // what lies beneath, which lets additive and ordinary patches share a batch.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (!m_batch.texture) return;
    m_batch.texture->Bind();
    // Wrapping is stored with the texture and not the program, so it is set anew for each batch,
    // after Bind.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, m_batch.wraps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Canvas::Flush() {
    if (m_vertices.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    ScissorTo(m_batch.clip);
    UseBatchMaterial();
    m_buffer.Write(std::as_bytes(std::span(m_vertices)), m_indices);
    m_buffer.Draw(0, m_indices.size());
    glDisable(GL_SCISSOR_TEST);
    m_vertices.clear();
    m_indices.clear();
}

void Canvas::Draw(Drawable& drawable, const Affine& pose, float alpha, const Rect& clip) {
    Flush();
    ScissorTo(clip);
    // GL clears depth only while writing it is allowed, and only inside the scissor.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    const Rect world = UiSpace::WorldArea();
    const Mat4 view(Vec4(pose.xAxis, 0, 0), Vec4(pose.yAxis, 0, 0), Vec4(0, 0, 1, 0),
                    Vec4(pose.origin, kDepthReach, 1));
    drawable.Draw(
        {view, glm::ortho(world.min.x, world.max.x, world.min.y, world.max.y, 0.0F, 2 * kDepthReach), alpha, true});
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine
