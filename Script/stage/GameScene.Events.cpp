/*
 * Receives the messages of a run and acts on them. OnEvent first drops a message that lacks a
 * parameter it cannot do without, then lets the HUD and the popups respond, and only then has
 * CarryOut change the run itself. CarryOut passes the message to three handlers, for the course of
 * the run, the player's choices at events, and videos and achievements. A choice ends by asking
 * for the stage selection, which comes back as a message of its own.
 */
#include "Script/stage/GameScene.h"

#include <algorithm>
#include <array>

#include "Script/framework/path/PathMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"
#include "Script/player/records/RunScreenRecords.h"
#include "Script/stage/InGameMgr.h"
#include "Script/stage/Settlement.h"
#include "Script/tables/rows/EventTables.h"
#include "Script/units/PlayerMgr.h"

namespace VOzizevode {

using enum SceneMsgID;

namespace {

constexpr double kAchieved = 100;

// An unknown campfire gives a share of 0, so nothing is restored.
int CampFireShare(int campFireId) {
    const CampFireTable* fire = JTableHelper::GetCampFireTable(campFireId);
    return fire ? fire->m_nHPHeal : 0;
}

void BuyAtBlackMarket(const UI_BlackMarketData& offer, int price) {
    CommonData& profile = CommonData::Instance();
    // Payment comes first, and a refused one ends the purchase before anything is granted. Count
    // applies to goods only; a card is granted singly.
    if (!profile.GoodsConsume(offer.IsRuby ? WealthType::RUBY : WealthType::GOLD, price)) return;
    profile.Grant(offer.IsVarur ? Reward().AddVarur(offer.Idx) : Reward().AddGoods(offer.Idx, offer.Count));
}

// Checks only that a value is present, not its type. UI_UNIT_DAMAGE needs both parameters, the
// listed messages the first, and any other message passes even with none.
bool LacksItsSubject(SceneMsgID msg, const std::any& param1, const std::any& param2) {
    // clang-format off
    constexpr std::array kNeedOne{
        INGAME_OPEN_DWARF_SHOP, INGAME_OPEN_BLACKMARKET, INGAME_RETRY_VARUR_LEVELUP, INGAME_DWARF_SHOP_SKILL_SELECT,
        BATTLE_SUMMON_MONSTER, BATTLE_SUMMON_MID_TOWER,
        UI_UNIT_HP_INFO_ADD, UI_UNIT_HP_INFO_REMOVE, UI_UNIT_HP_INFO_CLEAR, UI_UNIT_HP_INFO_DAMAGE, UI_UNIT_DAMAGE_EMD,
        UI_UNIT_SHIELD_HP_INFO_ADD, UI_UNIT_SHIELD_HP_INFO_REMOVE, UI_UNIT_SHIELD_HP_INFO_DAMAGE,
        UI_INGAME_ACCOUNT_LEVEL_UP_POPUP_OPEN, UI_INGAME_GAME_RESULT, UI_INGAME_TIMER, REPORT_ACHIEVEMENT};
    // clang-format on
    if (msg == UI_UNIT_DAMAGE) return !param1.has_value() || !param2.has_value();
    return !param1.has_value() && std::ranges::count(kNeedOne, msg) > 0;
}

}  // namespace

bool GameScene::OnEvent(SceneMsgID msg, const std::any& param1, const std::any& param2) {
    if (LacksItsSubject(msg, param1, param2)) return false;
    // The order matters: the HUD is cleared for INGAME_NEXT before NextStage runs, and the popup
    // of a choice is closed before CarryOut asks for the stage selection. The result is false
    // whether or not the message was handled.
    OnHudEvent(msg, param1, param2);
    OnPopupEvent(msg, param1, param2);
    CarryOut(msg, param1, param2);
    return false;
}

void GameScene::CarryOut(SceneMsgID msg, const std::any& param1, const std::any& param2) {
    // No message appears in more than one of these handlers, so at most one of them acts.
    OnRunEvent(msg, param1, param2);
    OnChoiceEvent(msg, param1, param2);
    OnServiceEvent(msg, param1);
}

void GameScene::OnRunEvent(SceneMsgID msg, const std::any& param1, const std::any& param2) {
    switch (msg) {
        case INGAME_NEXT: return NextStage(Param<int>(param1));
        case INGAME_EXIT: return Exit();
        case INGAME_DIE: return Pause();
        case INGAME_REVIVAL:
            // Once the result has been settled, a late revival must not set the run going again.
            if (m_settled) return;
            Resume();
            return PlayerMgr::Instance().AvatarRevival();
        case INGAME_CHAPTER_RESULT:
            // Sets the flag and tests its old value in one step: the first result finds false and
            // is settled, a repeated one finds true and is ignored. As the flag is set before
            // SettleChapter, a result sent during the settlement is ignored as well.
            if (std::exchange(m_settled, true)) return;
            return SettleChapter(Param<ChapterRewardInfo>(param1), Param<eStageResult>(param2));
        case INGAME_SUMMON_NPC: return SpawnNPC(Param<StageInfo>(param1), Param<int>(param2));
        case BATTLE_START: PathMgr::Instance().ScanMap(); return InGameMgr::Instance().BattleStart();
        case BATTLE_NEXT_WAVE: return InGameMgr::Instance().SpawnWave();
        case BATTLE_SUMMON_STAR: return PlayerMgr::Instance().SummonStar(Param<int>(param1));
        case BATTLE_SUMMON_MONSTER: return SpawnMonster(Param<SpawnInfo>(param1));
        case BATTLE_SUMMON_MID_TOWER: return SpawnMidTower(Param<SpawnInfo>(param1));
        default: return;
    }
}

// A case that breaks leads on to the stage selection below, even if nothing was given or bought;
// other messages must return, or they would open it too.
void GameScene::OnChoiceEvent(SceneMsgID msg, const std::any& param1, const std::any& param2) {
    switch (msg) {
        case INGAME_OPEN_FALLENANGEL_SKILL_SELECT:
            if (Param<int>(param1) == 0) break;  // With nothing to give, the angel takes nothing.
            InGameMgr::Instance().AddAbility(Param<int>(param1));
            // The message carries the price as a positive rate, so 20 is applied as -20.
            PlayerMgr::Instance().AddAvaterDefaultHP_Rate(-Param<int>(param2));
            break;
        case INGAME_BLACKMARKET_BUY:
            // Without both an offer and a price nothing is bought, but the run still moves on.
            if (param1.has_value() && param2.has_value())
                BuyAtBlackMarket(Param<UI_BlackMarketData>(param1), Param<int>(param2));
            break;
        case INGAME_CAMPFIRE_SLEEP: PlayerMgr::Instance().AddAvaterHP_Rate(CampFireShare(Param<int>(param1))); break;
        case INGAME_CAMPFIRE_REPAIR_NEXUS: PlayerMgr::AddMyNexusHP_Rate(CampFireShare(Param<int>(param1))); break;
        case INGAME_DWARF_SHOP_SKILL_SELECT: InGameMgr::Instance().AddAbility(Param<int>(param1)); break;
        default: return;
    }
    SceneMgr::Instance().SendSceneEvent(INGAME_STAGE_SELECT_POPUP_OPEN);
}

// The requests for a video only start it. What it earns follows with a separate success message,
// which OnPopupEvent handles.
void GameScene::OnServiceEvent(SceneMsgID msg, const std::any& param1) {
    switch (msg) {
        case INGAME_END_AD_SUCCESS: SceneMgr::Instance().SetScene(SceneID::LOBBY); return;
        case INGAME_RETRY_DWARF_SHOP: return GPGSMgr::Instance().PlayFullAd(AD_VIEW_TYPE::DWARF_RETRY);
        case INGAME_RETRY_VARUR_LEVELUP:
            // Kept in the profile because the popup is opened anew after the video, and the
            // success handler takes the count from there.
            CommonData::Instance().EVENT_RE_COUNT = Param<int>(param1);
            return GPGSMgr::Instance().PlayFullAd(AD_VIEW_TYPE::VARUR_LEVEL_RETRY);
        case UI_INGAME_REVIVAL_ADMOB: return GPGSMgr::Instance().PlayFullAd(AD_VIEW_TYPE::REVIVAL);
        case REPORT_ACHIEVEMENT: return GPGSMgr::Instance().ReportAchievement(Param<std::string>(param1), kAchieved);
        default: return;
    }
}

}  // namespace VOzizevode
