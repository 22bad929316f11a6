/*
 * Draws the cells of three reels, plays the spin and then lets the player choose. A derived popup
 * fills the cells with DrawReels and dresses them through ForEachCell. AniStart has to come after
 * that, since SlotAnimation builds its reels from the stops that DrawReels chose. The outcome is
 * therefore fixed before anything moves, and the animation only reveals it. When the last reel
 * rests, the buttons appear and a tap ends in the derived popup's Take or Retry.
 */
#include "Script/UI/Popup/run/ReelPopup.h"

#include "Engine/core/Random.h"
#include "Engine/particles/ParticleSystem.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Panel.h"
#include "Script/UI/SignalColors.h"
#include "Script/framework/sound/SoundIds.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/GPGSMgr.h"
#include "Script/player/LocalText.h"

namespace VOzizevode {
namespace {

constexpr int kSelectText = 900000235;
constexpr int kRetryText = 900000392;

constexpr int kLapsOfFirstReel = 2;
constexpr float kRestAfterSpin = 0.5F;

}  // namespace

bool ReelPopup::OnEnter() {
    UIPopupBase::OnEnter();
    // The buttons stay hidden until SlotAnimation has finished, so no pick can be made during the
    // spin.
    SelectButtonActive(false);
    SetLabelTxt("txt_Title", LocalText(m_titleText));
    SetLabelTxt("txt_Info", LocalText(m_infoText));
    SetLabelTxt("txt_Retry", LocalText(kRetryText));
    for (int reel = 0; reel < kReels; ++reel) {
        SlotPanel[reel] = ReelFrame(reel).Find(fmt::format("Slot{}", reel))->GetComponent<Panel>();
        UIObjectOnOff(fmt::format("txt_SlotState{}", reel), false);
        SetLabelTxt(fmt::format("txt_SelectButton{}", reel), LocalText(kSelectText));
    }
    LowerOnTallScreen("Top/Panel/Title");
    return true;
}

bool ReelPopup::RegisterControls() {
    for (int reel = 0; reel < kReels; ++reel) {
        OnTap(fmt::format("btn_SelectButton{}", reel), [this, reel] { btn_SelectButton_onClick(reel); });
    }
    OnTap("btn_Retry", [this] { Retry(); });
    return true;
}

Node& ReelPopup::ReelFrame(int reel) const {
    return NodeAt(fmt::format("Center/SelectPage/Machine/img_Slot{}", reel));
}

void ReelPopup::btn_SelectButton_onClick(int reel) {
    // The video that is running will bring another spin in place of this one, not on top of its pick.
    if (!GPGSMgr::Instance().IsAdShowing()) Take(reel);
}

void ReelPopup::DrawReels(const std::function<int(int)>& draw) {
    for (int reel = 0; reel < kReels; ++reel) {
        for (int& cell : arrSlotList[reel]) cell = draw(reel);
    }
    for (int reel = 0; reel < kReels; ++reel) {
        SelectNum[reel] = Random().Range(0, Reel::kCells);
        // Moves the first draw to the stopping cell. Draws 7, 3, 3, 9, 2 with stop 3 become 9, 3,
        // 3, 7, 2, and Pick returns 7.
        std::swap(arrSlotList[reel][0], arrSlotList[reel][SelectNum[reel]]);
    }
}

void ReelPopup::ForEachCell(const std::function<void(int, const std::string&)>& show) const {
    for (int reel = 0; reel < kReels; ++reel) {
        for (int cell = 0; cell < Reel::kCells; ++cell) show(arrSlotList[reel][cell], fmt::format("{}_{}", reel, cell));
    }
}

void ReelPopup::AniStart() {
    StartRoutine(SlotAnimation());
}

Routine ReelPopup::SlotAnimation() {
    SoundMgr::Instance().PlaySFXUI(Sfx::ReelSpin);
    std::array<Reel, kReels> reels{Reel(SelectNum[0]), Reel(SelectNum[1]), Reel(SelectNum[2])};
    // Each reel waits for the one on its left, so when the last has stopped they all have.
    while (!reels.back().IsStopped()) {
        for (int index = 0; index < kReels; ++index) {
            if (reels[index].IsStopped()) continue;
            // The first reel may brake after two full laps, the others as soon as their left
            // neighbour rests. As the reels are stepped in order, that can be in the same frame.
            reels[index].Step(index == 0 ? reels[0].Laps() >= kLapsOfFirstReel : reels[index - 1].IsStopped());
            ShowReel(index, reels[index]);
        }
        co_await NextFrame();
    }
    co_await Seconds(kRestAfterSpin);
    SelectButtonActive(true);
    SlotState();
}

void ReelPopup::ShowReel(int index, const Reel& reel) {
    Panel& window = *SlotPanel[index];
    // The panel moves down while its clipping area moves up by the same amount, so the window
    // stays in place and the cells slide through it.
    window.GetNode().SetLocalPosition({0, -reel.Offset(), 0});
    window.clipOffset = {0, reel.Offset()};

    // The strip has no spare cells: each stands on the turn that is nearest to the window.
    for (Node* cell : window.GetNode().Children()) {
        // The remainder lies between -450 and 450. At offset 500 a cell at 0 gives 400 and is put
        // at 900, above the window. It also hides the jump of the offset from 900 to 0.
        const float fromWindow = std::remainder(cell->LocalPosition().y - reel.Offset(), Reel::kTurn);
        cell->SetLocalPosition({0, std::round(reel.Offset() + fromWindow), 0});
    }
    // SlotAnimation skips a reel that has stopped, so the sound and the effect below play once for
    // each.
    if (!reel.IsStopped()) return;

    SoundMgr::Instance().PlaySFXUI(Sfx::ReelStop);
    Node& effect = *ReelFrame(index).Find("Eff");
    effect.SetActive(true);
    effect.Find("SelectEff")->GetComponent<ParticleSystem>()->Play();
}

void ReelPopup::SelectButtonActive(bool _Active) {
    for (int reel = 0; reel < kReels; ++reel) UIObjectOnOff(fmt::format("btn_SelectButton{}", reel), _Active);
    UIObjectOnOff("btn_Retry", _Active);
}

void ReelPopup::SlotState() {
    for (int reel = 0; reel < kReels; ++reel) {
        Label* label = GetLabelTxt(fmt::format("txt_SlotState{}", reel));
        // The label of a reel without a pick stays hidden, as OnEnter left it.
        if (!label || Pick(reel) == 0) continue;
        const std::string state = StateOf(Pick(reel));
        label->SetText(state.empty() ? "NEW" : state);
        label->color = state.empty() ? kSignalRed : kWhite;
        label->GetNode().SetActive(true);
    }
}

}  // namespace VOzizevode
