// The battle HUD: the summon buttons, the gauges, the banners and the counters, and the bars, numbers and labels that
// lie over the field. It shows what the game scene tells it, and reports a summon or the wish to leave as a message.
//
// The object lasts as long as the application; its widget tree, and every routine started here, last for one run.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "Script/UI/GaugeSound.h"
#include "Script/UI/UIBase.h"
#include "Script/player/records/DamageInfo.h"
#include "Script/player/records/DropRecords.h"
#include "Script/player/records/RunScreenRecords.h"

namespace Engine {
class LetterTween;
class ParticleSystem;
class TableLayout;
class UiCamera;
}  // namespace Engine

namespace VOzizevode {

class UI_InGame final : public UIBase {
public:
    UI_InGame();

    // hud/UI_InGame.cpp: its life, the pause, the banners and the stage's signs.

    bool OnEnter() override;
    void OnUpdate() override;
    void Terminate() override;

    /// Flips between paused and running.
    void Pause();
    /// Leaves the paused run without settling it.
    void Exit();
    void OnGameStartAnimation();
    void OnGameClearAnimation();
    void DifficultyImgSetting();
    void WaveLabelSetting(bool isShow);
    void SetWaveLabel(int _curWave, int _maxWave);

    // hud/UI_InGame.Deck.cpp: the summon buttons and the mana that pays for them.

    /// Fills the buttons from the run's deck.
    void StartInfoSetting();
    /// False when the summon is refused, which changes nothing.
    bool SummonStar(int _index);
    void SetManaGauge();
    void SummonLockCheck(int mana);
    void ClearUICooltime();
    void UI_CooltimeSetting(const UI_SummonCoolTimeInfo& _info);

    // hud/UI_InGame.Rewards.cpp: what the run has won.

    void SetExpGauge(int _exp);
    /// Always calls back, with true, and never before it has returned.
    void ExpGaugeAnimation(int _exp, std::function<void(bool)> _callback);
    void UI_GoldSetting(int _gold);
    void ChapterRewardUISetting();

    // hud/UI_InGame.Overlays.cpp. A unit has one bar of each kind at most; an unknown id changes nothing.

    void AddHPInfoUI(Unit* _unit, bool _showHpValue);
    void ChangeHPInfoUI(int ID);
    void RemoveHPInfoUI(int ID);
    /// With `AvaterCh` the avatar keeps its bars.
    void ClearHPInfo(bool AvaterCh);
    void AddShieldHPInfoUI(Unit* _unit, bool _showHpValue);
    void ChangeShieldHPInfoUI(int ID);
    void RemoveShieldHPInfoUI(int ID);
    void AddDamgeUI(const Unit* _unit, const DamageInfo& _damage);
    void RemoveDamageUI(int _id);
    void AddDropInfoUI(const DropNameInfo& _info);
    void RemoveDropItemInfo(int idx);
    void ClearDropItemInfo();
    /// Removes every overlay.
    void ResetUI();
    /// Puts a widget over a point of the field.
    void UpdateUIPosition(Node& _targetObject, Vec3 _targetPos) const;

private:
    static constexpr int kSlots = 5;
    static constexpr int kRewardCounters = 11;
    /// By entity id.
    using Bars = std::map<int, UI_HPInfo>;

    bool RegisterControls() override;
    void btn_Pause_onClick();
    LetterTween* BindBanner(std::string_view controlName, int textId);
    static Routine CoHideBanner(Ref<Node> banner);

    void BindDeck();
    void ManaGaugeAni();
    void ShowCoolTime(int slot, float left, float full);
    Routine CoSetCoolTimeImgAmount(UI_SummonCoolTimeInfo _info);

    void BindRewards();
    void ChapterRewardUIInit();
    void ShowLevel(int level);
    Routine ExpAnimationProcess(int level, int levelUps, float fill, std::function<void(bool)> callback);

    void BindOverlays();
    void ServantInfoProcess();
    UI_HPInfo* AddBar(Bars& bars, Unit* unit, bool showValue);
    void ShowAvatarHealth(const Unit* unit, bool show);

    bool pauseState = false;
    Ref<LetterTween> StartTwCom;
    Ref<LetterTween> ClearTwCom;

    Ref<ProgressBar> _manaSlider;
    float _manaSliderValue = 0;  ///< What the gauge moves towards.
    Ref<Node> ManaEff;
    std::array<Ref<Label>, kSlots> _cooltimeLabel;
    std::array<Ref<Sprite>, kSlots> _cooltimeimg;
    std::array<Ref<Sprite>, kSlots> _varurLock;
    std::array<RoutineHandle, kSlots> coCooltime;

    int _curLevel = 1;
    Ref<ProgressBar> _expSlider;
    Ref<ParticleSystem> ExpEff;
    GaugeSound m_gaugeSound;
    std::array<Ref<Node>, kRewardCounters> DropResultObj;
    Ref<TableLayout> ChapterResuiltTable;

    Ref<UiCamera> _uiCamera;
    Ref<Node> _hpInfoPivot;
    Ref<Node> _dropInfoPivot;
    Bars _dicHPInfo;
    Bars _dicShieldHPInfo;
    std::map<int, Ref<Node>> _dicDamage;
    int DamageUIIndex = 0;
    std::vector<UI_DropItemInfo> _listDropItem;
};

}  // namespace VOzizevode
