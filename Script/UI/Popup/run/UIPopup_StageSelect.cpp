/*
 * Lets the player choose the way to the next stage. OnEnter collects the tweens of both layouts
 * and hides their parts; DataSetting, which needs those, picks a layout from the current stage and
 * starts the routine that brings its parts in one by one. A tap stores the choice in WorldMgr at
 * once, then the parts leave in reverse order. Only after the last of them does ExitPopup close
 * the popup and send the delayed request for the next stage.
 */
#include "Script/UI/Popup/run/UIPopup_StageSelect.h"

#include "Engine/core/Time.h"
#include "Engine/ui/Picture.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/tween/Tween.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundIds.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"
#include "Script/stage/InGameMgr.h"
#include "Script/stage/WorldMgr.h"
#include "Script/tables/rows/ChapterTables.h"

namespace VOzizevode {
namespace {

constexpr std::pair<const char*, int> kTexts[] = {{"txt_Title", 900000226},
                                                  {"txt_Info", 900000227},
                                                  {"txt_btn_Left", 900000381},
                                                  {"txt_btn_Right", 900000382},
                                                  {"txt_btn_FinalBoss", 900000383}};

// In fractions of the whole picture: at 3 per second a full fill takes a third of a second.
constexpr float kFillPerSecond = 3;
constexpr float kNextStageDelay = 0.5F;

// No stage gets the icon of a missing way, which also stands for a way that is locked. The view
// does not own its text, so use it while the stage still exists.
std::string_view IconOf(const StageInfo* stage) {
    return stage ? std::string_view(stage->img_icon) : "Crossroads_None_icon";
}

}  // namespace

bool UIPopup_StageSelect::OnEnter() {
    UIPopupBase::OnEnter();
    // The order must match eUIPOPUP_STAGE_TYPE, because ShownParts uses that value as the index:
    // NOT_BOSS is 0 and BOSS is 1. Both lists name img_Title, and so share one tween.
    m_parts = {InitShowControll({"tex_bg_EventNormal", "img_Title", "img_Left", "btn_Left"}),
               InitShowControll({"tex_bg_EventBoss", "img_Title", "img_Boss", "btn_FinalBoss"})};
    obj_eventNormal = &NodeAt("EventNormal");
    obj_eventBoss = &NodeAt("EventBoss");
    for (const auto& [label, text] : kTexts) SetLabelTxt(label, LocalText(text));
    ShowLand();
    LowerOnTallScreen("Top/img_Title");
    return true;
}

bool UIPopup_StageSelect::RegisterControls() {
    OnTap("btn_Left", [this] { btn_Side_onClick(eSelectDirType::LEFT); });
    OnTap("btn_Right", [this] { btn_Side_onClick(eSelectDirType::RIGHT); });
    OnTap("btn_FinalBoss", [this] { btn_FinalBoss(); });
    return true;
}

/// Each part is the parent of one of these controls, and hidden until its turn.
UIPopup_StageSelect::Parts UIPopup_StageSelect::InitShowControll(const std::array<const char*, 4>& controls) {
    Parts parts;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const Node* control = FindControl(controls[part]);
        // A missing control leaves its entry null, which both show routines skip. A parent without
        // a Tween ends up null too, and stays hidden, since CoShowForward activates a part only
        // through its tween.
        if (!control) continue;
        parts[part] = control->Parent()->GetComponent<Tween>();
        control->Parent()->SetActive(false);
    }
    return parts;
}

/// The chapter with the picture "chapter_wood" lies in "Textures/land_wood". Any other keeps the template's night.
void UIPopup_StageSelect::ShowLand() {
    constexpr std::string_view kPrefix = "chapter_";
    const ChapterTable* chapter = JTableHelper::GetChapterTable(WorldMgr::Instance().CurrentChapterId);
    // The prefix test also keeps the substr below in range: "chapter_wood" is cut after its 8
    // characters of prefix to "wood".
    if (!chapter || !chapter->m_szResName.starts_with(kPrefix)) return;
    for (const char* name : {"tex_bg_EventNormal", "tex_bg_EventBoss"}) {
        Picture* background = GetUItexture(name);
        if (!background) continue;
        // Copied before the path changes, so that the old picture can be put back if the land has
        // none of its own.
        const std::string night = background->TexturePath();
        background->SetTexturePath("Textures/land_" + chapter->m_szResName.substr(kPrefix.size()));
        if (background->IsMissing()) background->SetTexturePath(night);
    }
}

