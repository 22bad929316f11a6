/*
 * Presents the result of a run: experience, levels gained and items collected. DataSetting grants
 * the level-up gifts at once, builds the item list and starts ResultAniProcess, which plays back
 * what has already been decided. The animation waits for the gauge, reveals the items one by one,
 * enables the exit button and finally opens the level-up panel. The account level is already the
 * new one throughout, so earlier levels are found by counting back from it. DataSetting should run
 * once for each result, as every call grants the gifts again.
 */
#include "Script/UI/Popup/run/UIPopup_GameEnd.h"

#include "Engine/particles/ParticleSystem.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Panel.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/controls/ProgressBar.h"
#include "Engine/ui/layout/GridLayout.h"
#include "Engine/ui/tween/Tween.h"
#include "Script/UI/GiftSlots.h"
#include "Script/framework/resources/ResourceMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundIds.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/AccountTables.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Script/tables/rows/ShopTables.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

constexpr std::pair<const char*, int> kTexts[] = {{"txt_Title", 900000389},        {"txt_StageTitle", 900000390},
                                                  {"txt_GiftTitle", 900000257},    {"txt_Exit", 900000070},
                                                  {"txt_LevelUPTitle", 900000258}, {"txt_LevelEff", 900000258},
                                                  {"txt_Best", 900002050},         {"txt_Close", 900000396}};

constexpr float kRest = 0.5F;
constexpr float kItemInterval = 0.25F;
constexpr float kFillPerFrame = 0.01F;
constexpr float kLastFillPerFrame = 0.02F;
constexpr float kScrollStrength = 8;
constexpr int kLevelsPerAchievement = 5;

int AccountLevel() {
    return CommonData::Instance().gameUserInfo->USER_LEVEL;
}

void ScrollTo(const Node& item) {
    // The search starts at the item's parent, so a panel on the item itself would not be taken for
    // the scroll view.
    item.Parent()->GetComponentInParent<Panel>()->SpringToCenter(item, kScrollStrength);
}

void FillItem(const Node& item, std::string_view iconControl, std::string_view icon, int grade, int nameText,
              int count) {
    Node& picture = *item.Find(iconControl);
    picture.SetActive(true);
    picture.GetComponent<Sprite>()->SetSpriteName(icon);
    UIBase::GradeImgSetting(item.Find("img_GradeBG")->GetComponent<Sprite>(), grade);
    item.Find("txt_Name")->GetComponent<Label>()->SetText(fmt::format("{}\nx{}", LocalText(nameText), count));
}

}  // namespace

bool UIPopup_GameEnd::OnEnter() {
    UIPopupBase::OnEnter();
    for (const auto& [label, text] : kTexts) SetLabelTxt(label, LocalText(text));
    ExpSlider = &ComponentAt<ProgressBar>("Center/Panel/Exp");
    LevelupObj = &NodeAt("Center/Panel/Exp/Panel/LevelEff");
    levelupEff = &ComponentAt<ParticleSystem>("Center/Panel/Exp/img_ExpBG/ExpEff/LevelUpEff");
    grid = &NodeAt("Center/Panel/img_GiftBody/GiftScrollView/Grid");
    LevelUp = &NodeAt("LevelUp");
    // ResultAniProcess enables it again once the items are shown.
    BtnOnOff("btn_Exit", false);
    return true;
}

bool UIPopup_GameEnd::RegisterControls() {
    OnTap("btn_Exit", [this] { btn_Exit_onClick(); });
    OnTap("btn_Close", [this] { LevelUp->SetActive(false); });
    return true;
}

void UIPopup_GameEnd::btn_Exit_onClick() {
    // Disabled before sending, so that a second tap does not ask to exit twice.
    BtnOnOff("btn_Exit", false);
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::INGAME_EXIT);
}

void UIPopup_GameEnd::DataSetting(const UI_GameResultPopupData& result) {
    data = result;
    if (data.LevelUPCount > 0) PopupDataSetting();
    ShowChapter();
    ExpSlider->SetValue(data.ExpBarGauge);
    ShowLevel(data.LevelUPCount);

    for (const auto& [unitId, cards] : data.dicVarurIdx) SetListItem(unitId, true);
    for (const auto& [goodsId, amount] : data.dicItemIdx) SetListItem(goodsId, false);
    // The items are laid out while they are all active and hidden only afterwards.
    // ResultAniProcess then just switches them on, each in its final place.
    grid->GetComponent<GridLayout>()->Reposition();
    for (const Ref<Node>& item : lstListItem) item->SetActive(false);
    StartRoutine(ResultAniProcess());
}

void UIPopup_GameEnd::ShowChapter() {
    const ChapterTable* chapter = JTableHelper::GetChapterTable(data.ChatperIdx);
    if (!chapter) return;
    SetLabelTxt("txt_StageCount", fmt::format("{} {}", LocalText(chapter->m_nMapName), data.MaxStage));
    SetSpriteImg("img_Chapter", chapter->m_szResName);
    NodeAt("Center/Panel/Cleared").SetActive(data.MaxStage >= chapter->m_nStageCount);
}

