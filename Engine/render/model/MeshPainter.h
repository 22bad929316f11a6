// Gathers the posed meshes of a pass and draws them with the model shaders: `RenderPass::meshes`.
#pragma once

#include <map>
#include <vector>

#include "Engine/render/ShaderProgram.h"
#include "Engine/render/model/Skeleton.h"

namespace Engine {

class Material;
class Mesh;
class Texture;
struct DrawContext;

class MeshPainter {
public:
    /// What it points to must last until the flush.
    struct Item {
        const Mesh* mesh;
        const Material* material;
        const Texture* texture;
        /// In the model's own units.
        float outlineWidth;
        int boneCount;
        /// From each bone's space to the world.
        BoneMatrices bones;
    };

    void Add(const Item& item) { m_items.push_back(item); }
    void Flush(const DrawContext& context);

private:
    void Draw(const Item& item, bool lit, const DrawContext& context);
    /// The shader with just these features, which keeps the common cases cheap on a software renderer.
    const ShaderProgram& ProgramWith(unsigned features);

    std::vector<Item> m_items;
    std::map<unsigned, ShaderProgram> m_programs;
};

}  // namespace Engine
