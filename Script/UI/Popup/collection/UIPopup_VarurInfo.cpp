/*
 * Describes one Varur and offers to upgrade or use it. DataSetting keeps a copy of the entry,
 * fills in the description and the stats that suit its kind, then decides which of the two buttons
 * can be pressed. The button handlers work from that copy and from the cost that ExpSetting
 * stored, so DataSetting has to come before any press. Both close the popup before they act.
 */
#include "Script/UI/Popup/collection/UIPopup_VarurInfo.h"

#include "Engine/ui/Sprite.h"
#include "Engine/ui/controls/ProgressBar.h"
#include "Script/UI/UI_Lobby.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/lobby/collection/GradeLook.h"
#include "Script/lobby/collection/VarurProgress.h"
#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/SkillTables.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

constexpr int kUpgradeText = 900000196;
constexpr int kUseText = 900000197;
constexpr int kSummonTimeText = 900000305;
constexpr int kLifeTimeText = 900000469;
constexpr int kManaGainText = 900000474;
constexpr int kRanksText = 900003200;

/// The notes on the three ranks of a run: their titles follow this text, and their controls this number.
constexpr int kFirstRankText = 900000307;
// Rank 0 puts text 900000307 into txt_StatTitle7, and rank 2 puts text 900000309 into
// txt_StatTitle9.
constexpr int kFirstRankLine = 7;

// Turns the skill's count into the mana shown: a count of 150 reads 1.5.
constexpr float kManaOfCharge = 0.01F;

constexpr UIPopup_VarurInfo::Action kUse{"btn_Use", "kit_button_leaf"};
constexpr UIPopup_VarurInfo::Action kUpgrade{"btn_Upgrade", "kit_button_lantern"};

}  // namespace

// Sets the face and the pressable state together, so that the two cannot disagree.
void UIPopup_VarurInfo::Offer(const Action& action, bool enabled) const {
    // Greyed rather than dimmed, so that a green button that does nothing cannot be taken for one that does.
    SetButtonImg(action.button, enabled ? action.face : "kit_button_grey");
    BtnOnOff(action.button, enabled);
}

bool UIPopup_VarurInfo::RegisterControls() {
    OnTap("btn_Upgrade", [this] { btn_Upgrade_onClick(); });
    OnTap("btn_Use", [this] { btn_Use_onClick(); });
    OnTap("btn_Close", [this] { ClosePopup(); });
    return true;
}

void UIPopup_VarurInfo::DataSetting(const UI_VarurListInfo& entry) {
    data = entry;
    ShowVarur(data, "txt_Title");
    if (!JTableHelper::GetUnitStatusTable(data.tbdata->m_nUnitStatusIdx) ||
        !JTableHelper::GetUnitGradeTable(data.tbdata->m_nGradeIndex.front())) {
        // The tables do not describe this Varur: nothing further is shown, and nothing can be done with it.
        Offer(kUse, false);
        // Both buttons are switched off explicitly, as this early return skips the code below that
        // would decide on them.
        Offer(kUpgrade, false);
        return;
    }
    DescriptionSetting();

    int line = 0;
    for (const Stat& stat : Stats()) ShowStat(line++, stat, fmt::format("{:g}", stat.value));
    HideStatsFrom(line);

    const auto& profile = CommonData::Instance();
    const int id = data.tbdata->m_nindex;
    SetLabelTxt("txt_Use", LocalText(kUseText));
    SetLabelTxt("txt_Upgrade", LocalText(kUpgradeText));
    // Only a Varur that the player owns and that is not yet in the current deck can be used.
    Offer(kUse, profile.gameUserInfo->FindVarur(id) && !profile.IsInCurrentDeck(id));
    ExpSetting();
}

