// Draws a figure, a prop or a whole arena that a template describes as coloured shapes on bones (docs/models.md).
// Its pose is worked out only when it is drawn or asked for.
#pragma once

#include <memory>

#include "Engine/render/Renderer.h"
#include "Engine/render/model/Skeleton.h"

namespace Engine {

class ModelData;

/// Something that moves a model's bones.
class Poser {
public:
    /// Changes the channels that it has a say in.
    virtual void Apply(const Skeleton& skeleton, Pose& pose) const = 0;

protected:
    ~Poser() = default;
};

class Model final : public Renderer {
public:
    struct Settings {
        std::shared_ptr<const ModelData> data;
        Material material;

        static Settings Read(const Json& json);
    };

    explicit Model(const Settings& settings) : Renderer(settings.material), m_data(settings.data) {}

    const ModelData& Data() const { return *m_data; }

    /// Shows a ring of that colour round the model's shadow; a clear colour shows none.
    void SetTeamColor(Color color) { material.SetColor(Property::kTeamColor, color); }

    /// Posers apply in the order in which they were added.
    void AddPoser(Ref<const Poser> poser) { m_posers.push_back(poser); }
    /// From a bone's space to the world's, as it is posed now; nothing for an unknown bone.
    std::optional<Mat4> BoneToWorld(std::string_view bone) const;

    std::optional<Bounds> WorldBounds() const override;
    void Submit(RenderPass& pass) const override;

private:
    BoneMatrices SolvePose() const;

    std::shared_ptr<const ModelData> m_data;
    std::vector<Ref<const Poser>> m_posers;
};

}  // namespace Engine