void UIPopup_StageSelect::DataSetting(bool isLock) {
    // The current stage must be set before this call, since it is dereferenced at once.
    const StageInfo& current = *WorldMgr::Instance().GameStageData.curStageInfo;
    // Only the left way is examined for the boss, and btn_FinalBoss accordingly chooses LEFT.
    const bool isBoss = current.leftStageInfo && current.leftStageInfo->stageType == eStageEventType::BATTLE_BOSS;
    stageType = isBoss ? eUIPOPUP_STAGE_TYPE::BOSS : eUIPOPUP_STAGE_TYPE::NOT_BOSS;
    obj_eventNormal->SetActive(!isBoss);
    obj_eventBoss->SetActive(isBoss);

    const auto [lefts, rights] = CommonData::Instance().gameUserInfo->selectStageCount;
    SetLabelTxt("txt_LeftInfo", fmt::format("L:{}", lefts));
    SetLabelTxt("txt_RightInfo", fmt::format("R:{}", rights));
    SetSpriteImg("img_Left", IconOf(current.leftStageInfo.get()));
    SetSpriteImg("img_Right", IconOf(current.rightStageInfo.get()));
    SetNextNextIcon(current, isLock);
    // This comes after stageType is set, because the routine finds its parts through it. The
    // active layout still shows none of them until the routine turns each one on.
    StartRoutine(CoShowForward());
}

void UIPopup_StageSelect::SetNextNextIcon(const StageInfo& current, bool isLock) {
    const auto showWaysFrom = [&](const std::string& control, const StageInfo* next) {
        // Either reason, no next stage or a lock, leads to the same icon on both of its ways. The
        // names are joined from two sides: "img_Left" and "Right" give "img_LeftRight", the right
        // way beyond the left stage.
        const bool known = next && !isLock;
        SetSpriteImg(control + "Left", IconOf(known ? next->leftStageInfo.get() : nullptr));
        SetSpriteImg(control + "Right", IconOf(known ? next->rightStageInfo.get() : nullptr));
    };
    showWaysFrom("img_Left", current.leftStageInfo.get());
    showWaysFrom("img_Right", current.rightStageInfo.get());
}

Routine UIPopup_StageSelect::CoShowForward() {
    SoundMgr::Instance().PlaySFXUI(Sfx::SignpostIn);
    for (const Ref<Tween>& part : ShownParts()) {
        if (!part) continue;
        // A part becomes visible only as its own tween starts, and the loop waits for that tween
        // to end before it turns to the next part.
        part->GetNode().SetActive(true);
        part->Restart();
        while (part->IsPlaying()) co_await NextFrame();
    }
}

void UIPopup_StageSelect::btn_Side_onClick(eSelectDirType dir) {
    // Both buttons go off before anything else. A second tap during the fill would otherwise move
    // the choice on again and start a second closing routine.
    BtnOnOff("btn_Left", false);
    BtnOnOff("btn_Right", false);
    WorldMgr::Instance().SetSelectStageData(dir);
    StartRoutine(CoPlaySelectImage(dir));
}

void UIPopup_StageSelect::btn_FinalBoss() {
    BtnOnOff("btn_FinalBoss", false);
    WorldMgr::Instance().SetSelectStageData(eSelectDirType::LEFT);
    StartRoutine(CoShowReverse());
}

Routine UIPopup_StageSelect::CoPlaySelectImage(eSelectDirType dir) {
    SoundMgr::Instance().PlaySFXUI(Sfx::PathChosen);
    const Ref<Sprite> way = GetSpriteImg(dir == eSelectDirType::LEFT ? "img_SelectLeft" : "img_SelectRight");
    // The step is added before it is shown, so the sum may pass 1 and is clamped. With frames of
    // 0.1 seconds it runs 0.3, 0.6, 0.9, 1.2, and the last is drawn as 1 for a frame before the
    // loop ends.
    for (float fill = 0; fill <= 1;) {
        fill += kFillPerSecond * Time::Delta();
        // Without the picture the routine still takes the same time, and the popup still closes.
        if (way) way->fillAmount = Clamp01(fill);
        co_await NextFrame();
    }
    StartRoutine(CoShowReverse());
}

Routine UIPopup_StageSelect::CoShowReverse() {
    // Counting from 4 down to 1 and reading at left - 1 keeps the unsigned counter from wrapping
    // below zero.
    for (std::size_t left = ShownParts().size(); left > 0; --left) {
        const Ref<Tween> part = ShownParts()[left - 1];
        // The background is the last to leave. Its sound comes before the null check, so it plays
        // even if that part has no tween.
        if (left == 1) SoundMgr::Instance().PlaySFXUI(Sfx::SignpostOut);
        if (!part) continue;
        part->PlayReverse();
        while (part->IsPlaying()) co_await NextFrame();
    }
    ExitPopup();
}

void UIPopup_StageSelect::ExitPopup() {
    ClosePopup();
    SceneMgr::Instance().SendDelaySceneEvent(kNextStageDelay, SceneMsgID::INGAME_NEXT,
                                             InGameMgr::Instance().CurrentWaveGroupId);
}

}  // namespace VOzizevode
