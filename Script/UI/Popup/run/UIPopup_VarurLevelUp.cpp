/*
 * Draws units for the reels, applies the one taken to the deck of the run, and moves on.
 * DataSetting hands DrawReels a function that yields one unit per reel. UnitSelect then
 * strengthens an owned unit, fills a free slot, or opens the change page, where MyDeckSlotSetting
 * completes the pick. Each of these ways ends in NextUI, which refreshes the HUD and sends the
 * event for the next pick or for the stage selection.
 */
#include "Script/UI/Popup/run/UIPopup_VarurLevelUp.h"

#include "Script/UI/UIMgr.h"
#include "Script/UI/hud/UI_InGame.h"
#include "Script/framework/WeightedDraw.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/LocalText.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/DropTables.h"
#include "Script/tables/rows/EventTables.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

constexpr int kTitleText = 900000236;
constexpr int kInfoText = 900000234;
constexpr int kChangeInfoText = 900000239;

constexpr int kTopUpgradeLevel = 2;

int DrawFromDeck() {
    // The draw is limited by the current count and not by kDeckSlots, since the deck may be only
    // partly filled.
    InGameMgr& run = InGameMgr::Instance();
    return run.GetCurrDeck().at(Random().Range(0, run.GetCurrDeckCount())).unitId;
}

/// What the weights leave uncovered goes to the first group.
int DrawUnitGroup(const SlotGroupTable& reel) {
    const auto& rates = reel.m_nUnitGroupRate;
    const std::optional<std::size_t> group =
        WeightedDraw::Between(0, kRateScale - 1).Choose(rates, [&](std::size_t entry) { return rates[entry] > 0; });
    return reel.m_nUnitGroupIdx[group.value_or(0)];
}

/// Where the rows give no Varur, one of the deck stands in.
int DrawFromSlotGroup(int slotGroupId) {
    const SlotGroupTable* reel = JTableHelper::GetSlotGroupTable(slotGroupId);
    const UnitDropGroupTable* group = reel ? JTableHelper::GetUnitDropGroupTable(DrawUnitGroup(*reel)) : nullptr;
    const std::optional<int> slot = group ? PickBeforeFirstEmpty(group->m_nUnitIdx) : std::nullopt;
    // A missing reel row, a missing drop group and an empty unit list all arrive here as an empty
    // slot. Past this line the group is therefore known to be non-null.
    if (!slot) return DrawFromDeck();
    return group->m_nUnitIdx[*slot];
}

/// The names of the controls of one Varur's card.
struct Card {
    std::string frame;
    std::string icon;
    std::string cost;
    std::string name;
};

/// A Varur of the deck is shown with its own cost, any other with that of level 1.
void ShowVarur(const UIBase& ui, const Card& card, int unitId, const UnitData* owned = nullptr) {
    const UnitBaseTable* row = JTableHelper::GetUnitBaseTable(unitId);
    // A unit without a table row leaves the card as it was.
    if (!row) return;
    // The prefix tells the kind of widget: the deck's frames are buttons, the other frames plain
    // sprites. Asking for the wrong kind would log an error and leave the grade unset.
    if (card.frame.starts_with("btn_")) {
        UIBase::GradeImgSetting(ui.GetButton(card.frame), row->m_nGrade);
    } else {
        UIBase::GradeImgSetting(ui.GetSpriteImg(card.frame), row->m_nGrade);
    }
    ui.SetSpriteImg(card.icon, row->m_szIconResourceName);
    ui.SetLabelTxt(card.cost, fmt::format("x{}", owned ? owned->summonCost : UnitData(unitId, 1, 0).summonCost));
    ui.SetLabelTxt(card.name, LocalText(row->m_nCharName));
}

}  // namespace

UIPopup_VarurLevelUp::UIPopup_VarurLevelUp() : ReelPopup(9, kTitleText, kInfoText) {}

bool UIPopup_VarurLevelUp::OnEnter() {
    ReelPopup::OnEnter();
    SelectPage = &NodeAt("Center/SelectPage");
    ChangePage = &NodeAt("Center/ChangePage");
    ChangePage->SetActive(false);
    SetLabelTxt("txt_ChangeInfo", LocalText(kChangeInfoText));
    return true;
}

bool UIPopup_VarurLevelUp::RegisterControls() {
    // Each handler captures its own copy of the slot number.
    for (int slot = 0; slot < InGameMgr::kDeckSlots; ++slot) {
        OnTap(fmt::format("btn_MyDeck{}", slot), [this, slot] { MyDeckSlotSetting(slot); });
    }
    return ReelPopup::RegisterControls();
}

