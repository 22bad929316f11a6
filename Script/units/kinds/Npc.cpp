/*
 * Opens a stage event when the player walks into this unit. `EventNpcSetting` stores the kind and
 * id, which must happen before the contact, because the event opens only once. The contact then
 * ends the battle and sends the scene message that matches the kind, with the black market first
 * working out its offer.
 */
#include "Script/units/kinds/Npc.h"

#include "Engine/physics/Collider.h"
#include "Engine/scene/Layer.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/records/RunScreenRecords.h"
#include "Script/stage/InGameMgr.h"
#include "Script/stage/WorldMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/AllTables.h"
#include "Script/units/FieldLayers.h"

namespace VOzizevode {

void Npc::EventNpcSetting(eStageEventType type, int id) {
    eventType = type;
    eventId = id;
}

void Npc::OnTriggerEnter(Collider& other) {
    if (!isGiveReult && other.GetNode().layer == LayerNamed(FieldLayer::kPlayer)) OpenEvent();
}

void Npc::OpenEvent() {
    // Set before the calls below, so that a contact arriving during them cannot open the event
    // again.
    isGiveReult = true;
    InGameMgr::Instance().IsEvent = false;
    InGameMgr::Instance().SkillMgr().BattleEnd();

    const auto open = [this](SceneMsgID msg) { SceneMgr::Instance().SendSceneEvent(msg, eventId); };
    switch (eventType) {
        case eStageEventType::CAMPFIRE: return open(SceneMsgID::INGAME_OPEN_CAMPFIRE);
        case eStageEventType::OFFICER: return open(SceneMsgID::INGAME_OPEN_DWARF_SHOP);
        case eStageEventType::FALLEN_ANGLE: return open(SceneMsgID::INGAME_OPEN_FALLENANGEL);
        case eStageEventType::BLACK_MARKET: return OpenBlackMarket();
        // A kind without a screen sends nothing, though the battle has been ended by now.
        default: return;
    }
}

/// Goods go before a card when the roll has brought both. Without a market the run goes on to the crossroads.
void Npc::OpenBlackMarket() const {
    const std::optional<RandomItemInfo> roll = WorldMgr::GetEventBlackMarketResult(eventId);
    if (!roll) {
        SceneMgr::Instance().SendSceneEvent(SceneMsgID::INGAME_STAGE_SELECT_POPUP_OPEN);
        return;
    }

    UI_BlackMarketData offer;
    if (!roll->listRandUnits.empty()) {
        offer.IsVarur = true;
        offer.Idx = roll->listRandUnits.front();
        const UnitBaseTable* unit = JTableHelper::GetUnitBaseTable(offer.Idx);
        // A price of 1 ruby or more marks a ruby offer; a unit without a table row does not count
        // as one.
        offer.IsRuby = unit && unit->m_nPriceRuby >= 1;
    }
    if (!roll->dicRandItems.empty()) {
        // Only the first entry is offered. With unit 7 and goods of id 12 and value 3 in the roll,
        // `Idx` changes from 7 to 12 and `Count` becomes 3.
        const WealthInfo& rolled = roll->dicRandItems.begin()->second;
        offer.IsVarur = false;
        offer.Idx = rolled.id;
        offer.Count = rolled.value;
        // Goods without a row of their own keep the currency of the card.
        if (const WealthTable* goods = JTableHelper::GetWealthTable(offer.Idx)) offer.IsRuby = goods->m_nPriceRuby >= 1;
    }
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::INGAME_OPEN_BLACKMARKET, offer);
}

}  // namespace VOzizevode