void UIPopup_GameEnd::PopupDataSetting() {
    Reward gifts;
    for (int gained = 0; gained < data.LevelUPCount; ++gained) {
        // Counts down from the new level: at level 12 with two gained, the rows of 12 and 11 are
        // added. A level without a row adds nothing.
        const AccountLevelTable* level = JTableHelper::GetAccountLevelTable(AccountLevelId(AccountLevel() - gained));
        if (level) gifts.AddGoods(level->m_nResultWealthIdx, level->m_nResultWealthCount);
    }
    CommonData::Instance().Grant(gifts);
    ShowGiftSlots(*this, gifts);
    SetLabelTxt("txt_NewLevel", std::to_string(AccountLevel()));
}

// The id has to be a key of the matching map in the stored result, because the amount is read with
// at(), which throws for an unknown key.
void UIPopup_GameEnd::SetListItem(int num, bool IsVarur) {
    Node* item = ResourceMgr::Instance().SpawnGameObject("Prefabs/UI/ETC/UI_ResultGiftListItem", grid);
    if (!item) return;
    lstListItem.emplace_back(item);
    if (const UnitBaseTable* varur = IsVarur ? JTableHelper::GetUnitBaseTable(num) : nullptr) {
        FillItem(*item, "img_VarurIcon", varur->m_szIconResourceName, varur->m_nGrade, varur->m_nCharName,
                 data.dicVarurIdx.at(num));
    } else if (const WealthTable* goods = IsVarur ? nullptr : JTableHelper::GetWealthTable(num)) {
        FillItem(*item, "img_ItemIcon", goods->m_szIconName, 1, goods->m_nlocalTableIdx, data.dicItemIdx.at(num));
    }
}

void UIPopup_GameEnd::ShowLevel(int levelsToCome) {
    // With two levels still to come at account level 12, this shows 10; each flash then brings it
    // one closer.
    SetLabelTxt("txt_Level", fmt::format("LEVEL {}", AccountLevel() - levelsToCome));
}

void UIPopup_GameEnd::FlashLevelUp(int levelsToCome) {
    SoundMgr::Instance().PlaySFXUI(Sfx::AccountLevelUp);
    LevelupObj->SetActive(true);
    // From the second level on the object may still be active, and activating it again would not
    // replay its tweens, so they are restarted explicitly.
    for (Tween* tween : LevelupObj->GetComponentsInChildren<Tween>()) tween->Restart();
    ShowLevel(levelsToCome);
    levelupEff->Play();
}

Routine UIPopup_GameEnd::ResultAniProcess() {
    if (data.BestScore) {
        SoundMgr::Instance().PlaySFXUI(Sfx::BestScore);
        UIObjectOnOff("img_best", true);
        co_await Seconds(kRest);
    }
    // The gauge runs as a routine of its own, and this one waits for it so that no item appears
    // before the bar has settled.
    const RoutineHandle filling = StartRoutine(CoFillExperience());
    while (filling.IsRunning()) co_await NextFrame();
    co_await Seconds(kRest);

    for (const Ref<Node>& item : lstListItem) {
        SoundMgr::Instance().PlaySFXUI(Sfx::RewardItem);
        item->SetActive(true);
        ScrollTo(*item);
        co_await Seconds(kItemInterval);
    }
    // The list has followed each new item, so it is brought back to the start for reading.
    if (!lstListItem.empty()) ScrollTo(*lstListItem.front());
    BtnOnOff("btn_Exit", true);
    if (data.LevelUPCount <= 0) co_return;
    LevelUPPushOn();
    ReportAchievement(AccountLevel(), data.LevelUPCount);
}

Routine UIPopup_GameEnd::CoFillExperience() {
    if (data.LevelUPCount > 0) m_gaugeSound.Play();
    // The count falls only when the bar is full, so each level gained takes one pass. From 0.4
    // with one level to come, the bar fills to 1 in about 60 frames, is reset to 0 and flashes.
    for (int levelsToCome = data.LevelUPCount; levelsToCome > 0;) {
        if (ExpSlider->Value() >= 1) {
            ExpSlider->SetValue(0);
            FlashLevelUp(--levelsToCome);
        } else {
            ExpSlider->SetValue(ExpSlider->Value() + kFillPerFrame);
        }
        co_await NextFrame();
    }
    const float step = data.LevelUPCount > 0 ? kLastFillPerFrame : kFillPerFrame;
    // The loop stops before a step would reach the target, and the assignment after it closes the
    // gap. Towards 0.25 in steps of 0.02 the bar gets to about 0.24 and is then set exactly.
    // Clamping the target keeps a value above 1 from holding the loop past a full bar.
    while (ExpSlider->Value() + step < Clamp01(data.NextExpBarGauge)) {
        ExpSlider->SetValue(ExpSlider->Value() + step);
        co_await NextFrame();
    }
    ExpSlider->SetValue(data.NextExpBarGauge);
    m_gaugeSound.Stop();
}

void UIPopup_GameEnd::LevelUPPushOn() {
    LevelUp->SetActive(true);
    levelupEff->Stop();
}

void UIPopup_GameEnd::ReportAchievement(int CurLevel, int UpCount) {
    // Checks each level gained, not just the last, so that a jump over a multiple of five still
    // counts: three levels up to 11 cover 9, 10 and 11, and 10 is reported.
    for (int level = CurLevel - UpCount + 1; level <= CurLevel; ++level) {
        if (level % kLevelsPerAchievement != 0) continue;
        SceneMgr::Instance().SendSceneEvent(SceneMsgID::REPORT_ACHIEVEMENT,
                                            fmt::format("achievementReachLevel{}", level));
    }
}

}  // namespace VOzizevode
