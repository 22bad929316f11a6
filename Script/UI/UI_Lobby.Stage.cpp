// The stage page: the current chapter, its difficulty, and the way into it.

#include "Script/UI/UI_Lobby.h"
#include "Engine/ui/Picture.h"
#include "Engine/ui/layout/Layout.h"
#include "Script/UI/Popup/UIPopup_Empty.h"
#include "Script/UI/Popup/UIPopup_OneButton.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/lobby/ChapterDisplay.h"
#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Script/units/entity/TextureList.h"

namespace VOzizevode {
namespace {

constexpr int kStartText = 900000009;
constexpr int kEmptyDeckText = 900000479;
constexpr int kEmptyDeckButtonText = 900000070;
/// The other two follow it.
constexpr int kEasyText = 900000463;

/// As the controls' names spell them.
constexpr std::array<std::string_view, kDifficultyCount> kDifficulties{"Easy", "Normal", "Hard"};
constexpr float kEntryDelay = 0.5F;

// One filled slot is enough for the deck to count as usable. A deck with no slots at all also
// counts as empty, since `none_of` holds for an empty range.
bool IsDeckEmpty(const CommonData& profile) {
    return std::ranges::none_of(profile.gameUserInfo->dicDeck.at(profile.CURR_DECK_NUM),
                                [](const auto& varur) { return varur != nullptr; });
}

/// Announces the chapter that the last run opened, and makes it the current one.
void AnnounceNewChapter(CommonData& profile) {
    // Reading the id and setting it back to 0 in one step keeps the same chapter from being
    // announced again on the next visit. An id of 0 means that there is nothing to announce.
    const int id = std::exchange(profile.NEW_CHAPTER_ID, 0);
    if (id == 0) return;
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_CHAPTER_OPEN_POPUP_OPEN, id);
    // The chapter is made current by its `SlotNum`, not by the id it was looked up with. If the
    // lookup finds nothing, the current chapter stays as it was, but the popup event has gone out
    // and both saves below still run.
    if (const ChapterInfo* chapter = profile.GetChapterInfo(id)) profile.SET_ALL_CHAPTER_ID(chapter->SlotNum);
    profile.SaveChapter();
    profile.SaveSynchronise();
}

}  // namespace

void UI_Lobby::RegisterStageControls() {
    OnClick("btn_Start", &UI_Lobby::btn_Start_onClick);
    OnTap("btn_Chapter", [] { SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_CHAPTER_POPUP_OPEN); });
    OnTap("btn_Box0", [this] { DirectionGiftOpen(eSelectDirType::LEFT); });
    OnTap("btn_Box1", [this] { DirectionGiftOpen(eSelectDirType::RIGHT); });
    for (int i = 0; i < kDifficultyCount; ++i) {
        // Each handler captures its own `i` by value. For `i` = 1 this registers "btn_Normal" and
        // passes on the difficulty of value 1, so `kDifficulties` must keep the order of
        // STAGE_DIFFICULTY.
        OnTap(fmt::format("btn_{}", kDifficulties[i]),
              [this, i] { DifficultyButtonClick(static_cast<STAGE_DIFFICULTY>(i)); });
    }
}

void UI_Lobby::StageDataSetting() {
    auto& profile = CommonData::Instance();
    // Must come before `DifficultySetting`: it may change the current chapter, which that call
    // then draws.
    AnnounceNewChapter(profile);
    DifficultySetting(profile.DIFFICULTY);
    SetLabelTxt("txt_Start", LocalText(kStartText));
    for (int i = 0; i < kDifficultyCount; ++i) {
        // The three texts have consecutive ids: for `i` = 2, "txt_Hard" gets text 900000465.
        SetLabelTxt(fmt::format("txt_{}", kDifficulties[i]), LocalText(kEasyText + i));
    }
}

void UI_Lobby::DifficultyButtonClick(STAGE_DIFFICULTY type) {
    // The new difficulty is stored before the redraw, because the methods that `DifficultySetting`
    // calls read it from the profile. A tap on the difficulty already chosen redraws nothing.
    if (std::exchange(CommonData::Instance().DIFFICULTY, type) != type) DifficultySetting(type);
}

// Only the background follows `type`; the icons, the chapter and the clear marks go by the
// profile. The caller must therefore pass the difficulty that the profile already holds.
void UI_Lobby::DifficultySetting(STAGE_DIFFICULTY type) {
    if (Picture* mainbg = GetUItexture("tex_bg")) {
        const auto* lstTex = mainbg->GetNode().GetComponent<TextureList>();
        // A difficulty beyond the end of the texture list keeps the background that is showing.
        if (lstTex && ToInt(type) < std::ssize(lstTex->_Texture)) mainbg->SetTexturePath(lstTex->_Texture[ToInt(type)]);
    }
    DropSetting();
    ChapterChange(CommonData::Instance().CURR_CHAPTER_ID());
    ClearMarkSetting();
}

