#pragma once

#include <array>

#include "Script/UI/Popup/run/Reel.h"
#include "Script/UI/UIPopupBase.h"

namespace Engine {
class Panel;
}

namespace VOzizevode {

/// Three reels that spin and stop from left to right, after which the player takes what one of them shows, or watches
/// an advertisement for another spin. One popup serves one spin. Its template uses "Prefabs/UI/Run/Reels".
class ReelPopup : public UIPopupBase {
public:
    static constexpr int kReels = 3;

    bool OnEnter() override;
    void AniStart();
    /// Shows or hides the three select buttons and the retry button.
    void SelectButtonActive(bool _Active);
    /// Says over each reel what taking it would do.
    void SlotState();
    /// The id on which a reel stops; 0 when its rows gave none.
    int Pick(int reel) const { return arrSlotList.at(reel).at(SelectNum.at(reel)); }

protected:
    ReelPopup(int depthStep, int titleText, int infoText)
        : UIPopupBase(depthStep), m_titleText(titleText), m_infoText(infoText) {}

    bool RegisterControls() override;
    /// Fills every cell by `draw(reel)` and chooses where the reels stop: each on its first draw.
    void DrawReels(const std::function<int(int)>& draw);
    /// Calls `show(id, suffix)` for every cell; its controls' names end in that suffix, "1_4".
    void ForEachCell(const std::function<void(int, const std::string&)>& show) const;

    /// "+2" or "MAX" for what the run has already; empty for what is new.
    virtual std::string StateOf(int id) const = 0;
    virtual void Take(int reel) = 0;
    virtual void Retry() = 0;

private:
    void btn_SelectButton_onClick(int reel);
    Routine SlotAnimation();
    void ShowReel(int index, const Reel& reel);
    Node& ReelFrame(int reel) const;

    int m_titleText;
    int m_infoText;
    std::array<std::array<int, Reel::kCells>, kReels> arrSlotList{};
    std::array<int, kReels> SelectNum{};
    std::array<Ref<Panel>, kReels> SlotPanel;
};

}  // namespace VOzizevode