void UIPopup_VarurInfo::DescriptionSetting() const {
    const UnitBaseTable& varur = *data.tbdata;
    const GradeLook& look = LookOf(varur.Grade());
    GetSpriteImg("img_GradeTag")->color = look.color;
    SetLabelTxt("txt_Grade", LocalText(look.nameText));
    SetLabelTxt("txt_des", LocalText(varur.m_nCharacterLocal));
    SetLabelTxt("txt_Type", LocalText(varur.m_nATKTargetLocal));
    SetLabelTxt("txt_Ranks", LocalText(kRanksText));
    for (int rank = 0; rank < std::ssize(varur.m_nUpGradeLocal); ++rank) {
        SetLabelTxt(fmt::format("txt_StatTitle{}", kFirstRankLine + rank), LocalText(kFirstRankText + rank));
        SetLabelTxt(fmt::format("txt_StatValue{}", kFirstRankLine + rank), LocalText(varur.m_nUpGradeLocal[rank]));
    }
}

// Chooses the stats by the Varur's kind. A missing table row or an unknown kind gives an empty
// list, with which DataSetting hides all the stat lines.
std::vector<VarurPopup::Stat> UIPopup_VarurInfo::Stats() const {
    const UnitLevelUpTable* level = JTableHelper::GetUnitLevel(data.udata->unitId, data.udata->level);
    const UnitGradeTable* grade = JTableHelper::GetUnitGradeTable(data.tbdata->m_nGradeIndex.front());
    if (!level || !grade) return {};
    const auto set = static_cast<StatSet>(data.tbdata->m_nUIType);
    if (set == StatSet::Fighter) return FighterStats(*level);

    const SkillTable* skill = JTableHelper::GetSkillTable(grade->m_nSkillTableIdx.front());
    if (!skill) return {};
    // Relies on FighterStats putting health first.
    const Stat health = FighterStats(*level).front();
    const Stat lifeTime{kLifeTimeText, "stat_life_time", static_cast<float>(grade->m_nAliveSec)};
    if (set == StatSet::Summoner) {
        return {health, {kSummonTimeText, "stat_cool_time", static_cast<float>(skill->m_nCoolTime)}, lifeTime};
    }
    if (set == StatSet::ManaSource) {
        return {health, lifeTime, {kManaGainText, "Mana_Icon", static_cast<float>(skill->m_nCount) * kManaOfCharge}};
    }
    return {};
}

// Without progress the upgrade is greyed and its effects are off, while the gauge, the counter and
// the cost keep what they had.
void UIPopup_VarurInfo::ExpSetting() {
    const auto progress = VarurProgress::Of(*data.udata);
    const bool canUpgrade = progress && progress->CanUpgrade();
    Offer(kUpgrade, canUpgrade);
    NodeAt("Center/btn_Upgrade/Eff").SetActive(canUpgrade);
    NodeAt("Center/Card/Exp/Eff").SetActive(canUpgrade);
    if (!progress) return;

    ComponentAt<ProgressBar>("Center/Card/Exp").SetValue(progress->Share());
    SetLabelTxt("txt_Exp", progress->Counter());
    SetSpriteImg("img_Exp", progress->BarSprite());
    SetSpriteImg("img_LevelUpCheck", progress->ArrowSprite());
    // Kept for btn_Upgrade_onClick, which pays this amount. At the highest level the label reads
    // x0, whatever the stored cost.
    UpgradeCost = progress->neededGold;
    SetLabelTxt("txt_Cost", fmt::format("x{}", progress->isMax ? 0 : UpgradeCost));
}

// The upgrade itself happens elsewhere: this takes the gold and, only if GoodsConsume agrees,
// sends the event with the entry.
void UIPopup_VarurInfo::btn_Upgrade_onClick() {
    ClosePopup();
    if (CommonData::Instance().GoodsConsume(WealthType::GOLD, UpgradeCost)) {
        SceneMgr::Instance().SendSceneEvent(SceneMsgID::VARUR_UPGRADE, data);
    }
}

void UIPopup_VarurInfo::btn_Use_onClick() {
    ClosePopup();
    UI_Lobby::Current()->VarurUse(data);
}

}  // namespace VOzizevode
