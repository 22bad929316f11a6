/*
 * Turns a model's description into shared data and draws it for each instance. The constructor
 * reads the bones first, then the shapes that refer to them; meshes and the reach are worked out
 * on first request and kept. Submit picks a mesh by how large the model appears, brings the bone
 * matrices into world space and queues the mesh. The same world matrices then place the decals,
 * and the shadow and team ring follow from the root bone alone.
 */
#include "Engine/render/model/ModelData.h"

#include "Engine/core/Json.h"
#include "Engine/render/Material.h"
#include "Engine/render/Palette.h"
#include "Engine/render/RenderPass.h"
#include "Engine/render/Stamp.h"

namespace Engine {
namespace {

/// For each detail, how far a flat piece may stray from a curved surface. In the field a world unit is about 77 of a
/// 720-pixel-wide screen's pixels, so there it strays by two pixels, which on shapes that small goes unseen.
constexpr float kTolerances[] = {0.026F, 0.013F, 0.002F};
/// The magnification at which the field is seen, and the outline's width there.
constexpr float kFieldMagnification = 0.066F;
constexpr float kOutlineWidth = 0.027F;
/// From these many times the field's magnification on, a model is seen larger, and from close by.
constexpr float kNearZoom = 1.3F;
constexpr float kCloseZoom = 1.8F;
/// Outlines grow with the model, but less than it does.
constexpr float kOutlineThinning = -0.22F;
// Compared with Reach, which already includes the room for clips.
constexpr float kLargestFigure = 9;
constexpr float kRoomForClips = 1.2F;
// This is for the shadow under the whole model; decals that are shadows have an alpha of their own
// in Shapes.cpp.
constexpr float kShadowAlpha = 0.34F;
constexpr float kRingOverShadow = 1.12F;

// Takes the quad's centre and its two half-axes from the matrix's x and z columns, so a turn and
// unequal radii survive while the y axis is dropped. The lift keeps the quad just above the
// ground.
Quad Lying(const Mat4& matrix) {
    return {Vec3(matrix[3]) + kUp * StampPainter::kGroundLift, matrix[0], matrix[2]};
}

}  // namespace

// The palette comes first because the shapes and the ink are looked up in it, and the skeleton
// comes before the shapes because they find their bones in it by name.
ModelData::ModelData(const Json& json) {
    const Palette palette = Palette::Shared().With(json);
    json.Read("bones", skeleton);
    m_shapes = Shapes::Read(json["shapes"], skeleton, palette);
    m_ink = palette.Ink();
    // GetMesh and Submit divide by the scale, so 0 must not get through.
    if (json.Read("scale", m_scale) && m_scale <= 0) json.Fail("the scale must be above 0");
    json.Read("outline", m_outline);
    json.Read("shadow", m_shadowRadius);
    json.Read("lean", m_leans);
    if (const auto framing = json.Find("portrait")) {
        framing->Read("yaw", portrait.yaw);
        framing->Read("pitch", portrait.pitch);
        framing->Read("zoom", portrait.zoom);
        framing->Read("focus", portrait.focus);
    }
}

// The mesh is built before scaling, so the tolerance is divided by the scale: at scale 2 the
// field's 0.026 becomes 0.013, which is 0.026 again once drawn. A filled slot is not rebuilt, so
// later calls return the same mesh.
const Mesh& ModelData::GetMesh(Detail detail) const {
    const auto index = static_cast<int>(detail);
    if (!m_meshes[index]) m_meshes[index].emplace(m_shapes.parts, kTolerances[index] / m_scale, m_ink);
    return *m_meshes[index];
}

// At time 0 with an all-zero pose, spin, sway and bob add nothing. This builds the field mesh if
// it is not there yet.
std::vector<Vec3> ModelData::RestingPoints() const {
    const BoneMatrices bones = skeleton.Solve({}, 0);
    std::vector<Vec3> points;
    for (const Mesh::Vertex& vertex : GetMesh(Detail::Field).Vertices()) {
        points.emplace_back(bones[static_cast<int>(vertex.bone)] * Vec4(vertex.position, 1) * m_scale);
    }
    return points;
}

// Takes the farthest of the shadow's edge, the resting points and the decals, then adds 1.2 times
// the scale for movement. With scale 1 and a farthest point at 2, the reach is 3.2. The result is
// kept, so the points are gone through once.
float ModelData::Reach() const {
    if (m_reach) return *m_reach;
    float reach = m_shadowRadius * m_scale;
    for (const Vec3 point : RestingPoints()) reach = std::max(reach, glm::length(point));
    for (const Decal& decal : m_shapes.decals) {
        reach = std::max(reach, (glm::length(Vec3(decal.transform[3])) + glm::length(decal.transform[0])) * m_scale);
    }
    return m_reach.emplace(reach + kRoomForClips * m_scale);
}

bool ModelData::IsScenery() const {
    return Reach() > kLargestFigure;
}

void ModelData::Submit(RenderPass& pass, const Mat4& nodeToWorld, const BoneMatrices& bones,
                       const Material& material) const {
    const float whole = 1 - material.GetFloat(Property::kDissolve);
    // The zoom is 1 for an unscaled node at the field's magnification and 2 if that node is scaled
    // by 2. The model's own scale is not part of it.
    const float zoom = pass.Magnification(nodeToWorld[3]) * glm::length(nodeToWorld[1]) / kFieldMagnification;
    if (whole <= 0 || zoom <= 0) return;

    // IsScenery is asked last because its first call may have to build the field mesh. Scenery
    // above the close zoom falls back to the Near mesh.
    const bool close = zoom > kCloseZoom && !IsScenery();
    const Detail detail = close ? Detail::Close : zoom > kNearZoom ? Detail::Near : Detail::Field;
    // Only the close view thins the outline: at zoom 2 the factor is 2 to the power of -0.22,
    // about 0.86.
    MeshPainter::Item item{
        .mesh = &GetMesh(detail),
        .material = &material,
        .texture = material.mainTexture.empty() ? nullptr : pass.stamps.TextureOf(material.mainTexture),
        .outlineWidth = kOutlineWidth * m_outline * (close ? std::pow(zoom, kOutlineThinning) : 1) / m_scale,
        .boneCount = skeleton.Count(),
        .bones = bones};
    const Mat4 upright = nodeToWorld * ToNode();
    // The lean is applied after everything else, in world space. The footing below uses `upright`
    // instead, so the shadow does not lean with the body.
    const Mat4 toWorld = m_leans ? pass.Leaning(nodeToWorld[3]) * upright : upright;
    // From here on item.bones leads to world space, which SubmitDecals relies on.
    for (int i = 0; i < item.boneCount; ++i) item.bones[i] = toWorld * bones[i];
    pass.meshes.Add(item);

    const float alpha = whole * material.GetColor(Property::kColor, kWhite).a;
    SubmitDecals(pass, item.bones, alpha);
    if (m_shadowRadius > 0 && !pass.context.amongWidgets) SubmitFooting(pass, upright * bones[0], material, alpha);
}

void ModelData::SubmitDecals(RenderPass& pass, const BoneMatrices& toWorld, float alpha) const {
    for (const Decal& decal : m_shapes.decals) {
        // The x axis gives the one radius that a decal facing the eye has; a lying decal keeps
        // both of its radii through Lying.
        const Mat4 matrix = toWorld[decal.bone] * decal.transform;
        const float radius = glm::length(matrix[0]);
        // A glow comes forward, out of the solid that it surrounds.
        const Vec3 lifted = Vec3(matrix[3]) - Vec3(pass.eye[2]) * radius / 2.0F;
        pass.stamps.Add(decal.lying ? Lying(matrix) : pass.Billboard(lifted, radius),
                        decal.color * Color(1, 1, 1, alpha),
                        {.texture = &pass.stamps.TextureOf(*decal.stamp),
                         .layer = decal.lying ? StampPainter::Layer::Shadow : StampPainter::Layer::Decoration,
                         .additive = decal.additive});
    }
}

void ModelData::SubmitFooting(RenderPass& pass, const Mat4& rootToWorld, const Material& material, float alpha) const {
    // Height is dropped, so the shadow stays on the ground at y = 0 when the root rises. The
    // radius follows the root's x axis, so it also grows when the root is squashed.
    const Vec3 ground(rootToWorld[3].x, 0, rootToWorld[3].z);
    const float radius = m_shadowRadius * glm::length(rootToWorld[0]);
    const auto add = [&](std::string_view stamp, float size, Color color, StampPainter::Layer layer) {
        pass.stamps.Add(Lying(ComposeMatrix(ground, kNoRotation, Vec3(size))), color * Color(1, 1, 1, alpha),
                        {.texture = &pass.stamps.TextureOf(*Stamp::Find(stamp)), .layer = layer});
    };
    add("shadow", radius * kRingOverShadow, {Vec3(m_ink), kShadowAlpha}, StampPainter::Layer::Shadow);
    add("badge", radius * kRingOverShadow, material.GetColor(Property::kTeamColor), StampPainter::Layer::Ring);
}

}  // namespace Engine
