#pragma once

#include "Engine/scene/Component.h"
#include "Script/player/records/LobbyRecords.h"

namespace Engine {
class ScrollView;
}

namespace VOzizevode {

enum class START_ICON_TYPE { NONE, MYDECK, INVENTORY, CHANGE };

/// The card of a Varur in the lobby, with the menu that a tap opens below it. Giving it a Varur closes the menu, so
/// that its buttons were always chosen for the Varur and the deck that they act on.
class UI_VarurIcon final : public Component {
public:
    /// A blank card, as the last child of `parent`.
    static UI_VarurIcon& Spawn(Node& parent);

    void SetMyDeckData(const UI_VarurListInfo& entry);
    /// `mine` is false for a Varur that is not owned, which is shown grey and locked.
    void SetInventoryData(const UI_VarurListInfo& entry, bool mine);
    /// The card of the Varur that waits for a slot. It takes no taps.
    void SetChangeData(const UI_VarurListInfo& entry);
    const UI_VarurListInfo& GetData() const { return data; }

    void dragScrollViewComponentSetting(ScrollView* horizontal, ScrollView* vertical);
    void RedDotSetting(bool on);
    void CloseMenu();

    /// The slot of a deck card.
    int SlotNum = 0;
    /// While set, a tap on a deck card gives its slot to the waiting Varur.
    bool CanClick = false;

private:
    template <class T>
    T& Part(std::string_view path) const;
    void SetShown(std::string_view path, bool shown) const;

    void Init();
    void Show(const UI_VarurListInfo& entry, START_ICON_TYPE role, bool mine);
    void UnitSetting();

    void OnCardTap();
    void ButtonActive();
    void OpenMenu();
    bool DeckCheck() const;
    bool CanExchange() const;
    void InfoButtonClick();
    void UseButtonClick();
    void ExchangeButtonClick();

    UI_VarurListInfo data;
    START_ICON_TYPE type = START_ICON_TYPE::NONE;
    bool CanUpgrade = false;
    bool IsMax = false;
    bool IsUnLock = true;
    bool IsButtonActive = false;
};

}  // namespace VOzizevode
