// What all instances of one model share: its bones, its shapes, and the meshes made of them when it is first drawn.
#pragma once

#include <optional>

#include "Engine/render/model/Mesh.h"
#include "Engine/render/model/Shapes.h"
#include "Engine/render/model/Skeleton.h"

namespace Engine {

class Material;
class RenderPass;

class ModelData {
public:
    /// A model has a mesh of few triangles for the field, a finer one for when it is seen larger, and a smooth one
    /// for when it is seen from close by.
    enum class Detail { Field, Near, Close };

    /// How the portrait sees the model. At zoom 1 the whole of it just fits.
    struct Framing {
        float yaw = 22;
        float pitch = 10;
        float zoom = 1;
        /// The point in the picture's middle: (0, 1) is the top of the unzoomed picture.
        Vec2 focus{0};
    };

    explicit ModelData(const Json& json);

    Skeleton skeleton;
    Framing portrait;

    const Mesh& GetMesh(Detail detail) const;
    /// Every corner of the field mesh at rest, in the node's space.
    std::vector<Vec3> RestingPoints() const;
    /// The radius about the node's origin that holds the model, with room for its clips.
    float Reach() const;
    /// Too large to be seen whole from close by.
    bool IsScenery() const;
    /// From the space of the bone matrices to the node's.
    Mat4 ToNode() const { return ComposeMatrix(kZero, kNoRotation, Vec3(m_scale)); }

    void Submit(RenderPass& pass, const Mat4& nodeToWorld, const BoneMatrices& bones, const Material& material) const;

private:
    void SubmitDecals(RenderPass& pass, const BoneMatrices& toWorld, float alpha) const;
    void SubmitFooting(RenderPass& pass, const Mat4& rootToWorld, const Material& material, float alpha) const;

    Shapes m_shapes;
    Color m_ink;
    float m_scale = 1;
    float m_outline = 1;
    float m_shadowRadius = 0;
    bool m_leans = false;
    mutable std::optional<Mesh> m_meshes[3];
    mutable std::optional<float> m_reach;
};

}  // namespace Engine
