// Gathers the flat pictures of a pass (particles, glows, shadows) and draws them together: `RenderPass::stamps`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/render/ShaderProgram.h"
#include "Engine/render/Texture.h"
#include "Engine/render/VertexBuffer.h"

namespace Engine {

struct DrawContext;
struct Stamp;

/// A parallelogram in the world. The picture's right and top edges lie at `right` and `up` from the centre.
struct Quad {
    Vec3 center, right, up;
};

class StampPainter {
public:
    /// Stamps are drawn layer by layer, and within one in the order in which they came.
    enum class Layer { Shadow, Ring, Decoration, Particle };

    struct Style {
        const Texture* texture = nullptr;
        Layer layer = Layer::Particle;
        /// Drawn over the models, even those in front of it.
        bool onTop = false;
        /// 0 covers what is behind it, 1 adds its light to it.
        float additive = 0;
    };

    /// What lies on the ground is raised by this much, clear of the ground's own patches.
    static constexpr float kGroundLift = 0.04F;

    StampPainter();

    const Texture& TextureOf(const Stamp& stamp);
    /// The picture at a resource path; null when there is none.
    const Texture* TextureOf(const std::string& path);

    void Add(const Quad& quad, Color color, const Style& style);
    void Flush(const DrawContext& context);

private:
    struct Entry {
        Quad quad;
        Color color;
        Style style;
    };
    struct Vertex {
        Vec3 position;
        Vec3 uvAndCover;
        Color color;
    };

    void Upload(float alpha);

    ShaderProgram m_program;
    VertexBuffer m_buffer{3, 3, 4};
    std::map<const Stamp*, std::unique_ptr<Texture>> m_stamps;
    std::map<std::string, std::unique_ptr<Texture>> m_pictures;
    std::vector<Entry> m_entries;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

}  // namespace Engine
