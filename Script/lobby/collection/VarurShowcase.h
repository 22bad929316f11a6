#pragma once

#include "Engine/scene/Component.h"
#include "Script/framework/Prelude.h"

namespace Engine {
class Animation;
}

namespace VOzizevode {

struct UnitBaseTable;

/// Shows a Varur alive on a pedestal, in the light of its grade. Its template is Prefabs/UI/Collection/Showcase.
class VarurShowcase final : public Component {
public:
    void Show(const UnitBaseTable& varur);
    /// Bursts into stars, and has the Varur jump for joy from now on.
    void Celebrate();

private:
    void PlaceBody(const UnitBaseTable& varur);

    Ref<Animation> m_animation;
};

}  // namespace VOzizevode
