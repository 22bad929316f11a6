// The models of the lobby's lists and effects.
#pragma once

#include <memory>

#include "Engine/scene/Node.h"
#include "Script/framework/Prelude.h"
#include "Script/player/UnitData.h"
#include "Script/tables/JTableHelper.h"

namespace Engine {
class RotationTween;
}  // namespace Engine

namespace VOzizevode {

class UI_VarurIcon;

/// Which goods fly to the top bar, and between which points of the world.
struct GoodsEffectInfo {
    bool IsCoin = false;
    bool IsStamina = false;
    bool IsDia = false;
    Vec3 CoinStartPos{0};
    Vec3 CoinEndPos{0};
    Vec3 StaminaStartPos{0};
    Vec3 StaminaEndPos{0};
    Vec3 DiaStartPos{0};
    Vec3 DiaEndPos{0};

    /// Lets these goods fly from `start`, if they are gold, stamina or rubies.
    GoodsEffectInfo& Add(RowId goodsId, Vec3 start) {
        switch (static_cast<WealthType>(goodsId.value)) {
            case WealthType::GOLD: IsCoin = true, CoinStartPos = start; break;
            case WealthType::STAMINA: IsStamina = true, StaminaStartPos = start; break;
            case WealthType::RUBY: IsDia = true, DiaStartPos = start; break;
            default: break;
        }
        return *this;
    }
};

struct UI_AbilityInfo {
    int idx = 0;  ///< CharacterGrowTable id.
    int MaxLevel = 0;
    Ref<Node> obj;  ///< The roulette's highlight on its slot.
};

template <class Row>
struct UI_GiftData {
    const Row* tbData = nullptr;
    bool IsOpen = false;   ///< It has been taken.
    bool CanOpen = false;  ///< It may be taken.
};
using UI_LevelGiftData = UI_GiftData<LevelResultTable>;
using UI_DirectionGiftData = UI_GiftData<LRRewardTable>;

/// One card of the collection.
struct UI_VarurListInfo {
    const UnitBaseTable* tbdata = nullptr;
    Ref<Node> ListObj;
    Ref<UI_VarurIcon> com;
    std::shared_ptr<UnitData> udata;
    Ref<RotationTween> twrCom;
};

}  // namespace VOzizevode
