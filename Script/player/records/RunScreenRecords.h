// The models of what the HUD and the popups of a run show.
#pragma once

#include "Engine/core/OrderedMap.h"
#include "Engine/scene/Node.h"
#include "Script/framework/Prelude.h"

namespace Engine {
class Label;
class Panel;
class ProgressBar;
}  // namespace Engine

namespace VOzizevode {

class Unit;

/// The bar over a unit.
struct UI_HPInfo {
    void Destroy() {
        Body = nullptr;
        HP = nullptr;
        Engine::Destroy(OBJ);
    }

    Ref<Panel> Body;
    Ref<ProgressBar> HP;
    Ref<Label> HpValue;
    Ref<Node> OBJ;
    Ref<Unit> Entity;
};

/// The label that follows a drop.
struct UI_DropItemInfo {
    void Destroy() {
        dropObj = nullptr;
        Body = nullptr;
        Engine::Destroy(OBJ);
    }

    Ref<Panel> Body;
    Ref<Node> OBJ;
    Ref<Node> dropObj;
    int idx = 0;
};

struct UI_SummonCoolTimeInfo {
    int slot = 0;
    float curTime = 0;  ///< Seconds.
    int maxTime = 0;
};

/// The black market's offer.
struct UI_BlackMarketData {
    bool IsVarur = false;
    int Idx = 0;          ///< A unit id or a goods id.
    bool IsRuby = false;  ///< Priced in rubies, not gold.
    int Count = 1;        ///< The amount of the goods, for the one price.
};

struct UI_GameResultPopupData {
    int ChatperIdx = 0;
    int MaxStage = 0;  ///< The floor reached.
    bool BestScore = false;
    float ExpBarGauge = 0;             ///< The experience bar before the run, 0 to 1.
    float NextExpBarGauge = 0;         ///< And after it.
    int LevelUPCount = 0;              ///< Account levels gained.
    OrderedMap<int, int> dicVarurIdx;  ///< Cards won, by unit id.
    OrderedMap<int, int> dicItemIdx;   ///< Amounts, by goods id.
};

}  // namespace VOzizevode
