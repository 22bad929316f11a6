#pragma once

#include "Script/UI/Popup/run/ReelPopup.h"

namespace VOzizevode {

/// The reward of a run's level: three reels of Varur, of which the first holds the deck's own. The one taken grows
/// stronger for this run, joins the deck, or replaces one of a full deck. The saved collection is not touched.
class UIPopup_VarurLevelUp final : public ReelPopup {
public:
    UIPopup_VarurLevelUp();

    bool OnEnter() override;
    /// Draws the reels. Unless it is a `Retry`, this spin uses up one of the `_repeatCount` picks.
    void DataSetting(int _lvUpVarurIdx, int _repeatCount, bool Retry);
    void SelectUISetting();
    void UnitSelect(int SlotNum);
    /// Puts the waiting pick into that slot of the deck.
    void MyDeckSlotSetting(int SlotNum);

private:
    bool RegisterControls() override;
    std::string StateOf(int id) const override;
    void Take(int reel) override { UnitSelect(reel); }
    void Retry() override;

    void ChangePageSetting(int SlotNum);
    /// Closes the popup, and goes on to the next pick or to the crossroads.
    void NextUI();
    static void InGameUISlotReset();

    int LvUpVarurIdx = 0;
    int RepeatCount = 0;    ///< Picks still to come after this one.
    int SelectSlotNum = 0;  ///< The reel whose pick waits for a slot.
    Ref<Node> SelectPage;
    Ref<Node> ChangePage;
};

}  // namespace VOzizevode
