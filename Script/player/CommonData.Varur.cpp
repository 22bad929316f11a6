/*
 * Holds the player's Varur and decks and moves them between the profile and the saved records.
 * Loading checks what was stored and falls back to the starting deck of the tables, which is then
 * saved. The inventory has to be loaded before the decks, because a deck slot takes only an owned
 * Varur. GrantVarur changes memory and the red dot only, so its caller has to save.
 */
#include <algorithm>

#include "Script/player/CommonData.h"
#include "Script/player/save/SaveRecords.h"
#include "Script/tables/rows/AccountTables.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {

namespace {

// Lets a deck number select its field in the record. Every number below MAX_DECK_COUNT needs an
// entry, as the loops index this without a check.
constexpr std::array kStoredDecks{&CloudDeckData::dec0, &CloudDeckData::dec1, &CloudDeckData::dec2};

// Null when either the settings row or the deck row is missing; callers then do without starters.
const DeckTable* DefaultDeck() {
    const AccountTable* settings = JTableHelper::GetAccountTable(TABLE_IDX::ACCOUNT_TABLE);
    return settings ? JTableHelper::GetDeckTable(settings->m_nDefaultDeckIdx) : nullptr;
}

bool IsCollectable(int unitId) {
    const UnitBaseTable* unit = JTableHelper::GetUnitBaseTable(unitId);
    return unit && unit->m_nCharacterType == CHARACTER_TYPE::VARUR;
}

/// A slot stays empty for a Varur that is not owned or that the deck holds already.
void FillDeck(UserInfo& user, int deck, std::span<const int> unitIds) {
    for (int slot = 0; slot < UserInfo::kDeckSize && slot < std::ssize(unitIds); ++slot) {
        // Only earlier slots are searched, so the first of two equal ids wins: 5, 5 fills slot 0
        // and skips slot 1.
        if (std::ranges::count(unitIds.first(slot), unitIds[slot]) == 0) user.SetDeckData(deck, slot, unitIds[slot]);
    }
}

}  // namespace

bool CommonData::IsInCurrentDeck(int unitId) const {
    return std::ranges::any_of(gameUserInfo->dicDeck.at(CURR_DECK_NUM),
                               [unitId](const auto& varur) { return varur && varur->unitId == unitId; });
}

std::vector<int> CommonData::StoredDeck() {
    std::vector<int> ids;
    if (const auto stored = ReadRecord<CloudDeckData>(SaveKey::Deck)) {
        // The saved number is clamped because it is used as an index. A stored deck that is empty
        // stays empty and does not fall back to the starters.
        ids = (*stored).*kStoredDecks.at(std::clamp(stored->curDeckNum, 0, MAX_DECK_COUNT - 1));
    } else if (const DeckTable* starters = DefaultDeck()) {
        ids.assign(starters->m_nUnitIdx.begin(), starters->m_nUnitIdx.end());
    }
    std::erase(ids, 0);
    return ids;
}

void CommonData::GrantVarur(int unitId) {
    // Indexing inserts a null pointer for a new id, which the next line must fill: SaveInven
    // dereferences every entry.
    auto& varur = gameUserInfo->dicInven[unitId];
    if (!varur) varur = std::make_shared<UnitData>(unitId, 1, 0);
    // A new Varur starts with 0 cards, so this one step gives it 1 and an owned one its next. At
    // kMaxAmount the count stays put.
    varur->cardCount = InRange(varur->cardCount + 1);
    AddRedDot({REDDOT_MAIN_TYPE::VARUR, REDDOT_SUB_TYPE::VARUR_ICON, unitId});
}

void CommonData::LoadInven() {
    auto& owned = gameUserInfo->dicInven;
    const auto stored = ReadRecord<CloudInvenData>(SaveKey::Inven).value_or(CloudInvenData());
    for (const auto& varur : stored._lstVarur) {
        if (!IsCollectable(varur.unitId)) continue;
        const int level = std::clamp(varur.Level, 1, kMaxVarurLevel);
        // When the record repeats an id, the first entry is kept.
        owned.emplace(varur.unitId, std::make_shared<UnitData>(varur.unitId, level, InRange(varur.Count)));
    }

    // Nobody can play without a Varur, so an inventory that has none starts like a new one.
    const DeckTable* starters = DefaultDeck();
    if (!owned.empty() || !starters) return;
    for (const int unitId : starters->m_nUnitIdx) {
        if (unitId != 0) owned.emplace(unitId, std::make_shared<UnitData>(unitId, 1, 0));
    }
    SaveInven();
}

void CommonData::SaveInven() {
    CloudInvenData record;
    for (const auto& [id, varur] : gameUserInfo->dicInven) {
        record._lstVarur.push_back({varur->unitId, varur->level, varur->cardCount});
    }
    WriteRecord(SaveKey::Inven, std::move(record));
}

void CommonData::LoadDeck() {
    if (const auto stored = ReadRecord<CloudDeckData>(SaveKey::Deck)) {
        CURR_DECK_NUM = std::clamp(stored->curDeckNum, 0, MAX_DECK_COUNT - 1);
        for (int deck = 0; deck < MAX_DECK_COUNT; ++deck) FillDeck(*gameUserInfo, deck, (*stored).*kStoredDecks[deck]);
    } else if (const DeckTable* starters = DefaultDeck()) {
        for (int deck = 0; deck < MAX_DECK_COUNT; ++deck) FillDeck(*gameUserInfo, deck, starters->m_nUnitIdx);
        SaveDeck();
    }
}

void CommonData::SaveDeck() {
    CloudDeckData record;
    record.curDeckNum = CURR_DECK_NUM;
    for (int deck = 0; deck < MAX_DECK_COUNT; ++deck) {
        for (const auto& varur : gameUserInfo->dicDeck[deck]) {
            // Empty slots are not written, so the Varur behind a gap move up at the next load: 5,
            // empty, 8 comes back as 5, 8.
            if (varur) (record.*kStoredDecks[deck]).push_back(varur->unitId);
        }
    }
    WriteRecord(SaveKey::Deck, std::move(record));
}

}  // namespace VOzizevode
