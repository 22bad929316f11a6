/*
 * Shows one ability with its icon, level and bonus, and plays a sound as it appears. It does not
 * close itself: the button and the back key both send a scene event and leave the rest to its
 * receiver.
 */
#include "Script/UI/Popup/collection/UIPopup_AbilityResult.h"

#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/lobby/collection/AbilityDisplay.h"
#include "Script/lobby/collection/VarurProgress.h"
#include "Script/player/LocalText.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

constexpr int kTitleText = 900000055;
constexpr int kConfirmText = 900000396;

}  // namespace

bool UIPopup_AbilityResult::RegisterControls() {
    OnTap("btn_Back", [this] { OnBackKey(); });
    return true;
}

void UIPopup_AbilityResult::DataSetting(int idx, int SlotNum) {
    SetLabelTxt("txt_Title", LocalText(kTitleText));
    SetLabelTxt("txt_Back", LocalText(kConfirmText));
    const CharacterGrowTable* ability = JTableHelper::GetCharacterGrowTable(idx);
    // For an index that the table lacks, only the title and the button's text are set, and no
    // sound plays.
    if (!ability) return;
    SetSpriteImg("img_Ability", AbilityBackground(SlotNum));
    SetSpriteImg("img_Icon", ability->m_szIconName);
    SetLabelTxt("txt_Level", LevelText(AbilityLevel(idx)));
    // The ability's text stands on the first line and the bonus it gives in this slot on the
    // second.
    SetLabelTxt("txt_Ability",
                fmt::format("{}\n{}", LocalText(ability->m_nLocalTableIndex), BonusText(*ability, SlotNum)));
    SoundMgr::Instance().PlaySFXUI(Sfx::Reveal);
}

void UIPopup_AbilityResult::OnBackKey() {
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::ABILITY_UPGRADE_RESULT_POPUP_CLOSE);
}

}  // namespace VOzizevode
