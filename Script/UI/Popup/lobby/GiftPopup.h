#pragma once

#include <vector>

#include "Script/UI/UIPopupBase.h"
#include "Script/framework/messages/SceneMsgID.h"
#include "Script/player/records/LobbyRecords.h"

namespace Engine {
class Panel;
}

namespace VOzizevode {

/// What the two lists of one-time gifts share: a row of gifts to page through, the goods of the one in the middle, and
/// the buttons that take it, once or, for a video, twice over. `Row` is LevelResultTable or LRRewardTable.
template <class Row>
class GiftPopup : public UIPopupBase {
public:
    bool OnEnter() override;
    void OnUpdate() override { currNumSetting(); }
    void OnBackKey() override;

    /// The video has been watched.
    void AdSuccess() { ReceiveGift(true); }

protected:
    GiftPopup(SceneMsgID closeMessage, SceneMsgID adMessage)
        : UIPopupBase(8), m_closeMessage(closeMessage), m_adMessage(adMessage) {}

    /// Appends a gift, and returns its item for the caller to say what earns it.
    Node& AddGift(const Row& row, std::string_view sprite);
    /// Shows one of an item's labels "txt_Level", "txt_Direction" and "txt_Count".
    static void ShowLabel(const Node& item, std::string_view label, std::string_view text);
    /// Opens the list at the first gift that can be taken.
    void ShowList();

    virtual bool IsTaken(const Row& row) const = 0;
    /// Also saves the list.
    virtual void MarkTaken(const Row& row) = 0;
    /// What the player must do to earn it.
    virtual std::string Condition(const Row& row) const = 0;

private:
    bool RegisterControls() override;
    UI_GiftData<Row>* Entry(int index);
    void ShowState(int index);
    /// Follows the list to the gift in its middle.
    void currNumSetting();
    void GiftSetting();
    void buttonSetting(bool enabled);
    void ReceiveGift(bool ad);

    SceneMsgID m_closeMessage;
    SceneMsgID m_adMessage;
    Ref<Panel> scrollPanel;
    Ref<Node> scrollGrid;
    std::vector<UI_GiftData<Row>> lstGiftData;
    /// The entry in the middle. While the list is dragged past an end there may be none of that number.
    int CurNum = 0;
    /// The entry that was asked for; paging during its video does not change it.
    int GiftNum = 0;
};

}  // namespace VOzizevode
