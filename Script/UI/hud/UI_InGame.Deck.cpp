// The five summon buttons with their costs, locks and cool times, and the mana gauge.

#include "Script/UI/hud/UI_InGame.h"
#include "Engine/core/Time.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/controls/ProgressBar.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/stage/InGameMgr.h"
#include "Script/stage/WorldMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/MyAvatar.h"

namespace VOzizevode {
namespace {

// Share of the remaining gap closed per second of frame time: a frame of 0.02 s moves the gauge by
// a fifth of what is left.
constexpr float kManaEasing = 10;
/// Easing only ever comes near its target.
constexpr float kManaSnap = 0.0005F;
// Opacity of the cool time image on a slot the player can pay for. A locked slot has it at 0.
constexpr float kCoolTimeAlpha = 0.5F;

// Level 1 reads +1 and everything from 2 up reads MAX. At 0 or below the label is blank.
std::string_view UpgradeMark(int level) {
    if (level <= 0) return "";
    return level == 1 ? "+1" : "MAX";
}

// The avatar is tested for null before its state is asked, so a missing avatar refuses the summon.
bool MaySummon() {
    const MyAvatar* avatar = PlayerMgr::Instance().Avatar();
    return InGameMgr::Instance().IsPlay() && WorldMgr::Instance().GetIsBattle() && avatar && !avatar->IsSummon() &&
           !avatar->IsStun();
}

}  // namespace

void UI_InGame::BindDeck() {
    ManaEff = &NodeAt("Camera/Bottom/Panel/Mana/img_ManaIcon/ManaEff");
    _manaSlider = &ComponentAt<ProgressBar>("Camera/Bottom/Panel/Mana");
    _manaSlider->SetValue(0);
    for (int slot = 0; slot < kSlots; ++slot) {
        _cooltimeLabel[slot] = GetLabelTxt(fmt::format("txt_VarurCool{}", slot));
        _cooltimeimg[slot] = GetSpriteImg(fmt::format("img_VarurCool{}", slot));
        _varurLock[slot] = GetSpriteImg(fmt::format("img_VarurLock{}", slot));
    }
    // These two come after the loop because ClearUICooltime writes through the labels and images
    // cached there.
    StartInfoSetting();
    ClearUICooltime();
}

void UI_InGame::StartInfoSetting() {
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto control = [slot](std::string_view stem) { return fmt::format("{}{}", stem, slot); };
        const UnitData* varur = InGameMgr::Instance().GetDeckData_Index(slot);
        // An empty slot, an id of 0 and a unit without a base row all end as a null row, which
        // switches the button off and leaves its other widgets alone.
        const UnitBaseTable* row =
            varur && varur->unitId != 0 ? JTableHelper::GetUnitBaseTable(varur->unitId) : nullptr;
        UIObjectOnOff(control("btn_Varur"), row != nullptr);
        if (!row) continue;

        SetSpriteImg(control("img_VarurIcon"), row->m_szIconResourceName);
        GradeImgSetting(GetButton(control("btn_Varur")), row->m_nGrade);
        SetLabelTxt(control("txt_VarurMana"), fmt::format("x{}", varur->summonCost));
        SetLabelTxt(control("txt_VarurUpgrade"), UpgradeMark(varur->InGameUpgradeLevel));
    }
}

bool UI_InGame::SummonStar(int _index) {
    if (!MaySummon()) return false;
    InGameMgr& run = InGameMgr::Instance();
    const UnitData* varur = run.GetDeckData_Index(_index);
    // An empty slot is no refusal: it reports true although nothing is summoned or paid.
    if (!varur || varur->unitId == 0) return true;
    // The cool time is tested first, so ConsumeMana is not reached for a slot that is still
    // cooling and no mana is taken for it.
    if (run.GetDeckCoolTime(_index) > 0 || !run.ConsumeMana(eTeamType::PLAYER, varur->summonCost)) return false;

    SetManaGauge();
    run.PlayDeckCoolTime(_index);
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::BATTLE_SUMMON_STAR, varur->unitId);
    return true;
}

// Sets the target of the gauge, which ManaGaugeAni then approaches frame by frame. The number and
// the locks change at once.
void UI_InGame::SetManaGauge() {
    const BattleStateInfo& state = *InGameMgr::Instance().GetBattleStateInfo(eTeamType::PLAYER);
    // Points towards the next mana count as a part of one, so the gauge also rises between whole
    // mana. If one mana took 100 points and the maximum were 10, 4 mana and 50 points would give
    // 0.45.
    const float charge = static_cast<float>(state.ManachargePoint) / BattleStateInfo::kPointsPerMana;
    _manaSliderValue = (static_cast<float>(state.Mana) + charge) / BattleStateInfo::kMaxMana;
    SetLabelTxt("txt_Mana", std::to_string(state.Mana));
    SummonLockCheck(state.Mana);
}

void UI_InGame::ManaGaugeAni() {
    if (!_manaSlider) return;
    // The clamp matters for frames longer than 0.1 s, whose step would otherwise carry the gauge
    // past its target.
    const float eased = glm::mix(_manaSlider->Value(), _manaSliderValue, Clamp01(Time::Delta() * kManaEasing));
    // Taking over the target itself when close lets a full gauge reach exactly 1, which the test
    // for ManaEff on the next line needs.
    _manaSlider->SetValue(std::abs(eased - _manaSliderValue) < kManaSnap ? _manaSliderValue : eased);
    ManaEff->SetActive(_manaSlider->Value() >= 1);
}

void UI_InGame::SummonLockCheck(int mana) {
    for (int slot = 0; slot < kSlots; ++slot) {
        // Mana equal to the cost is enough to unlock the slot.
        const bool locked = mana < InGameMgr::Instance().GetCurrDeck()[slot].summonCost;
        if (_varurLock[slot]) _varurLock[slot]->GetNode().SetActive(locked);
        if (_cooltimeimg[slot]) _cooltimeimg[slot]->alpha = locked ? 0 : kCoolTimeAlpha;
    }
}

void UI_InGame::ClearUICooltime() {
    for (int slot = 0; slot < kSlots; ++slot) ShowCoolTime(slot, 0, 0);
}

void UI_InGame::UI_CooltimeSetting(const UI_SummonCoolTimeInfo& _info) {
    // The running countdown of the slot is stopped first, or two routines would write to the same
    // label and image. The checked access throws for a slot out of range before the unchecked one
    // below is reached.
    coCooltime.at(_info.slot).Stop();
    coCooltime[_info.slot] = StartRoutine(CoSetCoolTimeImgAmount(_info));
}

void UI_InGame::ShowCoolTime(int slot, float left, float full) {
    const bool cooling = left > 0 && full > 0;
    // Truncating and adding one keeps the number above 0 until the time is up: 2.3 s left reads 3,
    // and 0.4 s reads 1.
    SetLabelTxt(_cooltimeLabel[slot], cooling ? std::to_string(static_cast<int>(left) + 1) : "");
    if (_cooltimeimg[slot]) _cooltimeimg[slot]->fillAmount = cooling ? left / full : 0;
}

Routine UI_InGame::CoSetCoolTimeImgAmount(UI_SummonCoolTimeInfo _info) {
    // The pass that takes the time to 0 or below also clears the label and the image, because
    // ShowCoolTime treats such a time as not cooling. No separate clean-up is needed after the
    // loop.
    while (_info.curTime >= 0) {
        _info.curTime -= Time::Delta();
        ShowCoolTime(_info.slot, _info.curTime, static_cast<float>(_info.maxTime));
        co_await NextFrame();
    }
}

}  // namespace VOzizevode