void UI_Lobby::ChapterChange(int idx) {
    auto& profile = CommonData::Instance();
    const ChapterInfo* chapter = profile.GetChapterInfo(idx, profile.DIFFICULTY);
    // Set before the null check, so that Start is switched off when there is no chapter. The rest
    // of the page then keeps what it showed before.
    BtnOnOff("btn_Start", chapter && chapter->IsOpen);
    if (!chapter) return;
    const auto [left, right] = profile.gameUserInfo->selectStageCount;
    SetButtonImg("btn_Chapter", chapter->tbInfo->m_szResName);
    SetButtonImg("btn_Start", EntryButtonSprite(*chapter));
    UIObjectOnOff("img_ChapterLock", !chapter->IsOpen);
    SetLabelTxt("txt_StageTitle", LocalText(chapter->tbInfo->m_nMapName));
    SetLabelTxt("txt_StageRatio", ProgressText(*chapter));
    SetLabelTxt("txt_BoxCount0", fmt::format("L :{}", left));
    SetLabelTxt("txt_BoxCount1", fmt::format("R :{}", right));
    // The price shown here comes from the same field that `btn_Start_onClick` charges.
    SetLabelTxt("txt_Count", fmt::format("x {}", chapter->tbInfo->m_nUseEnergy));
}

void UI_Lobby::ClearMarkSetting() {
    for (int i = 0; i < kDifficultyCount; ++i) {
        // For `i` = 0 this switches "img_EasyClear".
        UIObjectOnOff(fmt::format("img_{}Clear", kDifficulties[i]),
                      CommonData::Instance().IsClearChapter(static_cast<STAGE_DIFFICULTY>(i)));
    }
}

void UI_Lobby::DropSetting() {
    auto& profile = CommonData::Instance();
    const int current = ToInt(profile.DIFFICULTY);
    // There is one group of icons for each difficulty, and only the current one shows. The groups
    // switch even when no chapter is found below.
    for (int i = 0; i < kDifficultyCount; ++i) UIObjectOnOff(fmt::format("img_StageGift{}", i), i == current);

    const ChapterInfo* chapter = profile.GetCurrentChapterInfo();
    if (!chapter) return;
    for (int slot = 0; slot < ChapterTable::eResultName; ++slot) {
        const std::string icon = fmt::format("img_StageGift{}_{}", current, slot);
        const std::string& sprite = *chapter->tbInfo->m_szResultName[slot];
        // The table writes "0" for a slot that yields nothing. Its icon is hidden and no sprite of
        // that name is set.
        UIObjectOnOff(icon, sprite != "0");
        if (sprite != "0") SetSpriteImg(icon, sprite);
    }
    // Comes last, once it is settled which icons show. The group must exist for the current
    // difficulty, as the result of `FindControl` is used directly.
    Layout::RepositionUnder(*FindControl(fmt::format("img_StageGift{}", current)));
}

void UI_Lobby::DirectionGiftOpen(eSelectDirType dir) {
    using enum REDDOT_SUB_TYPE;
    RedDotOff({REDDOT_MAIN_TYPE::CHAPTER, dir == eSelectDirType::LEFT ? CHAPTER_LEFT_GIFT : CHAPTER_RIGHT_GIFT});
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_DIRECTION_GIFT_POPUP_OPEN, dir);
}

void UI_Lobby::btn_Start_onClick() {
    auto& profile = CommonData::Instance();
    // The hold is kept from a successful start until `CancelStart` or a new `Initialize` clears
    // it. A second press during the delay therefore cannot take stamina twice.
    if (m_stage.inputHold) return;
    // Checked before the stamina is touched, so a refused start costs nothing. The start is
    // refused even if the notice cannot be created.
    if (IsDeckEmpty(profile)) {
        if (const auto notice = UIMgr::Instance().AddUIPopup<UIPopup_OneButton>()) {
            notice->DataSetting(true, "", LocalText(kEmptyDeckText), LocalText(kEmptyDeckButtonText));
        }
        return;
    }

    SoundMgr::Instance().PlaySFXUI(Sfx::Click);
    const ChapterInfo* chapter = profile.GetCurrentChapterInfo();
    // `StaminaConsume` takes the payment as it answers, so it stands last: without a chapter it is
    // not called, and when it fails nothing has begun.
    if (!chapter || !profile.StaminaConsume(chapter->tbInfo->m_nUseEnergy)) return;
    // Both values are kept so that `CancelStart` can undo exactly this start, giving back the
    // amount paid even if the current chapter has changed since.
    m_stage = {.inputHold = UIMgr::Instance().AddUIPopup<UIPopup_Empty>(),
               .staminaPaid = chapter->tbInfo->m_nUseEnergy};
    // The empty popup added above holds the input while this event waits.
    SceneMgr::Instance().SendDelaySceneEvent(kEntryDelay, SceneMsgID::INGAME_ENTER, chapter->tbInfo->m_nindex);
}

void UI_Lobby::CancelStart() {
    // Emptying `m_stage` lets Start be pressed again. The old values move to a local copy, from
    // which the popup is removed and the stamina returned.
    const StagePage start = std::exchange(m_stage, {});
    UIMgr::Instance().RemovePopup(start.inputHold);
    CommonData::Instance().StaminaAdd(start.staminaPaid);
}

}  // namespace VOzizevode
