#pragma once

#include <cstdint>
#include <vector>

#include "Engine/render/ShaderProgram.h"
#include "Engine/render/VertexBuffer.h"
#include "Engine/ui/Affine.h"
#include "Engine/ui/draw/Patch.h"

namespace Engine {

class Drawable;
class Texture;

/// How a patch is filled.
struct Brush {
    /// A tint that sets in at the height `top` and is full at `bottom`.
    struct Shade {
        Color color = kWhite;
        float top = 1;
        float bottom = 0;
    };

    const Texture* texture =
        nullptr;  ///< Premultiplied. Without one the colour alone is painted, which is much faster.
    Color color = kWhite;
    Shade shade{};
    bool additive = false;
    bool wraps = false;
    bool isOpaque = false;  ///< The texture has no transparency, so blending can be spared.
};

/// Gathers what widgets paint into as few draw calls as their order allows. Made and used only while drawing.
class Canvas {
public:
    Canvas();

    /// Sets where what follows is painted, what multiplies its colours, and the part of the world it may cover.
    void Place(const Affine& toWorld, Color tint, const Rect& clip);
    void Fill(const Patch& patch, const Brush& brush);
    /// Draws a model or particles over all that was painted so far, moved by `pose` from where they stand.
    void Draw(Drawable& drawable, const Affine& pose, float alpha, const Rect& clip);
    void Flush();

    /// Of the present placement.
    float PixelsPerUnit() const;
    /// The same in steps of two from the screen's own, so that text is not rasterised anew all through a tween.
    float SteadyPixelsPerUnit() const;
    /// The nearest point that lies between two rows of pixels, where a baseline is sharp.
    Vec2 OnPixelRow(Vec2 point) const;

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// What all of one draw call has in common.
    struct Batch {
        const Texture* texture = nullptr;
        Rect clip;
        bool wraps = false;
        bool blends = true;
        bool operator==(const Batch&) const = default;
    };

    void UseBatchMaterial() const;
    Vertex MakeVertex(const Patch::Corner& corner, const Brush& brush) const;

    ShaderProgram m_textured;
    ShaderProgram m_plain;
    VertexBuffer m_buffer;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    Batch m_batch;
    Affine m_toWorld;
    Color m_tint = kWhite;
    Rect m_clip;
};

}  // namespace Engine
