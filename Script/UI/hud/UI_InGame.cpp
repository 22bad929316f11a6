// The HUD's life, the pause, the banners and the signs of the stage.

#include "Script/UI/hud/UI_InGame.h"

#include "Engine/input/Input.h"
#include "Engine/scene/Runtime.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/tween/LetterTween.h"
#include "Script/UI/Popup/UIPopup_TwoButton.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/input/UIJoystick.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundIds.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/LocalText.h"
#include "Script/stage/InGameMgr.h"
#include "Script/stage/WorldMgr.h"

namespace VOzizevode {
namespace {

constexpr int kPauseTitleText = 900000394;
constexpr int kLeaveQuestionText = 900000395;
constexpr int kConfirmText = 900000396;
constexpr int kCancelText = 900000397;
constexpr int kStageStartText = 900002000;
constexpr int kStageClearText = 900002001;

// Seconds a banner stays after its last letter has finished.
constexpr float kBannerLingers = 0.5F;

// Without a banner its sound is skipped too. The node is activated before the restart, as
// BindBanner and CoHideBanner leave it inactive.
void PlayBanner(LetterTween* banner, int sound) {
    if (!banner) return;
    banner->GetNode().SetActive(true);
    banner->Restart();
    SoundMgr::Instance().PlaySFXUI(sound);
}

/// Empty for a stage without a battle.
std::string_view DifficultyIcon(eStageEventType type) {
    switch (type) {
        case eStageEventType::BATTLE_COMMON: return "Crossroads_Common_icon";
        case eStageEventType::BATTLE_ELITE: return "Crossroads_Champion_icon";
        case eStageEventType::BATTLE_BOSS: return "Crossroads_Boss_icon";
        default: return {};
    }
}

}  // namespace

UI_InGame::UI_InGame() : UIBase(4) {
    // Only after the late step have the units and the camera finished moving; any earlier, the bars would trail.
    OnStage(FrameStage::Layout, Bind(this, &UI_InGame::ServantInfoProcess));
}

bool UI_InGame::OnEnter() {
    // The widget tree lasts for one run, so all the bindings below are made anew on each entry,
    // after the base has entered.
    UIBase::OnEnter();
    StartTwCom = BindBanner("txt_StageStart", kStageStartText);
    ClearTwCom = BindBanner("txt_StageClear", kStageClearText);
    if (const Node* knob = FindControl("img_joy")) UIMgr::Instance().JOY_STICK = knob->GetComponent<UIJoystick>();
    BindOverlays();
    BindDeck();
    BindRewards();
    for (const char* top : {"Camera/TopLeft/Panel", "Camera/Top/Panel", "Camera/TopRight/Panel"})
        LowerOnTallScreen(top);
    return true;
}

bool UI_InGame::RegisterControls() {
    OnClick("btn_Pause", &UI_InGame::btn_Pause_onClick);
    for (int slot = 0; slot < kSlots; ++slot) {
        // Each handler keeps its own copy of the slot, because the loop variable is gone by the
        // time of a tap. The result of SummonStar is not needed here.
        OnTap(fmt::format("btn_Varur{}", slot), [this, slot] { SummonStar(slot); });
    }
    return true;
}

void UI_InGame::OnUpdate() {
    ManaGaugeAni();
    // The back key takes the same path as the button, including its test of whether a pause is
    // allowed.
    if (System<Input>().WasPressed(Key::Back)) btn_Pause_onClick();
}

void UI_InGame::Terminate() {
    UIMgr::Instance().JOY_STICK = nullptr;
    // An experience animation cut short by the end of the run does not reach its own Stop, so the
    // sound is ended here.
    m_gaugeSound.Stop();
    // Empties the maps and lists of overlays before the base terminates. This object outlives the
    // run, so entries left in them would still be there in the next one.
    ResetUI();
    UIBase::Terminate();
}

void UI_InGame::btn_Pause_onClick() {
    const InGameMgr& run = InGameMgr::Instance();
    // In a battle the run has to be in play, and outside one an event has to be under way.
    // Otherwise the press does nothing.
    if (!(WorldMgr::Instance().GetIsBattle() ? run.IsPlay() : run.IsEvent)) return;

    SoundMgr::Instance().PlaySFXUI(Sfx::Click);
    // Pause flips the state, so one call serves both cases: the first press pauses and opens the
    // dialog, and a press with the dialog open flips back and closes it.
    Pause();
    UIMgr& ui = UIMgr::Instance();
    if (auto* open = ui.PeekExistPopup<UIPopup_TwoButton>()) return open->ClosePopup();
    if (const auto dialog = ui.AddUIPopup<UIPopup_TwoButton>()) {
        // Both handlers undo the pause made above: Pause flips it back, and Exit does so before it
        // sends its message.
        dialog->Setting(LocalText(kPauseTitleText), LocalText(kLeaveQuestionText), LocalText(kCancelText),
                        LocalText(kConfirmText), Bind(this, &UI_InGame::Pause), Bind(this, &UI_InGame::Exit));
    }
}

void UI_InGame::Pause() {
    Scene& scene = *SceneMgr::Instance().CurrentScene();
    pauseState = !pauseState;
    if (pauseState) {
        scene.Pause();
    } else {
        scene.Resume();
    }
}

void UI_InGame::Exit() {
    // Expects a paused run, since the call flips the state. It must be back to false before
    // leaving: this object is kept for the next run, where a leftover true would make the first
    // Pause resume instead.
    Pause();
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::INGAME_EXIT);
}

// Returns null when the label or its tween is missing, which PlayBanner accepts. The label gets
// its text and is hidden until it is played.
LetterTween* UI_InGame::BindBanner(std::string_view controlName, int textId) {
    Label* label = GetLabelTxt(controlName);
    if (!label) return nullptr;
    label->SetText(LocalText(textId));
    const Ref<Node> banner = &label->GetNode();
    banner->SetActive(false);
    auto* letters = banner->GetComponent<LetterTween>();
    // Playing a banner is enough to have it hidden again: the end of the letters starts the
    // routine that does so.
    if (letters) letters->onFinished.Add(this, [this, banner] { StartRoutine(CoHideBanner(banner)); });
    return letters;
}

Routine UI_InGame::CoHideBanner(Ref<Node> banner) {
    co_await Seconds(kBannerLingers);
    banner->SetActive(false);
}

void UI_InGame::OnGameStartAnimation() {
    PlayBanner(StartTwCom, Sfx::StageStart);
}

void UI_InGame::OnGameClearAnimation() {
    PlayBanner(ClearTwCom, Sfx::StageClear);
}

void UI_InGame::DifficultyImgSetting() {
    const std::string_view icon = DifficultyIcon(InGameMgr::Instance().stageEventType);
    // An empty icon name switches the sign off, so a stage without a battle shows none.
    if (UIObjectOnOff("img_Diffculty", !icon.empty())) SetSpriteImg("img_Diffculty", icon);
}

void UI_InGame::WaveLabelSetting(bool isShow) {
    UIObjectOnOff("txt_WaveCount", isShow);
}

// Changes the text and not whether it can be seen, which is up to WaveLabelSetting. Wave 2 of 5
// reads 2/5.
void UI_InGame::SetWaveLabel(int _curWave, int _maxWave) {
    SetLabelTxt("txt_WaveCount", fmt::format("{}/{}", _curWave, _maxWave));
}

}  // namespace VOzizevode
