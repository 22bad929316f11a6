/*
 * Runs the clock of the gold stone and big bomber stages and what happens around it. The first hit
 * calls AttackGoldStone or AttackBigBomber, and both start the timer by noting the current
 * StagePlayTime. CalcStagePlayTime moves that time on and gives one warning near the end, while
 * CheckGoldStone throws coins as the stone loses health. DetonateBomber is the penalty when the
 * bomber outlives its time. ResetTimedEvent clears this state, apart from StagePlayTime.
 */
#include "Script/stage/InGameMgr.h"
#include "Engine/core/Random.h"
#include "Engine/core/Time.h"
#include "Script/framework/messages/EventMgr.h"
#include "Script/framework/resources/EffectMgr.h"
#include "Script/framework/resources/NamedAssets.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/AccountTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/MyAvatar.h"

namespace VOzizevode {
namespace {

constexpr float TimerWarningSec = 10;

// The position is taken by value because the routine goes on after its caller has returned, when
// the bomber may be gone.
Routine CoExplode(Vec3 position) {
    constexpr float kEchoDelay = 0.2F;

    EffectMgr::Instance().LoadEffect(Fx::kBomberBlast, position);
    co_await Seconds(kEchoDelay);
    EffectMgr::Instance().LoadEffect(Fx::kBomberBlast, position);
}

/// The blast takes the avatar's shield if it has one, and otherwise all its health but one point.
void Scorch(MyAvatar& avatar) {
    if (avatar.GetUnitInfo().IsShield()) {
        avatar.GetStatus().SetStat(eStatusType::CURRENT, eStatAttr::SHILED_HP, 0, 0);
        EventMgr::Instance().SendMsg(avatar.ID(), avatar.ID(), Msg_Type::UNIT_AVATAR_ABILITY_REMOVE_SHIELD, false);
    } else {
        avatar.SetHealth(1);
    }
}

}  // namespace

bool InGameMgr::IsTimed(eStageGameMode mode) {
    return mode == eStageGameMode::GOLD_STONE || mode == eStageGameMode::BIG_BOMBER;
}

void InGameMgr::ResetTimedEvent() {
    isFirstAttack_Event = false;
    isTimerWarning = false;
    isStrikeBomberKill = false;
    StageEventStartTime = 0;
    StageLimitTime = 0;
    CurGoldStoneHP = 0;
    MaxGoldStoneHP = 0;
    goldStoneUnit = nullptr;
    goldStoneRateHp = 0;
    maxGoldStoneDropCnt = 0;
    curGoldStoneDropCnt = 0;
}

void InGameMgr::AttackGoldStone(int id) {
    goldStoneUnit = PlayerMgr::Instance().GetPlayer(id);
    const AccountTable* settings = JTableHelper::GetAccountTable(TABLE_IDX::ACCOUNT_TABLE);
    if (goldStoneUnit && settings) {
        // Multiplied in 64 bits, since health times rate could overflow an int. If the rate is a
        // twentieth of kRateScale, a stone of 1000 health loses 50 for each coin and is worth 20
        // coins.
        const std::int64_t parts = std::int64_t{goldStoneUnit->MaxHealth()} * settings->m_nGoldStoneCoinRate;
        goldStoneRateHp = static_cast<float>(parts) / kRateScale;
        if (goldStoneRateHp > 0) maxGoldStoneDropCnt = static_cast<float>(goldStoneUnit->MaxHealth()) / goldStoneRateHp;
    }
    StartTimer();
}

void InGameMgr::AttackBigBomber() {
    StartTimer();
}

void InGameMgr::StartTimer() {
    // CheckStageResult and CalcStagePlayTime both wait for this flag, and it is set even when the
    // stage has no limit. A second call would restart the clock, as the start time is overwritten.
    isFirstAttack_Event = true;
    if (StageLimitTime <= 0) return;
    StageEventStartTime = StagePlayTime;
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_INGAME_TIMER, StageLimitTime);
}

void InGameMgr::CalcStagePlayTime() {
    StagePlayTime += Time::Delta();
    // With a limit of 30 s and a first hit at 5 s, the warning comes at a play time of 25 s, when
    // 30 - (25 - 5) leaves 10. isTimerWarning keeps it from being repeated every frame.
    if (!IsTimed(stageMode) || !isFirstAttack_Event || isTimerWarning || RemainingTime() > TimerWarningSec) return;

    isTimerWarning = true;
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_INGAME_TIMER_WARNING);
    Unit* bomber = PlayerMgr::Instance().GetStarInfo(CHARACTER_TYPE::BIG_BOMBER);
    if (bomber && !bomber->IsDead()) bomber->SetGlobalActionID(ActionID::ACTION_SHAKE);
}

void InGameMgr::CheckGoldStone() {
    if (stageMode != eStageGameMode::GOLD_STONE || !goldStoneUnit || goldStoneRateHp <= 0) return;
    if (static_cast<float>(curGoldStoneDropCnt) > maxGoldStoneDropCnt) return;

    const auto lost = static_cast<float>(goldStoneUnit->MaxHealth() - goldStoneUnit->Health());
    const int earned = static_cast<int>(lost / goldStoneRateHp);
    // Catches up on all coins due since the last call, so one heavy hit throws several. At 50
    // health a coin, a loss of 170 earns 3; if 1 was thrown before, 2 more follow.
    for (int coin = curGoldStoneDropCnt; coin < earned; ++coin) {
        const Vec3 direction{Random().Range(-1.0F, 1.0F), 0, Random().Range(-1.0F, 1.0F)};
        MakeDropItemObject(WealthType::GOLD, goldStoneUnit->GetPosition(), true, direction, false);
    }
    curGoldStoneDropCnt = earned;
}

void InGameMgr::DetonateBomber() {
    PlayerMgr& players = PlayerMgr::Instance();
    // The bomber is needed just for the place of the effect; the avatar and its units are hit even
    // if it is not found.
    if (const Unit* bomber = players.GetStarInfo(CHARACTER_TYPE::BIG_BOMBER))
        StartRoutine(CoExplode(bomber->GetPosition()));
    if (MyAvatar* avatar = players.Avatar()) Scorch(*avatar);
    players.AllDieVarur(eTeamType::PLAYER);
}

}  // namespace VOzizevode
