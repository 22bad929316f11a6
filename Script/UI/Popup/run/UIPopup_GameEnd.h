#pragma once

#include <vector>

#include "Script/UI/GaugeSound.h"
#include "Script/UI/UIPopupBase.h"
#include "Script/player/records/RunScreenRecords.h"

namespace Engine {
class ParticleSystem;
}

namespace VOzizevode {

/// The result of a settled run: the floor reached, the account's experience, and the rewards one by one. The gifts of
/// the levels gained are granted here, as it opens. It stays until the game scene is left.
class UIPopup_GameEnd final : public UIPopupBase {
public:
    UIPopup_GameEnd() : UIPopupBase(8) {}

    bool OnEnter() override;
    void OnLeave() override { m_gaugeSound.Stop(); }
    void DataSetting(const UI_GameResultPopupData& result);
    /// Reports each fifth level among the last `UpCount` up to `CurLevel`.
    static void ReportAchievement(int CurLevel, int UpCount);

private:
    bool RegisterControls() override;
    void btn_Exit_onClick();

    void ShowChapter();
    void PopupDataSetting();
    void SetListItem(int num, bool IsVarur);
    void ShowLevel(int levelsToCome);
    void FlashLevelUp(int levelsToCome);
    void LevelUPPushOn();
    Routine ResultAniProcess();
    Routine CoFillExperience();

    UI_GameResultPopupData data;
    Ref<ProgressBar> ExpSlider;
    Ref<Node> LevelupObj;  ///< The flash over the bar.
    Ref<ParticleSystem> levelupEff;
    Ref<Node> grid;
    std::vector<Ref<Node>> lstListItem;
    Ref<Node> LevelUp;  ///< The panel with the gifts.
    GaugeSound m_gaugeSound;
};

}  // namespace VOzizevode
