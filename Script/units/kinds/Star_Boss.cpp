/*
 * Sets up a boss on top of the common Star start, then gives it a boss AI and a summon deck read
 * from the tables. The deck is filled once in Initialize, searched by unit id while the boss
 * lives, and emptied in Terminate.
 */
#include "Script/units/kinds/Star_Boss.h"

#include "Engine/core/Log.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/FieldLayers.h"
#include "Script/units/ai/AIProc_Boss.h"

namespace VOzizevode {

bool Star_Boss::Initialize(Node* parent, int idx, eTeamType teamType, int level, int upgradeLevel) {
    if (!Star::Initialize(parent, idx, teamType, level, upgradeLevel)) return false;
    InitSummonList();
    InGameMgr::Instance().SetBattleInfo(teamType, GetUnitInfo());
    // Must follow Star::Initialize, which installs a plain AIProc; this assignment destroys that
    // one and takes its place.
    m_ai = std::make_unique<AIProc_Boss>(*this);
    return true;
}

void Star_Boss::Terminate() {
    Star::Terminate();
    lst_summonDeck.clear();
}

// Unlike Star, it thinks even with SIGHT 0, and no life time ends it.
void Star_Boss::OnUpdate() {
    UpdateProc();
    Think();
    UpdateCondition();
}

std::string_view Star_Boss::BodyLayer() const {
    return FieldLayer::kGroundUnit;
}

void Star_Boss::InitSummonList() {
    const UnitBaseTable* row = JTableHelper::GetUnitBaseTable(TableID());
    if (!row) return Log::Warning("Star_Boss.InitsummomList : Not Found UnitBaseTable. Table ID = {}", TableID());
    if (row->m_nDeckIdx <= 0) return;
    const DeckTable* deck = JTableHelper::GetDeckTable(row->m_nDeckIdx);
    if (!deck) return Log::Warning("Star_Boss.InitSummonList : Not Found Deck Table. Deck ID = {}", row->m_nDeckIdx);
    for (const int unitId : deck->m_nUnitIdx) {
        // An id of 0 is an empty place in the deck row: 7, 0, 9 gives two cards.
        if (unitId != 0) lst_summonDeck.emplace_back(unitId, 1, 0);
    }
}

// Points into the deck, so the result must not be kept past Terminate. If an id occurs twice, the
// first card is found.
const UnitData* Star_Boss::GetDeckData_ID(int id) const {
    const auto found = std::ranges::find(lst_summonDeck, id, &UnitData::unitId);
    return found == lst_summonDeck.end() ? nullptr : &*found;
}

int Star_Boss::GetSummonCost(int unitID) const {
    const UnitData* card = GetDeckData_ID(unitID);
    return card ? card->summonCost : 0;
}

}  // namespace VOzizevode
