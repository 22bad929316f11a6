#pragma once

#include "Engine/scene/Behaviour.h"
#include "Script/player/records/LobbyRecords.h"

namespace VOzizevode {

/// Flies five icons of each granted kind of goods to the top bar, and then destroys its node. The node's children
/// "Coin", "Stamina" and "Dia" hold the icons. `UI_Lobby::PackageBuyAni` starts one.
class GoodsEff final : public Behaviour {
public:
    void Setting(const GoodsEffectInfo& data);

private:
    void Launch(Node& group, Vec3 start, Vec3 end);
    Routine CoPlay(Ref<Node> obj, Vec3 _start, Vec3 _end, float _startDelay, bool _isLeft);
    void EndEff(Node& icon);

    int m_underWay = 0;
};

}  // namespace VOzizevode
