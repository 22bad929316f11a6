#pragma once

#include <array>
#include <map>
#include <vector>

#include "Engine/core/Routine.h"
#include "Script/lobby/collection/VarurOrder.h"
#include "Script/player/UserInfo.h"
#include "Script/player/records/LobbyRecords.h"

namespace Engine {
class GridLayout;
class Panel;
class ScrollView;
class TableLayout;
}  // namespace Engine

namespace VOzizevode {

enum class UI_INVENTORY_TAB_TYPE { VARUR, EXCHANGE };

/// What the lobby's Varur page keeps during a visit. Its operations are `UI_Lobby`'s.
struct VarurPage {
    /// By slot. The card of an empty slot is hidden.
    std::array<UI_VarurListInfo, UserInfo::kDeckSize> lstMyDeck;
    /// Every Varur, owned or not, in the order of the grid. The cards stand still; sorting moves the Varur among them.
    std::vector<UI_VarurListInfo> lstInventory;
    /// From a unit id to its place in `lstInventory`.
    std::map<int, int> dicInventoryHash;

    Ref<GridLayout> DeckGrid;
    Ref<GridLayout> InventoryGrid;
    Ref<TableLayout> VarurPageTable;
    Ref<Panel> VarurScrollPanel;
    Ref<ScrollView> VarurScrollCom;
    Ref<Node> VarurPiece;
    Ref<Node> PieceGacha;

    /// What shows while the player chooses which Varur of a full deck makes way.
    Ref<Node> VarurChangeBody;
    Ref<Node> ChangePivot;
    Ref<UI_VarurIcon> changeVarurIcon;

    RoutineHandle viewCheck;
};

}  // namespace VOzizevode
