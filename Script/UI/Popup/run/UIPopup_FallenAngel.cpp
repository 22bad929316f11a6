/*
 * Draws at most one ability and offers it at the price of maximum health. DataSetting makes the
 * draw and either fills in the bargain or switches to ShowNoOffer. It has to follow OnEnter, whose
 * default texts ShowNoOffer replaces. The accept button sends the stored ability and price;
 * nothing is applied here.
 */
#include "Script/UI/Popup/run/UIPopup_FallenAngel.h"

#include "Script/UI/Popup/run/AbilityFace.h"
#include "Script/framework/WeightedDraw.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/EventTables.h"

namespace VOzizevode {
namespace {

constexpr std::pair<const char*, int> kTexts[] = {
    {"txt_Title", 900000177}, {"txt_Yes", 900000024}, {"txt_No", 900000251}, {"txt_Speech", 900002020}};
constexpr int kNoOfferText = 900002021;
constexpr int kWalkOnText = 900002022;

constexpr int kPartsInPercent = kRateScale / 100;

/// A SkillListTable id, or 0 when the angel has nothing to give.
int DrawAbility(const FallenAngleTable& bargain) {
    const AngleTable* odds = JTableHelper::GetAngleTable(bargain.m_nAngleIdx);
    if (!odds) return 0;
    // The band below the ability's is the level-up's, which the angel does not give.
    WeightedDraw band = WeightedDraw::Between(1, kRateScale);
    // The level-up band is tested first, and a draw that falls there or beyond the ability's band
    // gives nothing.
    if (band.Reaches(odds->m_nLevelUpVarurRate) || !band.Reaches(odds->m_nAbilityGroupRate)) return 0;
    const AbilityGroupTable* group = JTableHelper::GetAbilityGroupTable(odds->m_nAbilityGroupIdx);
    if (!group) return 0;

    const auto& ids = group->m_nCharacterGrowIdx;
    // Slots with id 0 are kept out of the choice. When no slot is chosen, the result is 0, the
    // same as for a missing row.
    const std::optional<std::size_t> entry =
        WeightedDraw::Between(0, kRateScale).Choose(group->m_nCharacterGrowRate, [&](std::size_t slot) {
            return ids[slot] != 0;
        });
    return entry ? ids[*entry] : 0;
}

}  // namespace

bool UIPopup_FallenAngel::OnEnter() {
    UIPopupBase::OnEnter();
    for (const auto& [label, text] : kTexts) SetLabelTxt(label, LocalText(text));
    LowerOnTallScreen("Top/Panel/Title");
    return true;
}

bool UIPopup_FallenAngel::RegisterControls() {
    OnTap("btn_Yes", [this] { btn_Yes_onClick(); });
    OnTap("btn_No", [this] { CloseAndSend(SceneMsgID::INGAME_STAGE_SELECT_POPUP_OPEN); });
    return true;
}

void UIPopup_FallenAngel::DataSetting(int eventId) {
    const FallenAngleTable* bargain = JTableHelper::GetFallenAngleTable(eventId);
    const int ability = bargain ? DrawAbility(*bargain) : 0;
    const CharacterGrowTable* face = ability != 0 ? AbilityFace(ability) : nullptr;
    // From here on the pointers need no further checks: a face exists only for a nonzero ability
    // whose SkillListTable row was found, and such an ability only comes from an existing bargain.
    if (!face) return ShowNoOffer();

    skill_id = ability;
    reduce_hp_per = bargain->m_nMaxHPReducePer;
    // The label shows whole percent: 1550 parts appear as 15. The message sent on acceptance
    // carries the unrounded value.
    SetLabelTxt("txt_Status", fmt::format("MAX HP -{}", reduce_hp_per / kPartsInPercent));
    SetLabelTxt("txt_Info", LocalText(JTableHelper::GetSkillListTable(ability)->m_nLocalTableIndex));
    SetSpriteImg("img_icon_Ability", face->m_szIconName);
    SetLabelTxt("txt_Ability_Name", LocalText(face->m_nLocalTableIndex));
}

void UIPopup_FallenAngel::ShowNoOffer() {
    SetLabelTxt("txt_Speech", LocalText(kNoOfferText));
    SetLabelTxt("txt_No", LocalText(kWalkOnText));
    NodeAt("Center/Panel/Offer").SetActive(false);
    // With this button gone, the empty ability id cannot be sent.
    UIObjectOnOff("btn_Yes", false);
}

void UIPopup_FallenAngel::btn_Yes_onClick() {
    CloseAndSend(SceneMsgID::INGAME_OPEN_FALLENANGEL_SKILL_SELECT, skill_id, reduce_hp_per);
}

}  // namespace VOzizevode
