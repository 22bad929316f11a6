/*
 * Turns each of three buttons into one message to the scene. DataSetting has to supply the event
 * id before the player taps, because the handlers read it at that moment and not when they are
 * bound. Rest and repair send the id itself, while the level-up first looks up its row here.
 */
#include "Script/UI/Popup/run/UIPopup_Campfire.h"

#include "Script/player/LocalText.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/EventTables.h"

namespace VOzizevode {
namespace {

constexpr std::pair<const char*, int> kTexts[] = {{"txt_Title", 900000175},        {"txt_Info", 900000384},
                                                  {"txt_Sleep", 900000385},        {"txt_SleepInfo", 900000386},
                                                  {"txt_RepairNexus", 900000387},  {"txt_RepairNexuspInfo", 900000388},
                                                  {"txt_VarurUpgrade", 900000236}, {"txt_VarurUpgradeInfo", 900002010}};

}  // namespace

bool UIPopup_Campfire::OnEnter() {
    UIPopupBase::OnEnter();
    for (const auto& [label, text] : kTexts) SetLabelTxt(label, LocalText(text));
    LowerOnTallScreen("Top/Panel/Title");
    return true;
}

bool UIPopup_Campfire::RegisterControls() {
    OnTap("btn_Sleep", [this] { CloseAndSend(SceneMsgID::INGAME_CAMPFIRE_SLEEP, EventID); });
    OnTap("btn_RepairNexus", [this] { CloseAndSend(SceneMsgID::INGAME_CAMPFIRE_REPAIR_NEXUS, EventID); });
    OnTap("btn_VarurUpgrade", [this] { btn_VarurUpgrade_onClick(); });
    return true;
}

void UIPopup_Campfire::btn_VarurUpgrade_onClick() {
    const CampFireTable* fire = JTableHelper::GetCampFireTable(EventID);
    // Without a row there is nothing to level up, so the run goes back to the stage selection
    // instead of stopping at a closed popup.
    if (!fire) return CloseAndSend(SceneMsgID::INGAME_STAGE_SELECT_POPUP_OPEN);
    CloseAndSend(SceneMsgID::INGAME_OPEN_VARUR_LEVELUP, fire->m_nLevelUpVarurIdx, 1);
}

}  // namespace VOzizevode
