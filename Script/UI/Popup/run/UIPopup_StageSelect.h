#pragma once

#include <array>

#include "Script/UI/UIPopupBase.h"
#include "Script/tables/rows/TableEnums.h"

namespace Engine {
class Tween;
}

namespace VOzizevode {

struct StageInfo;

/// The crossroads: the two stages of the next floor and the four beyond them, or the one way to the last boss. A choice
/// climbs the tree at once; the popup then withdraws, and asks for the next stage.
class UIPopup_StageSelect final : public UIPopupBase {
public:
    enum class eUIPOPUP_STAGE_TYPE { NOT_BOSS, BOSS };

    UIPopup_StageSelect() : UIPopupBase(7) {}

    bool OnEnter() override;
    /// `isLock` hides the four stages beyond the next.
    void DataSetting(bool isLock);

private:
    /// In the order in which they come in: the background, the title, the stages, the buttons.
    using Parts = std::array<Ref<Tween>, 4>;

    bool RegisterControls() override;
    Parts InitShowControll(const std::array<const char*, 4>& controls);
    void SetNextNextIcon(const StageInfo& current, bool isLock);
    void ShowLand();
    void btn_Side_onClick(eSelectDirType dir);
    void btn_FinalBoss();

    const Parts& ShownParts() const { return m_parts.at(static_cast<std::size_t>(stageType)); }
    Routine CoShowForward();
    Routine CoPlaySelectImage(eSelectDirType dir);
    Routine CoShowReverse();
    void ExitPopup();

    eUIPOPUP_STAGE_TYPE stageType = eUIPOPUP_STAGE_TYPE::NOT_BOSS;
    std::array<Parts, 2> m_parts;  ///< By layout.
    Ref<Node> obj_eventNormal;
    Ref<Node> obj_eventBoss;
};

}  // namespace VOzizevode