void UIPopup_VarurLevelUp::DataSetting(int _lvUpVarurIdx, int _repeatCount, bool Retry) {
    LvUpVarurIdx = _lvUpVarurIdx;
    // A count of 3 becomes 2 on a normal spin and stays 3 on a retry. The result is what Retry and
    // NextUI send on.
    RepeatCount = Retry ? _repeatCount : _repeatCount - 1;
    const LevelUpVarurTable* offer = JTableHelper::GetLevelUpVarurTable(LvUpVarurIdx);
    DrawReels([offer](int reel) {
        // Reel 0 is always drawn from the deck, and without an offer row the other reels are too.
        if (reel == 0 || !offer) return DrawFromDeck();
        return DrawFromSlotGroup(reel == 1 ? offer->m_nSlotGroupInx2 : offer->m_nSlotGroupInx3);
    });
}

void UIPopup_VarurLevelUp::SelectUISetting() {
    ForEachCell([this](int unitId, const std::string& cell) {
        ShowVarur(*this, {"img_Item" + cell, "img_Icon" + cell, "txt_Mana" + cell, "txt_Name" + cell}, unitId);
    });
}

std::string UIPopup_VarurLevelUp::StateOf(int id) const {
    const UnitData* owned = InGameMgr::Instance().GetDeckData_ID(id);
    if (!owned) return "";
    // Names the level the pick would lead to: an upgrade level of 0 shows "+1", 1 shows "+2", and
    // from 2 on it is "MAX". A unit outside the deck has no text.
    return owned->InGameUpgradeLevel >= kTopUpgradeLevel ? "MAX" : fmt::format("+{}", owned->InGameUpgradeLevel + 1);
}

void UIPopup_VarurLevelUp::Retry() {
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::INGAME_RETRY_VARUR_LEVELUP, RepeatCount);
}

void UIPopup_VarurLevelUp::UnitSelect(int SlotNum) {
    InGameMgr& run = InGameMgr::Instance();
    if (UnitData* owned = run.GetDeckData_ID(Pick(SlotNum))) {
        ++owned->InGameUpgradeLevel;
    } else if (run.GetCurrDeckCount() < InGameMgr::kDeckSlots) {
        // The count doubles as the index of the next free slot: with 3 units in slots 0 to 2, the
        // new one goes into slot 3.
        run.SetDeckData(run.GetCurrDeckCount(), Pick(SlotNum), 1);
    } else {
        // Returns without NextUI, because the pick is not settled until a slot of the deck is
        // chosen.
        return ChangePageSetting(SlotNum);
    }
    NextUI();
}

void UIPopup_VarurLevelUp::ChangePageSetting(int SlotNum) {
    // Kept for MyDeckSlotSetting, which reads the waiting pick again through this number.
    SelectSlotNum = SlotNum;
    ShowVarur(*this, {"img_ChangeItemMy", "img_ChangeItemMyIcon", "txt_ChangeItemMyMana", "txt_ChangeItemMyName"},
              Pick(SlotNum));
    // Going through every slot relies on a full deck, the only case in which UnitSelect opens this
    // page.
    for (int slot = 0; slot < InGameMgr::kDeckSlots; ++slot) {
        const UnitData& owned = InGameMgr::Instance().GetCurrDeck()[slot];
        const std::string n = std::to_string(slot);
        ShowVarur(*this, {"btn_MyDeck" + n, "img_MyDeckIcon" + n, "txt_MyDeckMana" + n, "txt_MyDeckName" + n},
                  owned.unitId, &owned);
    }
    SelectPage->SetActive(false);
    ChangePage->SetActive(true);
}

void UIPopup_VarurLevelUp::MyDeckSlotSetting(int SlotNum) {
    InGameMgr::Instance().SetDeckData(SlotNum, Pick(SelectSlotNum), 1);
    NextUI();
}

void UIPopup_VarurLevelUp::NextUI() {
    // The deck has changed by now, so the HUD is refreshed on either way out.
    InGameUISlotReset();
    if (RepeatCount > 0) return CloseAndSend(SceneMsgID::INGAME_OPEN_VARUR_LEVELUP, LvUpVarurIdx, RepeatCount);
    CloseAndSend(SceneMsgID::INGAME_STAGE_SELECT_POPUP_OPEN);
}

void UIPopup_VarurLevelUp::InGameUISlotReset() {
    // If UI_InGame is not the current UI, there is nothing to refresh.
    if (auto* hud = UIMgr::Instance().CurrentUI<UI_InGame>()) hud->StartInfoSetting();
}

}  // namespace VOzizevode
