// What enemies leave behind.
#pragma once

#include <string>
#include <vector>

#include "Engine/core/OrderedMap.h"
#include "Engine/scene/Node.h"
#include "Script/framework/Prelude.h"
#include "Script/tables/TableIds.h"

namespace VOzizevode {

/// An amount of goods.
struct WealthInfo {
    int id = 0;
    WealthType type{};
    int value = 0;
};

/// Drops as they were rolled.
struct RandomItemInfo {
    std::vector<int> listRandUnits;            ///< A unit id for each card.
    OrderedMap<int, WealthInfo> dicRandItems;  ///< By goods id.
};

/// What one enemy of the current wave drops.
struct DropInfo {
    int idx = 0;  ///< The enemy's entity id.
    int fixedGold = 0;
    bool isShowFixGold = false;  ///< A coin is shown for the gold.
    bool isDrop = false;         ///< It has been dropped.
    RandomItemInfo randItems;
};

/// A drop that lies on the field.
struct DropObjectInfo {
    int dropIdx = 0;
    Ref<Node> dropObj;
};

/// The label over a dropped card.
struct DropNameInfo {
    Ref<Node> dropObj;
    std::string name;
    int grade = 0;
    int dropUnitIdx = 0;  ///< The drop's index.
};

}  // namespace VOzizevode
