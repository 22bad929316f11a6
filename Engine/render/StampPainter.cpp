/*
 * Draws flat textured quads in batches. Textures are made on first request, from a stamp's formula
 * or an image file, and kept as long as the painter. Quads gather in a list until the flush, which
 * sorts them by layer, writes them into one vertex buffer and makes one draw call for each run
 * that shares a texture and depth setting. The list holds bare texture pointers, so those textures
 * must last until the flush.
 */
#include "Engine/render/StampPainter.h"

#include "Engine/render/Drawable.h"
#include "Engine/render/Gl.h"
#include "Engine/render/Image.h"
#include "Engine/render/Stamp.h"

namespace Engine {
namespace {

constexpr int kStampPixels = 192;
constexpr std::size_t kIndicesPerQuad = 6;

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aUvAndCover;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
flat out vec4 vColor;
flat out float vCover;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUvAndCover.xy;
    vCover = aUvAndCover.z;
    vColor = aColor;
})";

// A stamp's texel is (shade, white, -, alpha); a picture's is a colour.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2D uTexture;
uniform bool uIsPicture;
in vec2 vUv;
flat in vec4 vColor;
flat in float vCover;
out vec4 oColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    vec3 color = uIsPicture ? vColor.rgb * texel.rgb : mix(vColor.rgb * texel.r, vec3(1.0), texel.g);
    oColor = vec4(color, vCover) * (vColor.a * texel.a);
})";

std::unique_ptr<Texture> Paint(const Stamp& stamp) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kStampPixels; ++y) {
        for (int x = 0; x < kStampPixels; ++x) {
            // Samples at texel centres and turns y over, since row 0 is the top of the picture: x
            // = 0, y = 0 gives (0.5 / 96 - 1, 191.5 / 96 - 1), about (-0.995, 0.995).
            const StampTexel texel = stamp.paint((Vec2(x, kStampPixels - 1 - y) + 0.5F) * (2.0F / kStampPixels) - 1.0F);
            for (const float value : {texel.shade, texel.white, 0.0F, texel.alpha}) {
                pixels.push_back(static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)));
            }
        }
    }
    return std::make_unique<Texture>(glm::ivec2(kStampPixels), pixels.data(), Texture::Options{.mipmaps = true});
}

}  // namespace

StampPainter::StampPainter() : m_program(kVertexSource, kFragmentSource) {}

const Texture& StampPainter::TextureOf(const Stamp& stamp) {
    auto& texture = m_stamps[&stamp];
    if (!texture) texture = Paint(stamp);
    return *texture;
}

const Texture* StampPainter::TextureOf(const std::string& path) {
    // A failed load leaves its null entry in the map, so a missing picture is tried once and not
    // at each request.
    const auto [entry, isNew] = m_pictures.try_emplace(path);
    if (const auto image = isNew ? Image::Load(path) : std::nullopt) {
        entry->second = std::make_unique<Texture>(image->size, image->pixels.data(), Texture::Options{.mipmaps = true});
    }
    return entry->second.get();
}

void StampPainter::Add(const Quad& quad, Color color, const Style& style) {
    if (color.a > 0) m_entries.push_back({quad, color, style});
}

void StampPainter::Upload(float alpha) {
    m_vertices.clear();
    m_indices.clear();
    for (const auto& [quad, color, style] : m_entries) {
        // The indices go in before the quad's own vertices, while the vertex count is still the
        // number of its first corner.
        for (const std::size_t corner : {0, 1, 2, 2, 1, 3}) m_indices.push_back(m_vertices.size() + corner);
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            // The colour's alpha is clamped before the pass's is applied: 1.5 in a pass at 0.5
            // gives 0.5, not 0.75.
            m_vertices.push_back({quad.center + quad.right * (2 * uv.x - 1) + quad.up * (1 - 2 * uv.y),
                                  Vec3(uv, 1 - style.additive), Color(Vec3(color), Clamp01(color.a) * alpha)});
        }
    }
    m_buffer.Write(std::as_bytes(std::span(m_vertices)), m_indices);
}

void StampPainter::Flush(const DrawContext& context) {
    if (m_entries.empty()) return;
    std::ranges::stable_sort(m_entries, {}, [](const Entry& entry) { return entry.style.layer; });
    Upload(context.alpha);
    m_program.Use();
    m_program.Set("uViewProjection", context.projection * context.view);
    // The shader's output is already multiplied by alpha, so the blend function in force has to be
    // the one for premultiplied colour; it is not set here.
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);

    for (auto first = m_entries.begin(); first != m_entries.end();) {
        const Style& style = first->style;
        const auto last = std::find_if(first, m_entries.end(), [&](const Entry& entry) {
            return entry.style.texture != style.texture || entry.style.onTop != style.onTop;
        });
        const auto isItsTexture = [&](const auto& picture) { return picture.second.get() == style.texture; };
        // A texture that was not loaded by path is read as a stamp's.
        m_program.Set("uIsPicture", static_cast<int>(std::ranges::any_of(m_pictures, isItsTexture)));
        style.texture->Bind();
        (style.onTop ? glDisable : glEnable)(GL_DEPTH_TEST);
        // Entry n owns indices 6n to 6n + 5, because the upload followed the sorted order.
        // Textures A, A, B give the ranges (0, 12) and (12, 6).
        m_buffer.Draw((first - m_entries.begin()) * kIndicesPerQuad, (last - first) * kIndicesPerQuad);
        first = last;
    }
    m_entries.clear();
}

}  // namespace Engine
