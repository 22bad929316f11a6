/*
 * Poses a shared, constant model description and hands it to a render pass with this component's
 * own material. The pose is solved afresh for each submission and each bone query, from the posers
 * and the current time.
 */
#include "Engine/render/model/Model.h"

#include "Engine/core/Time.h"
#include "Engine/render/model/ModelData.h"
#include "Engine/scene/Node.h"

namespace Engine {

Model::Settings Model::Settings::Read(const Json& json) {
    Settings settings{std::make_shared<const ModelData>(json), Material()};
    settings.material.ReadOverrides(json);
    return settings;
}

BoneMatrices Model::SolvePose() const {
    Pose pose{};
    // Posers work on one pose in list order, so later ones see what earlier ones left; empty slots
    // are skipped.
    for (const Poser* poser : m_posers) {
        if (poser) poser->Apply(m_data->skeleton, pose);
    }
    return m_data->skeleton.Solve(pose, Time::PreciseNow());
}

std::optional<Mat4> Model::BoneToWorld(std::string_view bone) const {
    const auto index = m_data->skeleton.Find(bone);
    if (!index) return std::nullopt;
    return GetNode().WorldMatrix() * m_data->ToNode() * SolvePose()[*index];
}

std::optional<Renderer::Bounds> Model::WorldBounds() const {
    const Vec3 scale = glm::abs(GetNode().WorldScale());
    // The largest scale serves all axes, with mirroring ignored: (1, -3, 2) multiplies the reach
    // by 3.
    return Bounds{GetNode().Position(), m_data->Reach() * std::max({scale.x, scale.y, scale.z})};
}

void Model::Submit(RenderPass& pass) const {
    m_data->Submit(pass, GetNode().WorldMatrix(), SolvePose(), material);
}

}  // namespace Engine
